/*
 * Instantiates the player template that PlayerData's current character index selects.
 */
#include "Scripts/Player/SpawnPlayer.h"

#include <string>

#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Debug.h"

namespace orvo {

void SpawnPlayer::Awake() {
    PlayerData* data = PlayerData::instance();
    if (!data) return;
    int index = data->CurrentCharacter;
    // A negative index, one past the end and an empty slot all give null, so the single check
    // below reports them and no player is created.
    const Template* character =
        index >= 0 && static_cast<size_t>(index) < data->PlayerTemplates.size()
            ? data->PlayerTemplates[static_cast<size_t>(index)]
            : nullptr;
    if (!character) {
        Debug::LogError("SpawnPlayer: no player template for character " + std::to_string(index));
        return;
    }
    Instantiate(*character);
}

}  // namespace orvo
