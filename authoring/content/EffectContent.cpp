/*
 * Turns authored effect descriptions into pooled templates in the content library, and sets the
 * camera shake's tuning. Load walks a fixed set of entries: the damage number builds its own
 * template, while the other pooled effects share LoadEffect, which checks the design and registers
 * it with a callback that adds the animated layers. Reading and building are separate steps:
 * ReadLayers produces plain data at load time, and BuildLayers later turns that data into child
 * objects on a copy. The build callbacks own what they need, because they outlive the nodes they
 * were read from.
 */
#include "authoring/content/EffectContent.h"

#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Misc/CameraShake.h"
#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "Scripts/Misc/PooledEffect.h"
#include "Scripts/Misc/ScaleAndFade.h"
#include "Scripts/Player/AttatchToPlayer.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/PooledObjectContent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace orvo {

namespace {

// Effects that a busy fight pulls by the dozen: their pools must hold enough copies, and each
// copy must go back on its own.
constexpr float kMaxEffectLifetime = 30.0f;

// Builds its template directly instead of going through LoadEffect, since a damage number has no
// parts or layers, just one text. The pool count must be at least 1 and the lifetime at least
// 0.05.
void LoadDamageNumber(const ContentNode& node) {
    node.ExpectOnly({"poolCount", "lifetime", "fontSize"});
    int count = node.Int("poolCount", {}, 1, 10000);
    float lifetime = node.Float("lifetime", {}, 0.05f);
    float fontSize = node.Float("fontSize", 44.0f, 4.0f, 400.0f);
    Template t;
    t.name = "DamageNumber";
    // Captured by value because the template keeps this callback after the function has returned.
    // The label is added first, as DamageNumber is given a pointer to it.
    t.build = [lifetime, fontSize](GameObject& o) {
        Text& label = o.AddComponent<Text>();
        label.fontSize = fontSize;
        label.outline = true;
        o.AddComponent<DamageNumber>(&label);
        o.AddComponent<DestroyAfterSeconds>(lifetime, true);
    };
    ContentLibrary::Get().AddPooledTemplate(std::move(t), count);
}

EffectLayer ReadLayer(const ContentNode& n) {
    n.ExpectOnly({"name", "parts", "label", "delay", "duration", "scaleFrom", "scaleTo",
                  "alphaFrom", "alphaTo", "move", "spin", "easeOut", "tint"});
    EffectLayer l;
    l.name = n.String("name", std::string("Layer"));
    l.parts = PrimitiveModel::Read(n, "parts", true);
    if (n.Has("label")) {
        ContentNode label = n.Object("label");
        label.ExpectOnly({"text", "fontSize", "color", "position"});
        l.hasLabel = true;
        l.labelText = label.String("text");
        l.labelSize = label.Float("fontSize", l.labelSize, 4.0f, 400.0f);
        l.labelColor = label.ColorValue("color", Color::white());
        l.labelPosition = label.Vector3Value("position", Vector3{});
    }
    // Runs after both sources are known, so a layer with just a label or just parts passes. The
    // flag is tested rather than the text.
    if (l.parts.empty() && !l.hasLabel) n.Fail("parts", "a layer needs parts or a label to show");
    l.delay = n.Float("delay", 0.0f, 0.0f, kMaxEffectLifetime);
    l.duration = n.Float("duration", {}, 0.01f, kMaxEffectLifetime);
    l.scaleFrom = n.Vector3Value("scaleFrom", Vector3::one());
    // Falls back to scaleFrom, not to one: a layer with scaleFrom 2, 2, 2 and no scaleTo holds
    // that size instead of shrinking. alphaTo follows alphaFrom in the same way, so both start
    // values must be read first.
    l.scaleTo = n.Vector3Value("scaleTo", l.scaleFrom);
    // Zero is allowed, so a layer can grow from nothing or shrink away.
    auto checkScale = [&n](const char* key, Vector3 s) {
        if (s.x < 0.0f || s.y < 0.0f || s.z < 0.0f) n.Fail(key, "a scale cannot be negative");
    };
    checkScale("scaleFrom", l.scaleFrom);
    checkScale("scaleTo", l.scaleTo);
    l.alphaFrom = n.Float("alphaFrom", 1.0f, 0.0f, 1.0f);
    l.alphaTo = n.Float("alphaTo", l.alphaFrom, 0.0f, 1.0f);
    l.move = n.Vector3Value("move", Vector3{});
    l.spin = n.Float("spin", 0.0f, -3600.0f, 3600.0f);
    l.easeOut = n.Bool("easeOut", true);
    l.tint = n.Bool("tint", false);
    return l;
}

// Every effect the game pulls by a fixed name: the name must be that one, at least one copy is
// needed, and a timed return must bring each copy back after its animation.
void LoadEffect(const ContentNode& node, const char* name, bool returnsItself) {
    PooledObjectDesign pooled = PooledObjectContent::Read(node, {"layers", "followPlayer"});
    // The name inside the entry is checked against the fixed one because the template is
    // registered under the authored name, and a pull by the fixed name would miss it.
    if (pooled.name != name)
        node.Fail("name", std::string("must be \"") + name + "\", the name the game pulls");
    if (pooled.poolCount < 1) node.Fail("poolCount", "at least 1 is needed: the game requires one");
    if (pooled.hitbox) node.Fail("hitbox", "an effect deals no damage");
    // Written as a negated comparison so that NaN is reported too. An effect without a timed
    // return may have a lifetime of 0, but one that is set still has to obey the limits below.
    if (returnsItself && !(pooled.lifetime > 0.0f))
        node.Fail("lifetime", "must be above 0: the effect goes back to the pool after it");
    if (pooled.lifetime > kMaxEffectLifetime)
        node.Fail("lifetime", "at most 30 seconds: a long-lived effect starves its pool");
    std::vector<EffectLayer> layers = EffectContent::ReadLayers(node, "layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        // With a lifetime of 0.6, a layer with delay 0.2 and duration 0.5 ends at 0.7 and is
        // reported. The small margin lets a layer end exactly at the lifetime despite float
        // rounding, and a lifetime of 0 skips the test because there is no timed end.
        if (pooled.lifetime > 0.0f &&
            layers[i].delay + layers[i].duration > pooled.lifetime + 1e-4f)
            node.Fail("layers", "layer " + std::to_string(i) +
                                    " plays past the lifetime: its delay and duration add up to "
                                    "more than " +
                                    std::to_string(pooled.lifetime) + " s");
    }
    if (pooled.parts.empty() && layers.empty())
        node.Fail("layers", "an effect needs parts or layers to show");
    bool follow = node.Bool("followPlayer", false);
    pooled.tintParts = false;
    // Copied out for the callback, because `pooled` itself is moved into Register below.
    bool inMenu = pooled.lifetimeRunsInMenu;
    pooled.extra = [layers = std::move(layers), follow, inMenu](GameObject& o) {
        EffectContent::BuildLayers(o, layers, inMenu);
        if (follow) o.AddComponent<AttatchToPlayer>(true, false);
    };
    PooledObjectContent::Register(std::move(pooled));
}

void LoadShake(const ContentNode& node) {
    node.ExpectOnly({"amplitude", "duration", "frequency"});
    // Starts from the built-in defaults rather than from the last authored tuning, so loading
    // again with a key left out restores that key's default.
    CameraShake::Tuning t = CameraShake::kDefaultTuning;
    // A light shake: more than a unit, or longer than a second, would hide the fight.
    t.Amplitude = node.Float("amplitude", t.Amplitude, 0.0f, 1.0f);
    t.Duration = node.Float("duration", t.Duration, 0.0f, 1.0f);
    t.Frequency = node.Float("frequency", t.Frequency, 1.0f, 60.0f);
    CameraShake::authored = t;
}

}  // namespace

std::vector<EffectLayer> EffectContent::ReadLayers(const ContentNode& node, std::string_view key) {
    std::vector<EffectLayer> layers;
    // Keeps the authored order, which LoadEffect relies on when it names a layer by its index.
    for (const ContentNode& layer : node.Array(key, true)) layers.push_back(ReadLayer(layer));
    return layers;
}

void EffectContent::BuildLayers(GameObject& o, const std::vector<EffectLayer>& layers,
                                bool continueInMenu) {
    // Added even when there are no layers, so an effect made of parts alone still has a
    // PooledEffect, with an empty list.
    PooledEffect& effect = o.AddComponent<PooledEffect>();
    for (const EffectLayer& l : layers) {
        GameObject& layer = CreateGameObject(l.name, &o.transform());
        PrimitiveModel::Build(layer, l.parts);
        if (l.hasLabel) {
            // The label sits under the layer's own object, so it inherits the layer's scaling,
            // movement and turning, and its position is relative to the layer.
            GameObject& holder = CreateGameObject("Label", &layer.transform());
            holder.transform().SetLocalPosition(l.labelPosition);
            Text& label = holder.AddComponent<Text>(l.labelText);
            label.fontSize = l.labelSize;
            label.color = l.labelColor;
            label.outline = true;
        }
        ScaleAndFade& anim = layer.AddComponent<ScaleAndFade>();
        anim.Delay = l.delay;
        anim.Duration = l.duration;
        anim.ScaleFrom = l.scaleFrom;
        anim.ScaleTo = l.scaleTo;
        anim.AlphaFrom = l.alphaFrom;
        anim.AlphaTo = l.alphaTo;
        anim.Move = l.move;
        anim.Spin = l.spin;
        anim.EaseOut = l.easeOut;
        anim.Tintable = l.tint;
        anim.ContinueInMenu = continueInMenu;
        // Registers the animation with the PooledEffect on the parent; a layer left out here would
        // be built but unknown to it.
        effect.Layers.emplace_back(anim);
    }
}

void EffectContent::Load(const ContentNode& root) {
    root.ExpectOnly({"DamageNumber", "PlayerDead", "BossKilledEffect", "HitSpark",
                     "EnemyDeathBurst", "LevelUpFlare", "BossEntrance", "ScreenShake"});
    LoadDamageNumber(root.Object("DamageNumber"));
    // The two markers need no return of their own: the screen that shows them is left.
    LoadEffect(root.Object("PlayerDead"), "PlayerDead", false);
    LoadEffect(root.Object("BossKilledEffect"), "BossKilledEffect", false);
    // These four pass true, so LoadEffect demands a lifetime above 0 for them.
    LoadEffect(root.Object("HitSpark"), "HitSpark", true);
    LoadEffect(root.Object("EnemyDeathBurst"), "EnemyDeathBurst", true);
    LoadEffect(root.Object("LevelUpFlare"), "LevelUpFlare", true);
    LoadEffect(root.Object("BossEntrance"), "BossEntrance", true);
    LoadShake(root.Object("ScreenShake", true));
}

}  // namespace orvo
