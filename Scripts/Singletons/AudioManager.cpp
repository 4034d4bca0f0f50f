/*
 * Starts and stops the audio sources assigned to its fields; it creates none itself. Every music
 * choice ends in PlayTrack, which stops all tracks first so that one does not play over another,
 * while effects go straight to their source and leave the music alone. An empty reference is
 * skipped silently.
 */
#include "Scripts/Singletons/AudioManager.h"

#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Debug.h"

namespace orvo {

AudioManager::AudioManager() {
    Expose("PlayMenuMusic", &AudioManager::PlayMenuMusic);
    Expose("PlayGameplayMusic", &AudioManager::PlayGameplayMusic);
    Expose("PlayResultsMusic", &AudioManager::PlayResultsMusic);
    Expose("StopMusic", &AudioManager::StopMusic);
}

void AudioManager::Start() {
    PlayMenuMusic();
}

void AudioManager::PlaySound(int id) {
    if (DisableSoundPlaying) return;
    Debug::Log("Playing a Sound");
    // A negative id names no sound: log as any request, play nothing.
    if (id < 0 || static_cast<size_t>(id) >= HardcodedSFX.size()) return;
    if (AudioSource* source = HardcodedSFX[id].get()) source->Play();
}

void AudioManager::PlaySound(const AudioClip* clip) {
    if (DisableSoundPlaying) return;
    Debug::Log("Playing a Sound");
    if (AudioSource* source = FlexibleSFX.get()) {
        // All clips share this one source, so each call replaces the clip of the call before.
        source->SetClip(clip);
        source->Play();
    }
}

void AudioManager::PlayHardcodedDirect(int id) {
    if (id < 0 || static_cast<size_t>(id) >= HardcodedSFX.size()) return;
    if (AudioSource* source = HardcodedSFX[id].get()) source->Play();
}

void AudioManager::StopMusic() {
    for (auto& track : MusicTracks) {
        if (AudioSource* source = track.get()) source->Stop();
    }
}

// The index is not checked here; callers must pass 0 to 3.
void AudioManager::PlayTrack(size_t index) {
    StopMusic();
    if (AudioSource* source = MusicTracks[index].get()) source->Play();
}

void AudioManager::PlayMenuMusic() {
    PlayTrack(0);
}

void AudioManager::PlayGameplayMusic() {
    PlayerData* data = PlayerData::instance();
    // Comparing with 0 also catches negative odd numbers, as -1 % 2 is -1 in C++. Without player
    // data the even track plays.
    bool odd = data && (data->CurrentCharacter % 2 != 0);
    PlayTrack(odd ? 2 : 1);
}

void AudioManager::PlayResultsMusic() {
    PlayTrack(3);
}

}  // namespace orvo
