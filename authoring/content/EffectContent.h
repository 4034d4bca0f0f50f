#pragma once

#include <string_view>
#include <vector>

#include "authoring/content/ContentNode.h"
#include "authoring/content/PrimitiveModel.h"

namespace orvo {

class GameObject;

// One animated group of an effect: primitives and an optional world-space label that scale,
// move, turn and fade together over a short time (ScaleAndFade).
struct EffectLayer {
    std::string name = "Layer";
    std::vector<PrimitivePart> parts;
    bool hasLabel = false;
    std::string labelText;
    float labelSize = 48.0f;
    Color labelColor = Color::white();
    Vector3 labelPosition{};
    float delay = 0.0f;
    float duration = 0.5f;
    Vector3 scaleFrom{1.0f, 1.0f, 1.0f};
    Vector3 scaleTo{1.0f, 1.0f, 1.0f};
    float alphaFrom = 1.0f;
    float alphaTo = 1.0f;
    Vector3 move{};
    float spin = 0.0f;
    bool easeOut = true;
    bool tint = false;
};

// The pooled effects from effects.json: the ones the rules pull by fixed names ("DamageNumber",
// a floating label with a timed return, "PlayerDead" and "BossKilledEffect") and the ones the
// game's observers pull ("HitSpark", "EnemyDeathBurst", "LevelUpFlare", "BossEntrance"), and the
// camera's shake when the player is hit.
class EffectContent {
  public:
    static void Load(const ContentNode& root);

    // Reads the array `key` of animated layers.
    static std::vector<EffectLayer> ReadLayers(const ContentNode& node, std::string_view key);
    // Adds the layers under `o` and a PooledEffect on `o` that knows them.
    static void BuildLayers(GameObject& o, const std::vector<EffectLayer>& layers,
                            bool continueInMenu);
};

}  // namespace orvo
