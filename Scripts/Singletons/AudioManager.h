#pragma once

#include <array>
#include <vector>

#include "Scripts/Singletons/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace orvo {

// Sound effects by id and the four music tracks.
class AudioManager : public Singleton<AudioManager> {
  public:
    // The sound id is the index into this list.
    std::vector<Ref<AudioSource>> HardcodedSFX;
    // Plays the clips handed to PlaySound(clip).
    Ref<AudioSource> FlexibleSFX;
    // 0: menu, 1: gameplay for even character indexes, 2: gameplay for odd ones, 3: results.
    std::array<Ref<AudioSource>, 4> MusicTracks{};
    // While set, both PlaySound operations do nothing (raised while the pool fills).
    bool DisableSoundPlaying = false;

    AudioManager();

    void Start() override;

    void PlaySound(int id);
    void PlaySound(const AudioClip* clip);
    void PlayMenuMusic();
    void PlayGameplayMusic();
    void PlayResultsMusic();
    void StopMusic();
    // Starts entry `id` of HardcodedSFX directly: no log line, no mute check.
    void PlayHardcodedDirect(int id);

  private:
    void PlayTrack(size_t index);
};

}  // namespace orvo
