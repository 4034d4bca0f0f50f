#include "Scripts/Upgrades/AOE.h"

#include <string_view>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/FloatText.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Upgrades/SummonRules.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

constexpr float kFanSpacingDegrees = 30.0f;
constexpr float kDegreesToRadians = 0.017453292f;
// Turns a model yaw into the angle whose (-cos, 0, sin) is the model's facing.
constexpr float kFacingToAngleDegrees = 90.0f;

// The yaw in degrees of the player's model, whoever owns the area; false when there is no
// player object, controller or model to read it from.
bool PlayerModelYaw(float& yaw) {
    PlayerData* data = PlayerData::instance();
    GameObject* playerObject = data ? data->PlayerObject.get() : nullptr;
    Player* controller = playerObject ? playerObject->GetComponent<Player>() : nullptr;
    GameObject* model = controller ? controller->PlayerModel.get() : nullptr;
    if (!model) return false;
    yaw = model->transform().eulerAngles().y;
    return true;
}

}  // namespace

AOE::AOE() = default;

AOE::AOE(const Settings& settings) : config(settings) {}

void AOE::Apply(Entity& entity) const {
    AddToUpgradeList(entity);
}

void AOE::Unapply(Entity& entity) const {
    RemoveFromUpgradeList(entity);
}

void AOE::Proc(Entity& entity, int stack) const {
    GameObject* body = entity.EntityObject.get();
    if (!body) return;
    float roll = SummonRules::DrawRoll(config.RngChance, stack);
    LogRoll(roll);
    if (!SummonRules::RollPasses(roll, config.RngChance, config.UseRng)) return;

    int count = SummonRules::Count(config.StartingAmount, stack);
    float facingYaw = 0.0f;
    // Without a model to face along, the fan cannot be laid out; like an exhausted pool, that
    // places nothing and still re-arms.
    bool canPlace = count >= 1 && (!config.UsePlayerRot || PlayerModelYaw(facingYaw));
    if (canPlace) {
        for (int i = 0; i < count; ++i)
            PlaceOne(entity, *body, PlacementAngle(i, count, facingYaw));
    }
    SummonRules::Rearm(entity, *this, stack);
}

float AOE::PlacementAngle(int index, int count, float facingYaw) const {
    if (!config.UsePlayerRot) return Random::Range(0.0f, SummonRules::kFullTurn);
    float firstOffset = 15.0f - 15.0f * static_cast<float>(count);
    float offset = firstOffset + kFanSpacingDegrees * static_cast<float>(index);
    return (offset + facingYaw + kFacingToAngleDegrees) * kDegreesToRadians;
}

void AOE::PlaceOne(Entity& entity, const GameObject& body, float angle) const {
    Vector3 centre = config.EntityIsCenter ? body.transform().position() : entity.LastHit;
    GameObject* placed = SummonRules::Pull(config.EffectObject);
    if (!placed) return;
    Vector3 outward(-Mathf::Cos(angle), 0.0f, Mathf::Sin(angle));
    if (config.rotateObjects) placed->transform().SetRotation(Quaternion::LookRotation(outward));
    entity.AssignHitboxes(*placed);
    placed->transform().SetPosition(centre + outward * config.AoeRadius);
}

void AOE::LogRoll(float roll) {
    FloatText::Log("Rolled: ", roll);
}

}  // namespace orvo
