/*
 * Plays one fixed sound on request; without an AudioManager nothing happens.
 */
#include "Scripts/Misc/PlayButtonSound.h"

#include "Scripts/Singletons/AudioManager.h"

namespace orvo {

void PlayButtonSound::PlaySelectSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(8);
}

}  // namespace orvo
