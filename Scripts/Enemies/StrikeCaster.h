#pragma once

#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/Misc/Cooldown.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

class Enemy;

// The authored values of a strike caster with their defaults: the component's fields, and what
// the enemy content reader starts from.
struct StrikeCasterValues {
    const EntityAttack* Attack = nullptr;
    float Interval = 5.0f;
    float Range = 14.0f;
};

// Aims an attack at the ground under its enemy's target every Interval seconds (divided by the
// attack rate) while the target is within Range: the attack object appears where the target
// stood, so a telegraphed area can be dodged by moving on. Holds during upgrade selection and
// waits out its enemy's warm-up before the first strike.
class StrikeCaster : public Component, public StrikeCasterValues {
  public:
    void OnEnable() override;
    void Update() override;

    float TimeToStrike() const { return cooldown_.TimeLeft(); }

  private:
    Cooldown cooldown_;
    Ref<Enemy> enemy_;
};

}  // namespace orvo
