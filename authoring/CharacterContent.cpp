/*
 * Builds one player template per character. Load reads the shared part once into a PlayerBody and
 * each entry into a CharacterLook, and PlayerTemplate captures both in a build function that
 * assembles components and child objects whenever it is run. The content nodes are read only while
 * loading; building works from the captured data. Attacks must already be in the ContentLibrary,
 * because each character names one.
 */
#include "authoring/CharacterContent.h"

#include <memory>

#include "Scripts/Player/Player.h"
#include "authoring/ContentLibrary.h"
#include "authoring/EntityStatsContent.h"
#include "authoring/PrimitiveModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace orvo {

namespace {

// What every character shares: the body, the attack origin and the markers.
struct PlayerBody {
    // ReadBody assigns every field, so these initial values count only for a PlayerBody made some
    // other way.
    Vector3 spawnPosition{};
    Vector3 colliderCenter{0.0f, 0.9f, 0.0f};
    float radius = 0.4f;
    float height = 1.8f;
    Vector3 attackOffset{0.0f, 0.9f, 1.0f};
    std::vector<PrimitivePart> mouseCrosshair;
    std::vector<PrimitivePart> gamepadCrosshair;
    std::vector<PrimitivePart> bossCrosshair;
};

struct CharacterLook {
    std::vector<PrimitivePart> parts;
    // Not owned: it points at an attack from the ContentLibrary. Load refuses a character whose
    // attack is not found.
    const EntityAttack* attack = nullptr;
    float baseMoveSpeed = 5.0f;
};

PlayerBody ReadBody(const ContentNode& player) {
    PlayerBody b;
    b.spawnPosition = player.Vector3Value("spawnPosition", Vector3{});
    ContentNode body = player.Object("body");
    body.ExpectOnly({"center", "radius", "height"});
    b.colliderCenter = body.Vector3Value("center");
    b.radius = body.Float("radius", {}, 0.05f);
    b.height = body.Float("height", {}, 0.1f);
    // The height includes both round ends: a radius of 0.4 needs at least 0.8, and a height of 1.8
    // leaves a straight part of 1.0. Exactly twice the radius passes and gives a sphere.
    if (b.height < 2.0f * b.radius) body.Fail("height", "must be at least twice the radius");
    b.attackOffset = player.Vector3Value("attackOffset");
    b.mouseCrosshair = PrimitiveModel::Read(player, "mouseCrosshair");
    b.gamepadCrosshair = PrimitiveModel::Read(player, "gamepadCrosshair");
    b.bossCrosshair = PrimitiveModel::Read(player, "bossCrosshair");
    return b;
}

// The parent decides what the marker follows, since it is created as a child of that object.
GameObject& Marker(const char* name, GameObject& parent, const std::vector<PrimitivePart>& parts) {
    GameObject& m = CreateGameObject(name, &parent.transform());
    PrimitiveModel::Build(m, parts);
    return m;
}

// `body` is one instance shared by all characters, `look` belongs to one. The build function
// captures both pointers by value, which keeps the data alive after Load has returned.
Template PlayerTemplate(const std::string& name, std::shared_ptr<const PlayerBody> body,
                        std::shared_ptr<const CharacterLook> look) {
    Template t;
    t.name = name;
    t.position = body->spawnPosition;
    t.build = [body, look](GameObject& o) {
        o.tag = "Player";
        o.AddComponent<Rigidbody>();
        CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
        capsule.center = body->colliderCenter;
        capsule.radius = body->radius;
        capsule.height = body->height;

        GameObject& model = CreateGameObject("Model", &o.transform());
        PrimitiveModel::Build(model, look->parts);
        Animator& animator = model.AddComponent<Animator>();
        // A child of the model, not of the root, so it turns with the model: an offset of (0, 0.9,
        // 1) stays one unit along the model's own z axis.
        GameObject& offset = CreateGameObject("AttackOffset", &model.transform());
        offset.transform().SetLocalPosition(body->attackOffset);

        // Added after the model, animator and offset it refers to. Its fields are filled only once
        // AddComponent has returned, so code that runs while Player is being added cannot rely on
        // them.
        Player& player = o.AddComponent<Player>();
        player.PlayerModel = Ref<GameObject>(model);
        player.AttackOffset = Ref<GameObject>(offset);
        player.AttackAbility = look->attack;
        player.baseMoveSpeed = look->baseMoveSpeed;
        player.anim = Ref<Animator>(animator);
        player.MouseCrosshair = Ref<GameObject>(Marker("MouseCrosshair", o, body->mouseCrosshair));
        // Hangs on the model and turns with it, while the mouse and boss crosshairs hang on the
        // root.
        player.GamepadCrosshair =
            Ref<GameObject>(Marker("GamepadCrosshair", model, body->gamepadCrosshair));
        player.BossCrosshair = Ref<GameObject>(Marker("BossCrosshair", o, body->bossCrosshair));
        player.OnScreenControls =
            Ref<GameObject>(CreateGameObject("OnScreenControls", &o.transform()));
    };
    return t;
}

}  // namespace

void CharacterContent::Load(const ContentNode& player, const ContentNode& characters) {
    player.ExpectOnly({"DefaultStats", "spawnPosition", "body", "attackOffset", "mouseCrosshair",
                       "gamepadCrosshair", "bossCrosshair"});
    ContentLibrary& library = ContentLibrary::Get();
    library.defaultStats = ReadEntityStats(player.Object("DefaultStats"));
    auto body = std::make_shared<const PlayerBody>(ReadBody(player));

    characters.ExpectOnly({"characters"});
    std::vector<ContentNode> list = characters.Array("characters");
    if (list.empty()) characters.Fail("characters", "at least one character is needed");
    for (const ContentNode& c : list) {
        c.ExpectOnly({"name", "attack", "baseMoveSpeed", "gated", "parts"});
        // Filled through a non-const pointer here, then passed on as pointer to const, so the
        // template can only read it.
        auto look = std::make_shared<CharacterLook>();
        std::string name = c.String("name");
        std::string attackName = c.String("attack");
        look->attack = library.FindAttack(attackName);
        if (!look->attack) c.Fail("attack", "no attack named '" + attackName + "' in attacks.json");
        look->baseMoveSpeed = c.Float("baseMoveSpeed", 5.0f, 0.1f, 50.0f);
        look->parts = PrimitiveModel::Read(c, "parts");
        if (look->parts.empty()) c.Fail("parts", "a character needs at least one visible part");
        bool gated = c.Bool("gated", false);
        library.AddCharacter(name, PlayerTemplate("Player " + name, body, look), gated);
    }
}

}  // namespace orvo
