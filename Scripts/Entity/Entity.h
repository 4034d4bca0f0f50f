#pragma once

#include "Scripts/Entity/EntityStats.h"
#include "Scripts/Entity/EntityType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace orvo {

// The combat record of the player and of every enemy. Damage resolution, upkeep and the upgrade
// dispatch are built on top of this record.
class Entity : public Component {
public:
    EntityType Type = EntityType::Undefined;
    Ref<GameObject> EntityObject;
    EntityStats stats;
    bool Dead = false;
};

}  // namespace orvo
