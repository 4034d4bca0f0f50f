/*
 * Turns plays and stops reported by the sources into commands queued for the device's mixer, and
 * publishes the three group gains at each frame's end. Attach registers the object with both the
 * sources and the engine, Detach undoes both, and the attached_ flag makes repeated calls
 * harmless. Losing the device detaches for the same reason the destructor does: neither side may
 * go on calling it.
 */
#include "platform/audio/AudioPlayback.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace orvo {

AudioPlayback::AudioPlayback(int deviceSampleRate) : mixer_(deviceSampleRate) {}

AudioPlayback::~AudioPlayback() {
    Detach();
}

void AudioPlayback::Attach() {
    if (attached_) return;
    attached_ = true;
    AudioSource::SetOutput(this);
    Engine::Get().AddSystem(*this);
    // Publishes the current levels at once instead of leaving the mixer without them until the
    // first frame ends.
    EndFrame();
}

void AudioPlayback::Detach() {
    if (!attached_) return;
    attached_ = false;
    AudioSource::SetOutput(nullptr);
    Engine::Get().RemoveSystem(*this);
}

void AudioPlayback::DeviceLost(const std::string& why) {
    if (lost_) return;
    lost_ = true;
    Detach();
    Debug::LogWarning("audio: the sound device was lost (" + why + "); the game goes on silently");
}

void AudioPlayback::OnPlay(const AudioSource& source) {
    AudioCommand c;
    c.type = AudioCommand::Type::Play;
    c.sourceId = source.id();
    // Points into the clip's vector without copying, so the samples must stay in place while the
    // device may read them. The source calls this only when its clip is set.
    c.samples = source.clip->samples.data();
    c.sampleCount = static_cast<uint32_t>(source.clip->samples.size());
    c.sampleRate = source.clip->sampleRate;
    c.volume = source.volume;
    c.loop = source.loop;
    c.group = source.output;
    Send(c);
}

void AudioPlayback::OnStop(const AudioSource& source) {
    AudioCommand c;
    c.type = AudioCommand::Type::Stop;
    c.sourceId = source.id();
    Send(c);
}

void AudioPlayback::EndFrame() {
    mixer_.PublishGroupGains(AudioMixer::GroupGain(MixerGroup::Master),
                             AudioMixer::GroupGain(MixerGroup::Music),
                             AudioMixer::GroupGain(MixerGroup::SFX));
}

void AudioPlayback::OnEngineReset() {
    AudioCommand c;
    c.type = AudioCommand::Type::StopAll;
    Send(c);
}

void AudioPlayback::Send(const AudioCommand& command) {
    // The device drains the queue every few milliseconds; a full queue means it has stalled.
    if (!mixer_.Send(command)) Debug::LogWarning("audio: command queue full, a sound was dropped");
}

}  // namespace orvo
