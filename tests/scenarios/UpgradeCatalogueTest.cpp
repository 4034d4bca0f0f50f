/*
 * Checks the upgrade catalogue as data, with its texts, IDs, icons, triggers and kinds, and then
 * in play, first one upgrade at a time and then all on one player. The free functions sort an
 * upgrade by its dynamic type and derive from it the object it places and the numbers its
 * description has to contain. The fixture restarts the sandbox to get a clean player, then runs
 * frames while firing triggers by hand. The play tests apply upgrades between those two steps and
 * judge the result by stats, stacks, pooled objects and the error count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/Upgrades/AOE.h"
#include "Scripts/Upgrades/BackShield.h"
#include "Scripts/Upgrades/Explosive.h"
#include "Scripts/Upgrades/HealthItem.h"
#include "Scripts/Upgrades/OrbitalUpgrade.h"
#include "Scripts/Upgrades/PlayerWeapon.h"
#include "Scripts/Upgrades/SigilUpgrade.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "authoring/content/ContentLibrary.h"
#include "platform/core/Debug.h"
#include "platform/ui/Sprite.h"
#include "support/SandboxFixture.h"

namespace orvo::test {
namespace {

using Authored = Upgrade::ProcType;

enum class Kind { StatBoost, HealthItem, PlayerWeapon, AOE, Explosive, Orbital, Sigil, BackShield };

// The casts are tried from the top and the first match wins. BackShield has no cast of its own but
// is what remains, so a new upgrade class that matches none of these counts as BackShield until it
// gets an enumerator and a line here. The kind count in the catalogue test then has to grow too.
Kind KindOf(const Upgrade& u) {
    if (dynamic_cast<const StatBoost*>(&u)) return Kind::StatBoost;
    if (dynamic_cast<const HealthItem*>(&u)) return Kind::HealthItem;
    if (dynamic_cast<const PlayerWeapon*>(&u)) return Kind::PlayerWeapon;
    if (dynamic_cast<const AOE*>(&u)) return Kind::AOE;
    if (dynamic_cast<const Explosive*>(&u)) return Kind::Explosive;
    if (dynamic_cast<const OrbitalUpgrade*>(&u)) return Kind::Orbital;
    if (dynamic_cast<const SigilUpgrade*>(&u)) return Kind::Sigil;
    return Kind::BackShield;
}

// The pooled object a summoning upgrade places, or nullptr for the other kinds.
const Template* PlacedObject(const Upgrade& u) {
    if (auto* a = dynamic_cast<const AOE*>(&u)) return a->settings().EffectObject;
    if (auto* e = dynamic_cast<const Explosive*>(&u)) return e->settings().EffectObject;
    if (auto* o = dynamic_cast<const OrbitalUpgrade*>(&u)) return o->settings().SpawnObject;
    if (auto* s = dynamic_cast<const SigilUpgrade*>(&u)) return s->Effect();
    if (auto* b = dynamic_cast<const BackShield*>(&u)) return b->Effect();
    // Stat boosts, health items and weapons end here; callers take nullptr to mean that there is
    // nothing to look for.
    return nullptr;
}

// The %g format drops trailing zeros, so 5.0f prints as "5" and 0.25f as "0.25", which is the form
// a description has to use.
std::string Plain(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string Percent(float v) {
    return std::to_string(std::lround(v * 100.0f)) + "%";
}

// The numbers a player needs to read in an upgrade's long description: every amount of a stat
// boost (fractions as percentages), the cooldown of a gated effect and the chance of a rolled one.
std::vector<std::string> NumbersToState(const Upgrade& u) {
    std::vector<std::string> numbers;
    if (auto* s = dynamic_cast<const StatBoost*>(&u)) {
        const EntityStats& b = s->Boosts();
        // The sign is dropped, so an Armor of -2 is looked for as "2" and the wording has to carry
        // the direction. Zero means the boost leaves that stat alone and asks for no number.
        for (float flat : {b.MaxHP, b.BaseDamage, b.HPRegeneration, b.LifeSteal, b.Armor}) {
            if (flat != 0.0f) numbers.push_back(Plain(std::fabs(flat)));
        }
        // Fractions follow the same rule: a MoveIncrease of -0.1 has to appear as "10%".
        for (float share :
             {b.DamageIncrease, b.CritChance, b.AttackRate, b.AttackSpeed, b.AttackSize,
              b.MoveIncrease, b.DodgeChance, b.EXPRangeIncrease, b.InvincibleIncrease}) {
            if (share != 0.0f) numbers.push_back(Percent(std::fabs(share)));
        }
    }
    if (auto* h = dynamic_cast<const HealthItem*>(&u)) numbers.push_back(Percent(h->HealAmount));
    bool gated = u.ProcCondition == Authored::OnTimer || u.ProcCondition == Authored::OnDealDamage;
    Kind kind = KindOf(u);
    // A cooldown is demanded only when trigger and kind both qualify. An AOE on OnTimer with
    // Cooldown 5 asks for "5 s", while an Explosive with the same values asks for nothing.
    bool usesCooldown = kind == Kind::AOE || kind == Kind::Orbital || kind == Kind::Sigil ||
                        kind == Kind::BackShield;
    if (gated && usesCooldown && u.Cooldown > 0.0f) numbers.push_back(Plain(u.Cooldown) + " s");
    if (auto* a = dynamic_cast<const AOE*>(&u); a && a->settings().UseRng)
        numbers.push_back(Percent(a->settings().RngChance));
    if (auto* o = dynamic_cast<const OrbitalUpgrade*>(&u); o && o->settings().UseRng)
        numbers.push_back(Percent(o->settings().RngChance));
    return numbers;
}

class UpgradeCatalogueTest : public SandboxTest {
  protected:
    // A fresh sandbox for one upgrade, with the player's last hit three units ahead.
    Entity& FreshPlayer(int character) {
        // The restart has to come first, because the player entity and its position are read from
        // data() afterwards. Take the returned reference anew after each restart.
        RestartSandbox(character);
        Entity& player = *data().PlayerEntity;
        player.LastHit = data().PlayerObject->transform().position() + Vector3(0, 0, -3);
        return player;
    }
    // Frames of play with the attack held and every trigger fired by hand in every frame;
    // reports whether `placed` (if any) was ever out of the pool.
    bool PlayWithEveryTrigger(Entity& player, int frames, const Template* placed) {
        bool seen = false;
        input().Attack().SetHeld(true);
        for (int frame = 0; frame < frames; ++frame) {
            // These calls come before the frame, so that what they set off is there when the frame
            // runs. OnTimer and OnSpawn have no call here.
            player.ProcOnAttack();
            player.ProcOnTakeDamage();
            player.ProcOnDealDamage();
            player.ProcOnKill();
            RunFrames(1, 1.0 / 60.0);
            // Checked after each frame and remembered, since an effect may be back in the pool
            // before the last frame.
            if (placed && !ActiveNamed(placed->name).empty()) seen = true;
        }
        input().Attack().SetHeld(false);
        return seen;
    }
};

TEST_F(UpgradeCatalogueTest, EveryEntryIsCompleteAndTheCatalogueCoversEveryKindAndTrigger) {
    StartSandbox(0);
    // The run catalogue: what level-ups draw from. The shop's permanent upgrades are entries of
    // their own and may share an icon with the run upgrade they mirror.
    const auto& upgrades = ContentLibrary::Get().offered();
    EXPECT_GE(upgrades.size(), 40u);
    std::set<int> ids;
    std::set<Authored> triggers;
    std::set<Kind> kinds;
    std::map<std::pair<std::string, std::string>, std::string> icons;
    for (const Upgrade* u : upgrades) {
        SCOPED_TRACE(u->UpgradeName);
        EXPECT_NE(u->UpgradeName, "An Upgrade");
        EXPECT_FALSE(u->UpgradeShortDescription.empty());
        EXPECT_GT(u->UpgradeDescription.size(), u->UpgradeShortDescription.size());
        // Each number must occur in the text exactly as Plain or Percent prints it.
        for (const std::string& number : NumbersToState(*u)) {
            EXPECT_NE(u->UpgradeDescription.find(number), std::string::npos)
                << "the description states " << number;
        }
        EXPECT_TRUE(ids.insert(u->ID).second) << "IDs are unique";
        EXPECT_GE(u->ID, 1);
        EXPECT_LT(u->ID, 200) << "run upgrades are numbered 101 to 199";
        // Fatal, unlike the checks around it, because the next line dereferences the icon.
        ASSERT_NE(u->UpgradeIcon, nullptr);
        const Color& tint = u->UpgradeIcon->tint;
        // An icon's identity is its glyph plus its red, green and blue tint, so two upgrades may
        // share a glyph if the colours differ. Alpha is not part of the key.
        std::string colour = Plain(tint.r) + "," + Plain(tint.g) + "," + Plain(tint.b);
        // On a duplicate key emplace keeps the existing entry, so `other` names the upgrade that
        // used the icon first.
        auto [other, fresh] =
            icons.emplace(std::pair{u->UpgradeIcon->glyph, colour}, u->UpgradeName);
        EXPECT_TRUE(fresh) << "shares its icon with " << other->second;
        triggers.insert(u->ProcCondition);
        kinds.insert(KindOf(*u));
    }
    for (Authored t : {Authored::None, Authored::OnAttack, Authored::OnTakeDamage, Authored::OnKill,
                       Authored::OnTimer, Authored::OnSpawn, Authored::OnDealDamage}) {
        EXPECT_TRUE(triggers.count(t)) << "trigger " << static_cast<int>(t);
    }
    EXPECT_EQ(kinds.size(), 8u) << "every kind of upgrade";
}

// Each upgrade, gained three times by the sandbox player on its own, takes effect and runs
// through three seconds of play with every trigger firing, without a single error.
TEST_F(UpgradeCatalogueTest, EachUpgradeTakesEffectOnTheSandboxPlayer) {
    StartSandbox(0);
    size_t count = ContentLibrary::Get().upgrades().size();
    for (size_t i = 0; i < count; ++i) {
        // Characters 0 and 1 take turns: even indices play as 0, odd ones as 1.
        Entity& hero = FreshPlayer(i % 2 == 0 ? 0 : 1);
        // Looked up by index after the restart, so no upgrade pointer is carried over from before
        // it.
        const Upgrade* u = ContentLibrary::Get().upgrades()[i];
        SCOPED_TRACE(u->UpgradeName);
        // Copied before anything is applied, so the comparison below starts from this character's
        // own stats.
        EntityStats before = hero.stats;
        // Low hit points leave a health item something to restore, and the hero has to survive the
        // frames below from here.
        hero.stats.CurrentHP = 10.0f;
        for (int gain = 0; gain < 3; ++gain) u->Apply(hero);
        switch (KindOf(*u)) {
            // Three gains must share one container with a stack of 3, not make three containers.
            case Kind::StatBoost:
                EXPECT_NE(hero.ContainerWithUpgrade(*u), nullptr);
                EXPECT_EQ(hero.ContainerWithUpgrade(*u)->Stack, 3);
                EXPECT_TRUE(hero.stats.MaxHP != before.MaxHP ||
                            hero.stats.DamageIncrease != before.DamageIncrease ||
                            hero.stats.Armor != before.Armor ||
                            hero.stats.CritChance != before.CritChance ||
                            hero.stats.AttackRate != before.AttackRate ||
                            hero.stats.AttackSpeed != before.AttackSpeed ||
                            hero.stats.AttackSize != before.AttackSize ||
                            hero.stats.MoveIncrease != before.MoveIncrease ||
                            hero.stats.HPRegeneration != before.HPRegeneration ||
                            hero.stats.LifeSteal != before.LifeSteal ||
                            hero.stats.DodgeChance != before.DodgeChance ||
                            hero.stats.EXPRangeIncrease != before.EXPRangeIncrease ||
                            hero.stats.InvincibleIncrease != before.InvincibleIncrease)
                    << "a stat changed";
                break;
            // A health item works at once and leaves no container behind.
            case Kind::HealthItem:
                EXPECT_GT(hero.stats.CurrentHP, 10.0f);
                EXPECT_EQ(hero.ContainerWithUpgrade(*u), nullptr);
                break;
            case Kind::PlayerWeapon:
                // Compares pointers: the player must hold the very attack object that the upgrade
                // carries.
                EXPECT_EQ(player().AttackAbility, dynamic_cast<const PlayerWeapon*>(u)->Weapon());
                break;
            // The kinds left over only have to stack here; whether they place their object is
            // checked after play.
            default:
                EXPECT_EQ(hero.ContainerWithUpgrade(*u)->Stack, 3);
                break;
        }
        const Template* placed = PlacedObject(*u);
        // 180 frames of 1/60 s make the three seconds of play.
        bool seen = PlayWithEveryTrigger(hero, 180, placed);
        if (placed) {
            EXPECT_TRUE(seen) << placed->name << " was placed";
        }
        EXPECT_EQ(Debug::ErrorCount(), 0u) << Debug::LastLine();
        EXPECT_FALSE(hero.Dead);
    }
}

// The whole catalogue on one player, three stacks of everything: every effect at once, with the
// pools running dry, still plays without an error.
TEST_F(UpgradeCatalogueTest, TheWholeCatalogueAtOnceStillPlays) {
    // No StartSandbox is needed before this, as FreshPlayer restarts the sandbox itself.
    Entity& player = FreshPlayer(2);
    for (const Upgrade* u : ContentLibrary::Get().upgrades()) {
        for (int gain = 0; gain < 3; ++gain) u->Apply(player);
    }
    // With nullptr no single object is watched, so the result is ignored; 600 frames are ten
    // seconds.
    PlayWithEveryTrigger(player, 600, nullptr);
    EXPECT_EQ(Debug::ErrorCount(), 0u) << Debug::LastLine();
    EXPECT_FALSE(player.Dead);
    EXPECT_FALSE(data().UpgradeGrantedObjects.empty()) << "orbitals and sigils are out";
}

}  // namespace
}  // namespace orvo::test
