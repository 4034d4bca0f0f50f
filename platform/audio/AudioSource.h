#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Component.h"

namespace orvo {

// Plays one clip at a time, routed to a mixer group. Play state runs on unscaled time, so a
// paused game does not stop its music; without a sound device the state alone is kept for the
// clip's length.
class AudioSource : public Component {
  public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    MixerGroup output = MixerGroup::SFX;

    AudioSource();
    ~AudioSource() override;

    // Starts the clip from its beginning (a source that is already playing restarts).
    void Play();
    void Stop();
    bool isPlaying() const;
    void SetClip(const AudioClip* c) { clip = c; }
    // Seconds into the clip (wrapped for a looping source).
    float time() const;
    // Counts every Play, for tests that check what was started.
    int playCount() const { return playCount_; }

    // Every live source, for the device mixer.
    static const std::vector<AudioSource*>& All();
    // The sound device told of every play and stop (nullptr: none). Volume and loop are read
    // when a play starts.
    static void SetOutput(AudioOutput* output) { s_output = output; }
    // Tells the device apart from every other source, also after this one is gone.
    uint32_t id() const { return id_; }

  private:
    bool playing_ = false;
    double startedAt_ = 0.0;
    int playCount_ = 0;
    uint32_t id_ = 0;
    static inline AudioOutput* s_output = nullptr;
    static inline uint32_t s_nextId = 1;
};

}  // namespace orvo
