/*
 * Tests when a prop fades for the player and what then happens to its materials. The fixture moves
 * a player around a prop at the origin; each StandAt is one tick in which FadeProps fades or
 * restores the materials by the player's position. How it does so depends on the platform, so a
 * test that looks at materials sets the platform before its ticks.
 */
#include <gtest/gtest.h>

#include "Scripts/FadeProps.h"
#include "platform/core/Application.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// The two colours differ in every channel, so a comparison shows whether the prop's own material
// or the fallback is in place.
constexpr Color kOwn{0.6f, 0.5f, 0.4f, 1.0f};
constexpr Color kFallback{0.2f, 0.3f, 0.9f, 0.5f};

// A prop at the origin with two materials and a player that the test moves.
class FadePropsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObject& player = CreateGameObject("Player");
        playerData().PlayerObject = Ref<GameObject>(player);
        player_ = &player;
        GameObject& prop = CreateGameObject("Pillar");
        renderer_ = &prop.AddComponent<MeshRenderer>(PrimitiveMesh::Cylinder, kOwn);
        renderer_->materials.push_back(Material{Color{0.1f, 0.1f, 0.1f, 1}});
        fade_ = &prop.AddComponent<FadeProps>();
        fade_->props = Ref<MeshRenderer>(*renderer_);
        fade_->fallbackMat.color = kFallback;
    }
    // One physics tick with the player at `p`.
    void StandAt(Vector3 p) {
        player_->transform().SetPosition(p);
        RunFrames(1, 0.02);
    }
    GameObject* player_ = nullptr;
    MeshRenderer* renderer_ = nullptr;
    FadeProps* fade_ = nullptr;
};

// The player must be strictly within 8 units along x and strictly between -10 and 6 along z.
// Height does not count, so (0, 30, 0) is in range, while the bounds themselves, such as z = 6,
// are out.
TEST_F(FadePropsTest, WindowReachesTenUnitsTowardsMinusZAndSixTowardsPlusZ) {
    const struct {
        Vector3 player;
        bool inRange;
    } cases[] = {
        {{7.9f, 0, -9.9f}, true}, {{-7.9f, 0, 5.9f}, true}, {{0, 30, 0}, true},
        {{8, 0, 0}, false},       {{-8, 0, 0}, false},      {{0, 0, 6}, false},
        {{0, 0, -10}, false},     {{3, 0, -12}, false},
    };
    for (const auto& c : cases) {
        player_->transform().SetPosition(c.player);
        EXPECT_EQ(fade_->inRange(), c.inRange)
            << c.player.x << ", " << c.player.y << ", " << c.player.z;
    }
    playerData().PlayerObject = {};
    EXPECT_FALSE(fade_->inRange()) << "no player, nothing to fade for";
}

TEST_F(FadePropsTest, EachPlatformFadesAndRestoresItsOwnWay) {
    const float faded = 200.0f / 255.0f;
    const struct {
        RuntimePlatform platform;
        Color inside;   // first material while the player is in the window
        Color outside;  // after the player left
        float secondAlphaInside;
    } cases[] = {
        {RuntimePlatform::Desktop, {kOwn.r, kOwn.g, kOwn.b, faded}, kOwn, faded},
        {RuntimePlatform::Mobile, {kFallback.r, kFallback.g, kFallback.b, faded}, kOwn, faded},
        // The web player swaps materials but never writes alpha.
        {RuntimePlatform::WebPlayer, kFallback, kOwn, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        Application::SetPlatform(c.platform);
        // Each platform starts outside the window, so that the next step is an entry. At (1, 0, 7)
        // the player has left again, as 7 is past the bound of 6.
        StandAt({30, 0, 0});
        StandAt({1, 0, -4});
        EXPECT_EQ(renderer_->material().color, c.inside);
        EXPECT_EQ(renderer_->materials[1].color.a, c.secondAlphaInside);
        StandAt({1, 0, 7});
        EXPECT_EQ(renderer_->material().color, c.outside);
        EXPECT_EQ(renderer_->materials[1].color.a, 1.0f);
    }
}

TEST_F(FadePropsTest, OriginalMaterialIsTakenOnTheFirstFrame) {
    // Changed after AddComponent but before the first tick, so finding this colour in originalMat
    // shows that it was not copied on adding. Mobile swaps the colour, so the one restored at the
    // end has to come from originalMat.
    renderer_->material().color = Color{0.9f, 0.1f, 0.1f, 1};
    Application::SetPlatform(RuntimePlatform::Mobile);
    StandAt({0, 0, 0});
    EXPECT_EQ(fade_->originalMat.color, (Color{0.9f, 0.1f, 0.1f, 1}));
    StandAt({20, 0, 0});
    EXPECT_EQ(renderer_->material().color, (Color{0.9f, 0.1f, 0.1f, 1}));
}

}  // namespace
}  // namespace orvo::test
