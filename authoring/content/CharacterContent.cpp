/*
 * Turns the player and character content into templates from which players are spawned. Load reads
 * the default stats and the shared body once, then gathers the parts, motions, attack and optional
 * trait of each character and registers a template for it in ContentLibrary. The template's build
 * function runs later, at each spawn, so it holds the body and the look through shared pointers
 * and needs no content node. Attacks must be in the library before Load runs, since characters
 * name them.
 */
#include "authoring/content/CharacterContent.h"

#include <memory>
#include <sstream>

#include "Scripts/Player/CharacterPose.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/StartingUpgrades.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/EntityStatsContent.h"
#include "authoring/content/PrimitiveModel.h"
#include "authoring/content/UpgradeContent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace orvo {

namespace {

// Traits are kept apart from the catalogue's identifiers and never saved.
constexpr int kFirstTraitID = 901;

// What every character shares: the body, the attack origin and the markers.
struct PlayerBody {
    Vector3 spawnPosition{};
    // Half the default height, so the capsule reaches from 0 to 1.8 and stands on the object's
    // origin.
    Vector3 colliderCenter{0.0f, 0.9f, 0.0f};
    float radius = 0.4f;
    float height = 1.8f;
    // Measured from the model, not from the player's root object.
    Vector3 attackOffset{0.0f, 0.9f, 1.0f};
    std::vector<PrimitivePart> mouseCrosshair;
    std::vector<PrimitivePart> gamepadCrosshair;
    std::vector<PrimitivePart> bossCrosshair;
};

// What differs from one character to the next. Each character has one instance, shared by all
// players spawned from its template.
struct CharacterLook {
    std::vector<PrimitivePart> parts;
    std::vector<CharacterPose::Motion> motions;
    // Borrowed from the library; null when no attack has the given name, which Load reports.
    const EntityAttack* attack = nullptr;
    float baseMoveSpeed = 5.0f;
    // Owned here, while the profile and the spawned StartingUpgrades hold plain pointers to it. It
    // therefore lives as long as the template's build function, which holds the look.
    std::unique_ptr<StatBoost> trait;
};

// The one list behind both Load and Profiles. As a local static it is made on first use, whatever
// the order in which other statics are initialised.
std::vector<CharacterContent::Profile>& ProfileList() {
    static std::vector<CharacterContent::Profile> profiles;
    return profiles;
}

PlayerBody ReadBody(const ContentNode& player) {
    PlayerBody b;
    b.spawnPosition = player.Vector3Value("spawnPosition", Vector3{});
    ContentNode body = player.Object("body");
    body.ExpectOnly({"center", "radius", "height"});
    b.colliderCenter = body.Vector3Value("center");
    b.radius = body.Float("radius", {}, 0.05f);
    b.height = body.Float("height", {}, 0.1f);
    // The two round ends of a capsule take up twice the radius: a radius of 0.4 needs a height of
    // at least 0.8.
    if (b.height < 2.0f * b.radius) body.Fail("height", "must be at least twice the radius");
    b.attackOffset = player.Vector3Value("attackOffset");
    b.mouseCrosshair = PrimitiveModel::Read(player, "mouseCrosshair");
    b.gamepadCrosshair = PrimitiveModel::Read(player, "gamepadCrosshair");
    b.bossCrosshair = PrimitiveModel::Read(player, "bossCrosshair");
    return b;
}

// The limits a stat block must keep for the character to live, hit and move. `where` says
// whose values they are, for the message.
void CheckPlayableStats(const ContentNode& node, const EntityStats& s, const std::string& where) {
    // Reports on the field and goes on, so several bad values show up in one pass. For a trait the
    // message reads like "with player.json's DefaultStats adds up to 0, out of range (at least 1
    // maximum health)".
    auto fail = [&](const char* field, float value, const char* range) {
        std::ostringstream msg;
        msg << where << value << ", out of range (" << range << ")";
        node.Fail(field, msg.str());
    };
    if (s.MaxHP < 1.0f) fail("MaxHP", s.MaxHP, "at least 1 maximum health");
    if (s.BaseDamage <= 0.0f) fail("BaseDamage", s.BaseDamage, "above 0");
    if (s.Armor <= -1.0f) fail("Armor", s.Armor, "above -1");
    if (s.AttackRate <= -1.0f) fail("AttackRate", s.AttackRate, "above -1");
    if (s.MoveIncrease <= -1.0f)
        fail("MoveIncrease", s.MoveIncrease, "above -1, or the character would not move");
}

// The trait: the character's stat block, added to the default one at the start of each run.
// Its sums are checked only over valid defaults, so that a fault of player.json is reported
// there once and not again for every character.
std::unique_ptr<StatBoost> ReadTrait(const ContentNode& t, const std::string& character,
                                     const EntityStats& defaults, bool defaultsValid, int id) {
    t.ExpectOnly({"name", "description", "shortDescription", "glyph", "tint", "stats"});
    ContentNode stats = t.Object("stats");
    // Fields the trait leaves out take the values of NoChange, so that adding the block alters
    // only what it names.
    EntityStats block = ReadEntityStats(stats, StatBoost::NoChange());
    // The limits apply to the sum, as a trait may well hold negative values. With a default MaxHP
    // of 100, a trait of -99 leaves 1 and passes, while -100 leaves 0 and fails.
    EntityStats sum = defaults;
    sum.AddStats(block);
    if (defaultsValid)
        CheckPlayableStats(stats, sum, "with player.json's DefaultStats adds up to ");

    auto trait = std::make_unique<StatBoost>(block);
    trait->UpgradeName = t.String("name");
    trait->UpgradeDescription = t.String("description");
    trait->UpgradeShortDescription = t.String("shortDescription");
    trait->ID = id;
    trait->Cooldown = -1.0f;
    Sprite icon;
    icon.name = "Trait " + character;
    icon.shape = SpriteShape::Glyph;
    icon.glyph = UpgradeContent::ReadGlyph(t, "glyph");
    icon.tint = t.ColorValue("tint", Color::white());
    ContentLibrary& library = ContentLibrary::Get();
    // A sprite already stored under this name is used again and the icon just read is dropped. The
    // lookup has to come before the move below, which empties the icon.
    trait->UpgradeIcon = library.FindSprite(icon.name);
    if (!trait->UpgradeIcon) trait->UpgradeIcon = &library.AddSprite(std::move(icon));
    return trait;
}

// Needs the parts of the same character, because each motion refers to its part by name.
std::vector<CharacterPose::Motion> ReadMotions(const ContentNode& c,
                                               const std::vector<PrimitivePart>& parts) {
    std::vector<CharacterPose::Motion> motions;
    for (const ContentNode& m : c.Array("animation", true)) {
        m.ExpectOnly({"part", "on", "rotation", "offset", "seconds"});
        CharacterPose::Motion motion;
        motion.part = m.String("part");
        bool found = false;
        for (const PrimitivePart& p : parts) found = found || p.name == motion.part;
        if (!found) m.Fail("part", "no part named '" + motion.part + "' in this character's parts");
        // The position in this list is cast to the enum, so the names must stay in the order of
        // CharacterPose::Driver.
        motion.driver =
            static_cast<CharacterPose::Driver>(m.Choice("on", {"Melee", "Cast", "MoveX", "MoveZ"}));
        motion.rotation = m.Vector3Value("rotation", Vector3{});
        motion.offset = m.Vector3Value("offset", Vector3{});
        motion.seconds = m.Float("seconds", 0.3f, 0.02f, 5.0f);
        motions.push_back(std::move(motion));
    }
    return motions;
}

GameObject& Marker(const char* name, GameObject& parent, const std::vector<PrimitivePart>& parts) {
    GameObject& m = CreateGameObject(name, &parent.transform());
    PrimitiveModel::Build(m, parts);
    return m;
}

Template PlayerTemplate(const std::string& name, std::shared_ptr<const PlayerBody> body,
                        std::shared_ptr<const CharacterLook> look) {
    Template t;
    t.name = name;
    t.position = body->spawnPosition;
    // Captures the pointers by value: copies of the template share one body and one look, and both
    // stay alive for as long as any copy does. Nothing in here may change them, as the next spawn
    // reads them again.
    t.build = [body, look](GameObject& o) {
        o.tag = "Player";
        o.AddComponent<Rigidbody>();
        CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
        capsule.center = body->colliderCenter;
        capsule.radius = body->radius;
        capsule.height = body->height;

        // The visible model is a child of its own, apart from the root that carries the rigid body
        // and the capsule, so it can be turned or animated without moving the collider.
        GameObject& model = CreateGameObject("Model", &o.transform());
        PrimitiveModel::Build(model, look->parts);
        Animator& animator = model.AddComponent<Animator>();
        // Comes after the parts are built, since the motions name them. A character without
        // motions gets no pose component.
        if (!look->motions.empty())
            model.AddComponent<CharacterPose>(look->motions, look->baseMoveSpeed);
        // Hangs on the model, so the attack origin turns with it.
        GameObject& offset = CreateGameObject("AttackOffset", &model.transform());
        offset.transform().SetLocalPosition(body->attackOffset);

        Player& player = o.AddComponent<Player>();
        player.PlayerModel = Ref<GameObject>(model);
        player.AttackOffset = Ref<GameObject>(offset);
        player.AttackAbility = look->attack;
        player.baseMoveSpeed = look->baseMoveSpeed;
        player.anim = Ref<Animator>(animator);
        // The parent decides what a marker follows: the mouse and boss crosshairs hang on the
        // player's root, the gamepad crosshair on the model, so it turns where the model turns.
        player.MouseCrosshair = Ref<GameObject>(Marker("MouseCrosshair", o, body->mouseCrosshair));
        player.GamepadCrosshair =
            Ref<GameObject>(Marker("GamepadCrosshair", model, body->gamepadCrosshair));
        player.BossCrosshair = Ref<GameObject>(Marker("BossCrosshair", o, body->bossCrosshair));
        player.OnScreenControls =
            Ref<GameObject>(CreateGameObject("OnScreenControls", &o.transform()));
        // The list holds a plain pointer into the look, which the captured shared pointer keeps
        // alive.
        if (look->trait)
            o.AddComponent<StartingUpgrades>(std::vector<const Upgrade*>{look->trait.get()});
    };
    return t;
}

}  // namespace

// Hands out the live list and not a copy. Another Load clears it, so references to its entries
// must not be kept across one.
const std::vector<CharacterContent::Profile>& CharacterContent::Profiles() {
    return ProfileList();
}

void CharacterContent::Load(const ContentNode& player, const ContentNode& characters) {
    player.ExpectOnly({"DefaultStats", "spawnPosition", "body", "attackOffset", "mouseCrosshair",
                       "gamepadCrosshair", "bossCrosshair"});
    ContentLibrary& library = ContentLibrary::Get();
    ContentNode defaults = player.Object("DefaultStats");
    library.defaultStats = ReadEntityStats(defaults);
    // Counting the problems before and after shows whether this check found any, as Fail records
    // them in the shared list. Faults that ReadEntityStats reported come before the count and do
    // not make defaultsValid false.
    const size_t problemsBefore = player.errors().problems().size();
    CheckPlayableStats(defaults, library.defaultStats, "");
    const bool defaultsValid = player.errors().problems().size() == problemsBefore;
    auto body = std::make_shared<const PlayerBody>(ReadBody(player));

    characters.ExpectOnly({"characters"});
    std::vector<ContentNode> list = characters.Array("characters");
    if (list.empty()) characters.Fail("characters", "at least one character is needed");
    std::vector<Profile>& profiles = ProfileList();
    // Emptied so that a second Load does not list the characters twice.
    profiles.clear();
    // Goes up only for characters that have a trait: if the second of three has none, the first
    // gets 901 and the third 902.
    int traitID = kFirstTraitID;
    for (const ContentNode& c : list) {
        c.ExpectOnly({"name", "description", "unlock", "attack", "baseMoveSpeed", "gated", "trait",
                      "parts", "animation"});
        auto look = std::make_shared<CharacterLook>();
        std::string name = c.String("name");
        // Holds only the characters before this one, so of two with the same name the later is
        // reported.
        for (const Profile& p : profiles) {
            if (p.name == name) c.Fail("name", "another character has the name '" + name + "'");
        }
        std::string attackName = c.String("attack");
        look->attack = library.FindAttack(attackName);
        if (!look->attack) c.Fail("attack", "no attack named '" + attackName + "' in attacks.json");
        look->baseMoveSpeed = c.Float("baseMoveSpeed", 5.0f, 0.1f, 50.0f);
        look->parts = PrimitiveModel::Read(c, "parts");
        if (look->parts.empty()) c.Fail("parts", "a character needs at least one visible part");
        // Must follow the reading of the parts, against which the motions are checked.
        look->motions = ReadMotions(c, look->parts);
        if (c.Has("trait"))
            look->trait =
                ReadTrait(c.Object("trait"), name, library.defaultStats, defaultsValid, traitID++);
        bool gated = c.Bool("gated", false);
        Profile profile;
        profile.name = name;
        profile.description = c.String("description");
        // A gated character needs the hint shown while it is locked.
        profile.unlock = gated ? c.String("unlock") : c.String("unlock", std::string(), true);
        // Null for a character without a trait. Otherwise it points into the look, which the
        // template registered below keeps alive.
        profile.trait = look->trait.get();
        profiles.push_back(std::move(profile));
        library.AddCharacter(name, PlayerTemplate(name, body, look), gated);
    }
}

}  // namespace orvo
