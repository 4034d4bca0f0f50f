/*
 * Copies the player's world position, the player model's rotation, or both onto its own transform,
 * finding the player through PlayerData on each Update and leaving the transform alone while there
 * is none.
 */
#include "Scripts/Player/AttatchToPlayer.h"

#include "Scripts/Player/Player.h"
#include "Scripts/Singletons/PlayerData.h"

namespace orvo {

void AttatchToPlayer::Update() {
    PlayerData* data = PlayerData::instance();
    GameObject* playerObject = data ? data->PlayerObject.get() : nullptr;
    if (!playerObject) return;
    if (Position) transform().SetPosition(playerObject->transform().position());
    // The rotation comes from the model because Player turns that child toward the aim, not its
    // own object.
    if (Rotation) {
        Player* player = playerObject->GetComponent<Player>();
        GameObject* model = player ? player->PlayerModel.get() : nullptr;
        if (model) transform().SetRotation(model->transform().rotation());
    }
}

}  // namespace orvo
