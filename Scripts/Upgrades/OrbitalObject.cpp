#include "Scripts/Upgrades/OrbitalObject.h"

#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Upgrades/SummonRules.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace orvo {

void OrbitalObject::Update() {
    radians = radians + Time::deltaTime();
    // The overshoot past a full turn is dropped.
    if (radians > SummonRules::kFullTurn) radians = 0.0f;
    PlayerData* data = PlayerData::instance();
    GameObject* player = data ? data->PlayerObject.get() : nullptr;
    // With no player to circle (between screens) the orbital waits where it is.
    if (!player) return;
    Vector3 offset(-Mathf::Cos(radians) * radius, 0.0f, Mathf::Sin(radians) * radius);
    transform().SetPosition(player->transform().position() + offset);
}

}  // namespace orvo
