#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

class Collider;
class Entity;

// What every enemy kind shares: health scaled by the loop clock and the loop count, damage by the
// loop count, a warm-up before its contact hitbox switches on, the red flash when a player
// hitbox touches it, the experience drop and kill count on death, despawning when it falls out of
// the world, strays too far or the boss is dead, and the run manager's count of live enemies.
// The kinds add their movement and attacks through onStart and onUpdate.
class Enemy : public Component {
  public:
    static constexpr float kWarmupSeconds = 1.5f;
    static constexpr float kDespawnSeconds = 3.5f;
    static constexpr float kFallHeight = -0.5f;
    static constexpr float kFlashSeconds = 0.2f;

    Ref<Entity> entity;
    bool isBoss = false;
    // Maximum health added per whole minute of the loop clock.
    float HPOverTime = 0.0f;
    // Flashes red when hit; its resting colour is white.
    Ref<MeshRenderer> rend;
    Ref<GameObject> target;
    // The experience pickup; its name is the pool key pulled on death.
    const Template* EXPDrop = nullptr;
    // The visible child turned to face the target.
    Ref<GameObject> Model;
    float StartingHP = 0.0f;
    float WarmupTime = 2.0f;
    float DespawnTime = 0.0f;
    float CullRange = 20.0f;
    // The contact-damage child carrying an EntityHitbox.
    Ref<GameObject> hitbox;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void HitmarkStart();
    void HitmarkEnd();
    bool CanDealDamage() const { return WarmupTime <= 0.0f; }

  protected:
    Enemy();

    virtual void onUpdate() = 0;
    virtual void onStart() = 0;

    // Gives this enemy back to the pool (its deactivation uncounts it).
    void ReturnToPool();
    // Straight-line distance from this enemy to its target; requires a target.
    float DistanceToTarget() const;

  private:
    void ScaleHealthToClock();
    void DropExperience();
};

}  // namespace orvo
