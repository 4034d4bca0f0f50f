/*
 * Adds the playing clips into one device buffer, resampling each to the device rate on the way.
 * Mix first drains the command queue through Execute, which changes the voices, and then renders
 * them, so voice state belongs to the thread that calls Mix and needs no lock. Besides the queue,
 * only the group gains cross threads, as atomics.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>

namespace orvo {

VoiceMixer::VoiceMixer(int deviceSampleRate)
    : deviceSampleRate_(deviceSampleRate > 0 ? deviceSampleRate : 48000) {
    for (auto& g : groupGains_) g.store(1.0f);
}

// The three stores are independent, so one buffer may see a new music gain beside an old effects
// gain; the ramp in Mix smooths the change either way.
void VoiceMixer::PublishGroupGains(float master, float music, float sfx) {
    groupGains_[static_cast<int>(MixerGroup::Master)].store(master, std::memory_order_relaxed);
    groupGains_[static_cast<int>(MixerGroup::Music)].store(music, std::memory_order_relaxed);
    groupGains_[static_cast<int>(MixerGroup::SFX)].store(sfx, std::memory_order_relaxed);
}

int VoiceMixer::activeVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

VoiceMixer::Voice* VoiceMixer::FreeVoice() {
    Voice* furthest = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.active) return &v;
        // All busy: the voice nearest its end is the least missed.
        if (!v.loop && v.position / v.sampleCount > furthest->position / furthest->sampleCount) {
            furthest = &v;
        }
    }
    return furthest;
}

void VoiceMixer::Execute(const AudioCommand& c) {
    if (c.type == AudioCommand::Type::StopAll) {
        for (Voice& v : voices_) v.active = false;
        return;
    }
    // One source plays one clip at a time: a new play restarts it instead of layering.
    Voice* voice = nullptr;
    for (Voice& v : voices_) {
        if (v.active && v.sourceId == c.sourceId) voice = &v;
    }
    if (c.type == AudioCommand::Type::Stop) {
        if (voice) voice->active = false;
        return;
    }
    // A play command without usable samples still ends what its source was playing. Refusing empty
    // clips also keeps FreeVoice from dividing by zero.
    if (!c.samples || c.sampleCount == 0 || c.sampleRate <= 0) {
        if (voice) voice->active = false;
        return;
    }
    if (!voice) voice = FreeVoice();
    voice->sourceId = c.sourceId;
    // Only the pointer is kept, so the samples must stay alive until the voice ends.
    voice->samples = c.samples;
    voice->sampleCount = c.sampleCount;
    voice->position = 0.0;
    // A 44100 Hz clip on a 48000 Hz device advances 0.91875 clip samples per frame.
    voice->step = static_cast<double>(c.sampleRate) / deviceSampleRate_;
    voice->volume = c.volume;
    // Negative marks a fresh voice: Mix starts it at its target gain instead of ramping.
    voice->appliedGain = -1.0f;
    voice->loop = c.loop;
    voice->group = c.group;
    voice->active = true;
}

void VoiceMixer::Mix(float* out, int frames, int channels) {
    AudioCommand command;
    while (queue_.Pop(command)) Execute(command);
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    for (Voice& v : voices_) {
        if (!v.active) continue;
        float target = v.volume * GroupGain(v.group);
        float gain = v.appliedGain < 0.0f ? target : v.appliedGain;
        // Gain changes ramp across the buffer so that a moving volume slider does not click.
        float gainStep = (target - gain) / static_cast<float>(frames > 0 ? frames : 1);
        for (int f = 0; f < frames; ++f) {
            if (v.position >= v.sampleCount) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                // Subtracting rather than resetting to zero keeps the fraction, so the loop stays
                // in time.
                v.position -= v.sampleCount;
            }
            uint32_t i = static_cast<uint32_t>(v.position);
            float frac = static_cast<float>(v.position - i);
            // The last sample blends towards the first in a loop and holds its own value
            // otherwise.
            uint32_t next = i + 1 < v.sampleCount ? i + 1 : (v.loop ? 0 : i);
            float sample = v.samples[i] + (v.samples[next] - v.samples[i]) * frac;
            gain += gainStep;
            float value = sample * gain;
            for (int ch = 0; ch < channels; ++ch) out[f * channels + ch] += value;
            v.position += v.step;
        }
        v.appliedGain = target;
    }
    for (size_t i = 0; i < static_cast<size_t>(frames) * channels; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace orvo
