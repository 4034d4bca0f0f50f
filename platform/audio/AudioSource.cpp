/*
 * Stores a play as a flag and a start time, and derives position and end from the unscaled clock
 * on request, so no source needs a per-frame update. Changes are passed to the output when one is
 * set.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace orvo {

namespace {
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> sources = [] {
        std::vector<AudioSource*> v;
        v.reserve(256);
        return v;
    }();
    return sources;
}
}  // namespace

AudioSource::AudioSource() : id_(s_nextId++) {
    Registry().push_back(this);
}

AudioSource::~AudioSource() {
    if (s_output && playing_) s_output->OnStop(*this);
    std::erase(Registry(), this);
}

const std::vector<AudioSource*>& AudioSource::All() {
    return Registry();
}

void AudioSource::Play() {
    // Playing without a clip acts as a stop, but still counts as a play.
    playing_ = clip != nullptr;
    startedAt_ = Time::unscaledTime();
    ++playCount_;
    if (s_output) {
        if (playing_) {
            s_output->OnPlay(*this);
        } else {
            s_output->OnStop(*this);
        }
    }
}

void AudioSource::Stop() {
    // A clip that runs out leaves playing_ set, so the output may be told to stop a sound that has
    // already ended.
    if (s_output && playing_) s_output->OnStop(*this);
    playing_ = false;
}

float AudioSource::time() const {
    if (!playing_ || !clip) return 0.0f;
    float elapsed = static_cast<float>(Time::unscaledTime() - startedAt_);
    float length = clip->length();
    // At 2.5 s into a 2 s clip, a looping source reports 0.5 and any other 2.
    if (loop && length > 0.0f) return std::fmod(elapsed, length);
    return std::min(elapsed, length);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    return Time::unscaledTime() - startedAt_ < static_cast<double>(clip->length());
}

}  // namespace orvo
