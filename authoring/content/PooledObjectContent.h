#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Entity/EntityHitbox.h"
#include "authoring/content/ContentNode.h"
#include "authoring/content/PrimitiveModel.h"
#include "platform/core/Template.h"

namespace orvo {

class GameObject;
class Collider;

// The trigger volume of a hitbox and the hitbox's authored values (with the component's
// defaults).
struct HitboxDesign : EntityHitboxValues {
    enum class Shape { Box, Sphere, Capsule };
    Shape shape = Shape::Sphere;
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};  // box
    float radius = 0.5f;             // sphere, capsule
    float height = 2.0f;             // capsule
};

// A projectile that flies toward a point `carrotDistance` ahead of it.
struct BulletDesign {
    float MoveSpeed = 0.3f;
    float carrotDistance = 1.0f;
};

// An object that the pool hands out: its look, an optional hitbox on its root, an optional
// projectile flight and a timed return. Kind-specific components are added by `extra`.
struct PooledObjectDesign {
    std::string name;
    int poolCount = 3;
    float lifetime = 0.0f;  // 0: no timed return
    bool lifetimeRunsInMenu = false;
    std::vector<PrimitivePart> parts;
    // Whether stamping tints the parts by side (cyan for the player, red for enemies).
    bool tintParts = true;
    std::optional<HitboxDesign> hitbox;
    std::optional<BulletDesign> bullet;
    // Sound ids played on each activation and each deactivation of the object.
    std::optional<int> soundOnAwake;
    std::optional<int> soundOnDisable;
    std::function<void(GameObject&)> extra;
};

class PooledObjectContent {
  public:
    // Reads {"name", "poolCount", "lifetime", "lifetimeRunsInMenu", "parts", "tintParts",
    // "hitbox", "bullet", "soundOnAwake", "soundOnDisable"}; `extraKeys` are fields the caller
    // reads itself.
    static PooledObjectDesign Read(const ContentNode& node,
                                   std::initializer_list<std::string_view> extraKeys = {});
    static HitboxDesign ReadHitbox(const ContentNode& node);
    // Registers the template with the pool and returns it.
    static const Template& Register(PooledObjectDesign object);
    // Adds the trigger collider described by `hitbox` to `o`.
    static Collider& AddTrigger(GameObject& o, const HitboxDesign& hitbox);
};

}  // namespace orvo
