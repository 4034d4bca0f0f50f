#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/AudioCommand.h"
#include "platform/audio/AudioCommandQueue.h"

namespace orvo {

// Mixes the playing clips into the sound device's buffer. The main thread sends play and stop
// commands through a lock-free queue and publishes the mixer group gains as atomics; Mix runs on
// the device's thread, drains the queue and adds every voice. Nothing here allocates after
// construction.
class VoiceMixer {
  public:
    static constexpr int kMaxVoices = 48;

    explicit VoiceMixer(int deviceSampleRate = 48000);

    // Main thread. False when the queue is full.
    bool Send(const AudioCommand& command) { return queue_.Push(command); }
    // Main thread: the gains of the master, music and effects groups (master already applied
    // to the other two).
    void PublishGroupGains(float master, float music, float sfx);

    // Device thread: writes `frames` interleaved frames of `channels` channels.
    void Mix(float* out, int frames, int channels);
    int deviceSampleRate() const { return deviceSampleRate_; }
    // Device thread (and tests): voices still sounding.
    int activeVoices() const;

  private:
    struct Voice {
        uint32_t sourceId = 0;
        const float* samples = nullptr;
        uint32_t sampleCount = 0;
        double position = 0.0;  // in clip samples
        double step = 1.0;      // clip samples per device sample
        float volume = 1.0f;
        float appliedGain = -1.0f;  // gain used at the end of the last buffer, for smooth changes
        bool loop = false;
        MixerGroup group = MixerGroup::SFX;
        bool active = false;
    };
    void Execute(const AudioCommand& command);
    Voice* FreeVoice();
    float GroupGain(MixerGroup group) const {
        return groupGains_[static_cast<int>(group)].load(std::memory_order_relaxed);
    }

    int deviceSampleRate_;
    AudioCommandQueue queue_;
    std::array<Voice, kMaxVoices> voices_{};
    std::array<std::atomic<float>, 3> groupGains_;
};

}  // namespace orvo
