/*
 * Sends SoundToPlay to the AudioManager as the object is disabled.
 */
#include "Scripts/Misc/PlayerSoundOnDisable.h"

#include "Scripts/Singletons/AudioManager.h"

namespace orvo {

void PlayerSoundOnDisable::OnDisable() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundToPlay);
}

}  // namespace orvo
