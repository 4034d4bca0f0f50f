/*
 * Enabling clears a flag and the next update sets it, so one activation pulls the effect once.
 */
#include "Scripts/Misc/BossEntrance.h"

#include "Scripts/Misc/PooledEffect.h"
#include "platform/core/Transform.h"

namespace orvo {

void BossEntrance::OnEnable() {
    announced_ = false;
}

void BossEntrance::Update() {
    if (announced_) return;
    announced_ = true;
    PooledEffect::Spawn(kEffect, transform().position());
}

}  // namespace orvo
