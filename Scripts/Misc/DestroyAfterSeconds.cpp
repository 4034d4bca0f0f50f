#include "Scripts/Misc/DestroyAfterSeconds.h"

#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/Time.h"

namespace orvo {

void DestroyAfterSeconds::OnEnable() {
    timer = seconds;
}

void DestroyAfterSeconds::Update() {
    bool held = UIManager::ChoosingUpgrade();
    if (ContinueInMenu || !held) timer = timer - Time::deltaTime();
    // Tested even while the countdown is held, so a zero lifetime returns in the first tick.
    if (timer > 0.0f) return;
    if (ObjectPool* pool = ObjectPool::instance()) {
        pool->PoolObject(gameObject());
    } else {
        Destroy(gameObject());
    }
}

}  // namespace orvo
