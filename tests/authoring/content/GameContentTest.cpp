/*
 * Checks content loading from both sides: the content as it stands loads with an empty error, and
 * a single edit to one of its JSON files is refused with a message that names the file, the field
 * and the fault. An edit is a ContentDamage row holding the file, the text to find, its
 * replacement and the expected message. One table goes through ExpectRefused; the other runs the
 * steps by hand, because it also checks that the message comes once and blames nothing else. The
 * last test carries the same demand over to the character number given to GameSetup::Prepare.
 */
#include <gtest/gtest.h>

#include <string>

#include "authoring/content/ContentErrors.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/GameSetup.h"
#include "support/ContentCopyFixture.h"

namespace orvo::test {
namespace {

using GameContentTest = ContentCopyTest;

// The counts of gated characters, effects and music tracks are exact, so adding or removing one of
// these in the content means changing the number here. Characters have only a lower limit of six.
TEST_F(GameContentTest, TheShippedContentLoadsCleanly) {
    EXPECT_EQ(LoadError(), "");
    const ContentLibrary& library = ContentLibrary::Get();
    EXPECT_GE(library.characters().size(), 6u);
    int gated = 0;
    // gated is summed as 0 or 1, which makes the total the number of gated characters.
    for (auto& c : library.characters()) gated += c.gated;
    EXPECT_EQ(gated, 2);
    EXPECT_EQ(library.effects.size(), 14u);
    EXPECT_EQ(library.musicTracks.size(), 4u);
    EXPECT_NE(library.FindAttack("Sword Swing"), nullptr);
}

TEST_F(GameContentTest, BrokenContentNamesTheFileTheFieldAndTheFault) {
    // Some rows depend on numbers elsewhere in the content. The MaxHP trait of -150 is a valid
    // number by itself and fails only against the player's 120, since 120 - 150 = -30. The spread
    // angle of 100 fails because attacks[3] has a count of 5: (5 - 1) x 100 = 400 degrees, more
    // than a full turn, where 12 gives 48. Changing those base values in the content changes the
    // expected messages too.
    const ContentDamage cases[] = {
        {"characters.json", "\"attack\": \"Sword Swing\"", "\"attack\": \"Sword Sing\"",
         "content/characters.json: characters[0].attack: no attack named 'Sword Sing' in "
         "attacks.json"},
        {"player.json", "\"MaxHP\": 120", "\"MaxHP\": \"lots\"",
         "content/player.json: DefaultStats.MaxHP: expected a number, found a text"},
        {"attacks.json", "\"shape\": \"Box\"", "\"shape\": \"Pyramid\"",
         "content/attacks.json: attacks[0].object.hitbox.shape: 'Pyramid' is not one of Box, "
         "Sphere, Capsule"},
        {"sandbox.json", "\"floor\"", "\"flor\"",
         "content/sandbox.json: flor: unknown field (misspelt?)"},
        {"sounds.json", "{", "{ oops", "content/sounds.json: not valid JSON"},
        {"attacks.json", "\"count\": 5", "\"count\": 0",
         "content/attacks.json: attacks[3].spread.count: 0 is out of range (1 to 36)"},
        {"attacks.json", "\"angle\": 12", "\"angle\": 100",
         "content/attacks.json: attacks[3].spread.angle: the fan (count - 1) x angle must not go "
         "round more than once"},
        {"characters.json", "\"MaxHP\": -10", "\"MaxHP\": -150",
         "content/characters.json: characters[1].trait.stats.MaxHP: with player.json's "
         "DefaultStats adds up to -30, out of range (at least 1 maximum health)"},
        {"characters.json", "\"part\": \"Blade\", \"on\": \"Melee\"",
         "\"part\": \"Sword\", \"on\": \"Melee\"",
         "content/characters.json: characters[0].animation[2].part: no part named 'Sword' in this "
         "character's parts"},
        {"characters.json", "\"unlock\": \"Survive 10 minutes in a single run.\",", "",
         "content/characters.json: characters[4].unlock: missing (expected a text)"},
        {"upgrades.json", "\"icon\": \"Heart\"", "\"icon\": \"Hart\"",
         "content/upgrades.json: upgrades[0].icon: no sprite named 'Hart' in the sprites list"},
        {"upgrades.json", "\"ID\": 102", "\"ID\": 101",
         "content/upgrades.json: upgrades[1].ID: 101 is used by another upgrade"},
        {"upgrades.json", "\"glyph\": \"♥\"", "\"glyph\": \"<3\"",
         "content/upgrades.json: sprites[0].glyph: '<3' must be a single character"},
        // Pool keys are names: a second object of a name would take the first one's pulls.
        {"upgrades.json", "\"name\": \"DeathBurst\"", "\"name\": \"SwordSwing\"",
         "two pooled objects are named \"SwordSwing\""},
    };
    for (const ContentDamage& c : cases) ExpectRefused(c);
}

// Each message names the file and the field at fault and the range allowed, once, in the
// game's own words; nothing else is blamed.
TEST_F(GameContentTest, AFaultIsReportedOnceWhereItIsWithTheRangeAllowed) {
    struct Case {
        ContentDamage damage;
        // notSaid is a text that must be absent from the message, such as a second file, or
        // wording from the JSON library; nullptr skips that check.
        const char* notSaid;
    } cases[] = {
        {{"player.json", "\"MaxHP\": 120", "\"MaxHP\": 0",
          "content/player.json: DefaultStats.MaxHP: 0, out of range (at least 1 maximum health)"},
         "characters.json"},
        {{"player.json", "\"spawnPosition\": [0, 0.05, 0]", "\"spawnPosition\": [0, 1e308, 0]",
          "content/player.json: spawnPosition: y: 1e+308 is out of range (at most 3.40282e+38 "
          "either way)"},
         "three numbers"},
        {{"characters.json", "\"baseMoveSpeed\": 5,", "\"baseMoveSpeed\": 1e308,",
          "content/characters.json: characters[0].baseMoveSpeed: 1e+308 is out of range"},
         "inf"},
        {{"characters.json",
          "\"stats\": { \"DamageIncrease\": 0.15, \"AttackRate\": 0.1, \"MaxHP\": -10 }",
          "\"stats\": 5",
          "content/characters.json: characters[1].trait.stats: expected an object, found a number"},
         nullptr},
        {{"sounds.json", "{", "{ oops",
          "content/sounds.json: not valid JSON: unexpected text at line 1, column 3: 'oops"},
         "json.exception"},
        {{"sounds.json", "\"effects\"", "\"effects",
          "content/sounds.json: not valid JSON: unexpected text at line 2"},
         "json.exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage.expected);
        // Each case starts from a new copy, otherwise the damage of earlier rows would still be
        // there and could be reported instead.
        FreshCopy();
        Replace(c.damage.file, c.damage.from, c.damage.to);
        std::string error = LoadError();
        // The expected text may stand anywhere in the message, so a row can leave out the end of a
        // long one.
        size_t at = error.find(c.damage.expected);
        // This has to be fatal: with at equal to npos, the at + 1 below would wrap to 0 and the
        // search for a repeat would mean nothing.
        ASSERT_NE(at, std::string::npos) << error;
        EXPECT_EQ(error.find(c.damage.expected, at + 1), std::string::npos) << "said twice:\n"
                                                                            << error;
        if (c.notSaid) {
            EXPECT_EQ(error.find(c.notSaid), std::string::npos) << error;
        }
    }
}

TEST_F(GameContentTest, AnUnknownCharacterIsRefusedWithTheRange) {
    try {
        // Character numbers count from 0, so six characters end at 5 and 9 is past the end. FAIL()
        // is reached only if Prepare returns without throwing; an exception of another type is not
        // caught here and fails the test as well.
        GameSetup::Prepare(true, 9, folder_.string());
        FAIL() << "expected a refusal";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("--character 9: there are 6 characters (0 to 5)"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace orvo::test
