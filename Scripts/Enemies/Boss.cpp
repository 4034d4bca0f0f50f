#include "Scripts/Enemies/Boss.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/GameManager.h"

namespace orvo {

void Boss::OnEnable() {
    if (GameManager* gm = GameManager::instance())
        gm->BossEntity = Ref<Entity>(GetComponent<Entity>());
}

void Boss::OnDisable() {
    // Cleared whoever was registered: a deactivated boss always leaves the slot empty.
    if (GameManager* gm = GameManager::instance()) gm->BossEntity.reset();
}

}  // namespace orvo
