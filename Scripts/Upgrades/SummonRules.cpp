/*
 * Turns a chance, a cooldown and a stack into the numbers a summoning proc needs, and moves
 * objects in and out of the pool. The chance bound and the cooldown both scale by Half, so an odd
 * stack gains nothing there over the even one below it.
 */
#include "Scripts/Upgrades/SummonRules.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {
constexpr float kRearmStep = 0.1f;
constexpr float kRearmFloor = 2.0f;
}  // namespace

float SummonRules::RollBound(float rngChance, int stack) {
    // With chance 0.2 and stack 4 the bound is 1 - 0.2 * 2 = 0.6, so about one roll in three
    // passes.
    return Mathf::Clamp(1.0f - rngChance * static_cast<float>(Half(stack)), 0.0f, 1.0f);
}

float SummonRules::DrawRoll(float rngChance, int stack) {
    return Random::Range(0.0f, RollBound(rngChance, stack));
}

float SummonRules::RearmSeconds(float cooldown, int stack) {
    float shortened = cooldown * (1.0f - kRearmStep * static_cast<float>(Half(stack)));
    // Cooldown 10 at stack 5 gives 10 * 0.8 = 8; the floor also raises an authored cooldown under
    // 2.
    return Mathf::Max(shortened, kRearmFloor);
}

void SummonRules::Rearm(Entity& entity, const Upgrade& upgrade, int stack) {
    if (UpgradeContainer* owned = entity.ContainerWithUpgrade(upgrade)) {
        owned->Cooldown.Set(RearmSeconds(upgrade.Cooldown, stack));
    }
}

GameObject* SummonRules::Pull(const Template* effect) {
    ObjectPool* pool = ObjectPool::instance();
    if (!effect || !pool) return nullptr;
    return pool->PullObject(effect->name);
}

void SummonRules::GiveBack(GameObject& object) {
    if (ObjectPool* pool = ObjectPool::instance()) {
        pool->PoolObject(object);
    } else {
        Destroy(object);
    }
}

}  // namespace orvo
