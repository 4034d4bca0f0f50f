/*
 * Plays from OnEnable rather than Awake, so each reactivation repeats the sound.
 */
#include "Scripts/Misc/PlaySoundOnAwake.h"

#include "Scripts/Singletons/AudioManager.h"

namespace orvo {

void PlaySoundOnAwake::OnEnable() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundToPlay);
}

}  // namespace orvo
