/*
 * Checks that accessibility preferences take effect on objects already in the scene and outlive a
 * restart. A test changes a preference through the options component or its static setter, then
 * reads the result from a damage label, a mesh colour, a transform or a laid-out frame. The
 * preferences are the shared state: the static getters still give the chosen values after they
 * have been written to file and reloaded. Scale and palette changes need one frame before scene
 * objects show them, while a damage label is read straight after its hit.
 */
#include <gtest/gtest.h>

#include "Scripts/Misc/PaletteColor.h"
#include "Scripts/UI/AccessibilityOptions.h"
#include "Scripts/UI/InterfaceScaleFit.h"
#include "Scripts/UI/MenuScaleFit.h"
#include "authoring/screens/WidgetFactory.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UILayout.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

// Compares channel by channel with a tolerance of 0.001, alpha included, so a hidden label never
// matches a visible one of the same hue.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
           std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
}

class AccessibilityOptionsTest : public CombatTest {
  protected:
    AccessibilityOptions& options() {
        // Created on first use and then reused, so a test can look at the default state before any
        // options component exists.
        if (!options_) options_ = &CreateGameObject("Page").AddComponent<AccessibilityOptions>();
        return *options_;
    }
    // The game ends and starts again: the preferences are read back from their file.
    static void Restart() {
        // Reload takes the values from the file, so the toggles just made have to be written
        // first.
        PlayerPrefs::Save();
        PlayerPrefs::Reload();
    }
    // The label of a hit on a fresh enemy (`onPlayer`: the player is hit instead).
    Color HitLabel(bool onPlayer = false) {
        Entity& enemy = MakeEnemy();
        enemy.stats.BaseDamage = 1.0f;
        // Every hit lands: no invulnerability after the one before.
        player().stats.InvincibleIncrease = -1.0f;
        if (onPlayer) {
            player().TakeDamage(enemy, 1.0f);
        } else {
            enemy.TakeDamage(player(), 1.0f);
        }
        // Counts one label per call over the whole test, so the third call expects three. A hit
        // with hidden numbers counts too, because its label exists with alpha 0.
        std::vector<DamageNumber*> shown = ShownNumbers();
        EXPECT_EQ(shown.size(), ++hits_) << "the hit shows a label of its own";
        // EXPECT_EQ does not end the function, so an empty list or an unset text still has to be
        // handled here. The newest label is taken from the back of the list.
        return shown.empty() || !shown.back()->Numb ? Color{} : shown.back()->Numb->color;
    }

    AccessibilityOptions* options_ = nullptr;
    size_t hits_ = 0;
};

TEST_F(AccessibilityOptionsTest, DamageNumbersTurnOffAtOnceAndStayOff) {
    // A chance below zero keeps critical hits from making the label colour vary between runs.
    player().stats.CritChance = -1.0f;
    EXPECT_TRUE(Near(HitLabel(), Color::cyan())) << "today's look by default";
    options().ToggleDamageNumbers();
    EXPECT_EQ(HitLabel().a, 0.0f) << "the hit still happens, its number is not seen";
    Restart();
    EXPECT_FALSE(AccessibilityOptions::DamageNumbersShown());
    EXPECT_EQ(HitLabel().a, 0.0f);
    options().ToggleDamageNumbers();
    EXPECT_EQ(HitLabel().a, 1.0f);
}

TEST_F(AccessibilityOptionsTest, TheColourBlindPaletteRecoloursDamageNumbersAndPickupsAtOnce) {
    player().stats.CritChance = -1.0f;
    GameObject& gem = CreateGameObject("Gem");
    MeshRenderer& look =
        gem.AddComponent<MeshRenderer>(PrimitiveMesh::Cube, Color{0.35f, 1, 0.55f, 1});
    // The first colour is the normal one, equal to the mesh's own, and the second is the
    // colour-blind one.
    gem.AddComponent<PaletteColor>(look, Color{0.35f, 1, 0.55f, 1}, Color{0.34f, 0.71f, 0.91f, 1});
    RunFrames(1);
    EXPECT_TRUE(Near(look.material().color, {0.35f, 1, 0.55f, 1}));
    // Taken before the toggle, so the later checks compare against the real default colours and
    // need no palette values here.
    Color enemyHit = HitLabel();
    Color playerHit = HitLabel(true);

    options().ToggleColourBlindPalette();
    RunFrames(1);
    EXPECT_TRUE(Near(look.material().color, {0.34f, 0.71f, 0.91f, 1}))
        << "the pickup changes at once";
    EXPECT_FALSE(Near(HitLabel(), enemyHit));
    EXPECT_FALSE(Near(HitLabel(true), playerHit));
    // C++ leaves open which argument runs first. Either order works, since each call checks its
    // own label and Near gives the same answer with its arguments swapped.
    EXPECT_FALSE(Near(HitLabel(), HitLabel(true))) << "the two sides stay apart";
    Restart();
    EXPECT_TRUE(AccessibilityOptions::ColourBlindPalette());
    options().ToggleColourBlindPalette();
    RunFrames(1);
    EXPECT_TRUE(Near(look.material().color, {0.35f, 1, 0.55f, 1}));
    EXPECT_TRUE(Near(HitLabel(), enemyHit));
}

TEST_F(AccessibilityOptionsTest, ReducedFlashingTonesDownTheHitFlashAndBursts) {
    EXPECT_TRUE(Near(AccessibilityOptions::HitFlashColor(), Color::red()));
    EXPECT_EQ(AccessibilityOptions::BurstStrength(), 1.0f);
    options().ToggleReducedFlashing();
    Color soft = AccessibilityOptions::HitFlashColor();
    // Plain red has no green, so green above 0.3 shows that the flash has moved towards white.
    EXPECT_GT(soft.g, 0.3f) << "a paler red";
    EXPECT_LT(AccessibilityOptions::BurstStrength(), 0.5f);
    Restart();
    EXPECT_TRUE(AccessibilityOptions::ReducedFlashing());
}

TEST_F(AccessibilityOptionsTest, TheInterfaceScaleGrowsTheRunDisplayAtOnceAndIsKept) {
    GameObject& hud = CreateGameObject("HUD");
    hud.AddComponent<InterfaceScaleFit>();
    // The fit component sits on the parent, and the scale is read from this child, so the test
    // covers what happens to the display's elements and not to its root.
    GameObject& bar = CreateGameObject("HealthBar", &hud.transform());
    RunFrames(1);
    EXPECT_EQ(bar.transform().localScale().x, 1.0f);
    std::vector<float> seen;
    // Six steps are one full round: from 100 % up to 150 %, on to 75 %, and back to 100 %. The
    // floats are compared exactly.
    for (int i = 0; i < 6; ++i) {
        options().CycleInterfaceScale();
        RunFrames(1);
        seen.push_back(bar.transform().localScale().x);
    }
    EXPECT_EQ(seen, (std::vector<float>{1.1f, 1.25f, 1.5f, 0.75f, 0.9f, 1.0f}));
    // One more step leaves 110 %, which differs from the default, so the check after the restart
    // cannot pass on a lost value.
    options().CycleInterfaceScale();
    Restart();
    EXPECT_EQ(AccessibilityOptions::InterfaceScalePercent(), 110);
}

// A menu screen follows the scale as far as the window holds it: smaller below 100 %, a backdrop
// still filling the window and a corner's button still in its corner; never larger than the
// layout's reference canvas allows, whatever the window's shape.
TEST_F(AccessibilityOptionsTest, TheInterfaceScaleResizesTheMenusAsFarAsTheWindowHoldsThem) {
    GameObject& screen = WidgetFactory::Canvas("Menu", 0);
    screen.AddComponent<MenuScaleFit>();
    GameObject& backdrop = WidgetFactory::Stretched(screen, "Backdrop");
    GameObject& play = WidgetFactory::Widget(screen, "Play", {{400, 100}, {0.5f, 0.5f}});
    // Anchored in the corner with a margin of 40 by 30. At 75 % the margin shrinks along with the
    // button: x becomes 30 and the height 60.
    GameObject& back = WidgetFactory::Widget(screen, "Back", {{300, 80}, {0, 0}, {0, 0}, {40, 30}});
    struct Case {
        int percent;
        int width, height;
        float shown;
    };
    // Up to 100 % the shown scale equals the setting. Above it these windows leave no room to
    // grow, so 150 % at 1280 x 720 still shows the 400 wide button at 400.
    const Case cases[] = {
        {75, 1280, 720, 0.75f}, {90, 1280, 720, 0.9f},  {100, 1280, 720, 1.0f},
        {150, 1280, 720, 1.0f}, {150, 1280, 960, 1.0f}, {150, 2560, 1080, 1.0f},
        {75, 1280, 960, 0.75f}, {125, 800, 450, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + " % at " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        // Window and percentage are both set before the frame, because the new layout is only
        // measured after it has run.
        Screen::NotifyResized(c.width, c.height);
        AccessibilityOptions::SetInterfaceScalePercent(c.percent);
        RunFrames(1);
        UILayout::Frame f;
        ASSERT_TRUE(UILayout::FrameOf(play, f));
        EXPECT_NEAR(f.rect.width, 400.0f * c.shown, 0.01f);
        // Read anew for each case, as the canvas size may change with the window's shape.
        Vector2 canvas = UILayout::CanvasSize();
        EXPECT_NEAR(f.rect.center().x, canvas.x / 2, 0.01f) << "the middle stays the middle";
        ASSERT_TRUE(UILayout::FrameOf(backdrop, f));
        EXPECT_NEAR(f.rect.x, 0.0f, 0.01f);
        EXPECT_NEAR(f.rect.y, 0.0f, 0.01f);
        EXPECT_NEAR(f.rect.width, canvas.x, 0.01f) << "fills the window";
        EXPECT_NEAR(f.rect.height, canvas.y, 0.01f);
        ASSERT_TRUE(UILayout::FrameOf(back, f));
        EXPECT_NEAR(f.rect.x, 40.0f * c.shown, 0.01f) << "in its corner";
        EXPECT_NEAR(f.rect.height, 80.0f * c.shown, 0.01f);
    }
    // The window size is set through a static call and not held by the fixture, so it is put back
    // at the end.
    Screen::NotifyResized(1280, 720);
}

TEST_F(AccessibilityOptionsTest, AHandEditedScaleOutsideItsRangeIsBroughtBackWithALogLine) {
    struct Case {
        int stored;
        int used;
    };
    // The range is 75 to 150: 300 comes down to 150, 10 and -5 come up to 75, and 125 is used as
    // stored.
    for (Case c : {Case{300, 150}, Case{10, 75}, Case{-5, 75}, Case{125, 125}}) {
        Debug::Clear();
        // Written straight to the preferences, past the options' own setter, as an edited file
        // would be.
        PlayerPrefs::SetInt(AccessibilityOptions::kInterfaceScaleKey, c.stored);
        EXPECT_EQ(AccessibilityOptions::InterfaceScalePercent(), c.used) << c.stored;
        bool logged = false;
        for (const std::string& line : Debug::Lines())
            logged = logged || line.find("InterfaceScale") != std::string::npos;
        // Works both ways: a corrected value must leave a log line, and a value inside the range
        // must not. Clearing the log for each case keeps an earlier line from counting.
        EXPECT_EQ(logged, c.stored != c.used) << c.stored;
    }
}

}  // namespace
}  // namespace orvo::test
