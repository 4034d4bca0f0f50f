/*
 * Checks how a pooled effect looks over its lifetime, how tinting and the upgrade menu affect it,
 * and how it is spawned. SetUp builds a two-copy effect whose layer animates a renderer and a
 * label together, so most cases pull a copy, run frames and read both parts back. The two copies
 * are shared state within a test: they decide when an object comes round again and when a spawn
 * finds nothing. A separate test checks the range of the spawn angle without a scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "Scripts/Misc/PooledEffect.h"
#include "Scripts/Misc/ScaleAndFade.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// An alpha below 1 shows that the fade scales the authored alpha instead of replacing it: half way
// through, 0.8 becomes 0.4. The unequal red, green and blue would reveal swapped channels.
constexpr Color kAuthored{1.0f, 0.5f, 0.25f, 0.8f};

// A pooled "Puff" (two copies): a root with a timed return of 0.6 s and one animated layer that
// carries a renderer and a label. The layer waits 0.1 s, then over 0.4 s (linear) grows from half
// to twice its resting scale of 2, rises by 1 and fades out.
class EffectAnimationTest : public GameTest {
  protected:
    // The template has to be registered before LoadGameplay, after which the tests can pull its
    // copies.
    void SetUp() override {
        GameTest::SetUp();
        Template t;
        t.name = "Puff";
        t.build = [](GameObject& o) {
            PooledEffect& effect = o.AddComponent<PooledEffect>();
            GameObject& layer = CreateGameObject("Layer", &o.transform());
            layer.transform().SetLocalScale(2.0f);
            GameObject& part = CreateGameObject("Part", &layer.transform());
            part.AddComponent<MeshRenderer>(PrimitiveMesh::Sphere, kAuthored);
            GameObject& label = CreateGameObject("Label", &layer.transform());
            label.AddComponent<Text>("POW").color = kAuthored;
            ScaleAndFade& anim = layer.AddComponent<ScaleAndFade>();
            anim.Delay = 0.1f;
            anim.Duration = 0.4f;
            anim.ScaleFrom = {0.5f, 0.5f, 0.5f};
            anim.ScaleTo = {2.0f, 2.0f, 2.0f};
            anim.AlphaFrom = 1.0f;
            anim.AlphaTo = 0.0f;
            anim.Move = {0.0f, 1.0f, 0.0f};
            anim.EaseOut = false;
            anim.Tintable = true;
            effect.Layers.emplace_back(anim);
            o.AddComponent<DestroyAfterSeconds>(0.6f);
        };
        AddPooled(std::move(t), 2);
        LoadGameplay();
    }
    struct Look {
        GameObject* root;
        ScaleAndFade* anim;
        MeshRenderer* renderer;
        Text* label;
    };
    // Looks the parts up below the given root, since each copy has its own. A copy holds one
    // component of each kind, so the first match is the right one.
    static Look Parts(GameObject& root) {
        return {&root, root.GetComponentInChildren<ScaleAndFade>(),
                root.GetComponentInChildren<MeshRenderer>(), root.GetComponentInChildren<Text>()};
    }
};

TEST_F(EffectAnimationTest, ScaleRiseAndFadeFollowTheTimeSinceActivation) {
    // Row three, traced: 6 frames are 0.3 s, less the 0.1 s delay leaves 0.2 s of 0.4 s, so
    // progress is 0.5. The scale factor is then 0.5 + 0.5 * 1.5 = 1.25, times the resting 2 gives
    // 2.5, while the alpha is 0.8 * 0.5 = 0.4.
    struct Case {
        int frames;  // of 0.05 s since the pull
        float scale, rise, alpha;
    } cases[] = {
        {0, 1.0f, 0.0f, 0.8f},   // the start, at once on activation
        {2, 1.0f, 0.0f, 0.8f},   // still waiting
        {6, 2.5f, 0.5f, 0.4f},   // half way
        {10, 4.0f, 1.0f, 0.0f},  // the end
        {11, 4.0f, 1.0f, 0.0f},  // held there until the return
    };
    GameObject* o = pool().PullObject("Puff");
    ASSERT_NE(o, nullptr);
    Look look = Parts(*o);
    int ran = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        // The rows count frames from the pull, so only the difference to the previous row is run:
        // 0, 2, 4, 4 and 1.
        RunFrames(c.frames - ran, 0.05);
        ran = c.frames;
        Transform& layer = look.anim->transform();
        EXPECT_NEAR(layer.localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(layer.localPosition().y, c.rise, 1e-4f);
        EXPECT_NEAR(look.renderer->material().color.a, c.alpha, 1e-4f);
        EXPECT_NEAR(look.label->color.a, c.alpha, 1e-4f);
        EXPECT_EQ(look.renderer->material().color.r, kAuthored.r) << "only the alpha fades";
        EXPECT_EQ(look.renderer->enabled, c.alpha > 0.0f) << "invisible parts are not drawn";
    }
    // Frame 13 is at 0.65 s, past the timed return at 0.6 s.
    RunFrames(2, 0.05);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(pool().WaitingCount("Puff"), 2) << "the timed return gave it back";
}

TEST_F(EffectAnimationTest, EveryShowingStartsFromTheAuthoredLookNotTheLastFrame) {
    GameObject* first = pool().PullObject("Puff");
    ASSERT_NE(first, nullptr);
    // Tinting and a full run change colour, alpha, scale and height, so each later check depends
    // on a real reset.
    first->GetComponent<PooledEffect>()->Tint(Color::cyan());
    RunFrames(14, 0.05);
    ASSERT_FALSE(first->activeSelf());
    // The pool hands its two copies out in turn: the second, then the first again.
    ASSERT_NE(pool().PullObject("Puff"), first);
    GameObject* again = pool().PullObject("Puff");
    ASSERT_EQ(again, first);
    Look look = Parts(*again);
    EXPECT_EQ(look.renderer->material().color, kAuthored) << "tint and fade are not carried over";
    EXPECT_TRUE(look.renderer->enabled);
    // A showing begins at ScaleFrom times the resting scale, 0.5 * 2 = 1. Taking the last frame's
    // scale of 4 as the resting scale would give 2 here.
    EXPECT_NEAR(look.anim->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(look.anim->transform().localPosition().y, 0.0f, 1e-5f);
}

TEST_F(EffectAnimationTest, ATintMultipliesTheColoursOfTintableLayersOnly) {
    GameObject* o = pool().PullObject("Puff");
    Look look = Parts(*o);
    // Channel by channel: 1.0 * 0.5 = 0.5, 0.5 * 1.0 = 0.5 and 0.25 * 0 = 0. The tint's own alpha
    // of 0.1 must have no effect.
    o->GetComponent<PooledEffect>()->Tint(Color{0.5f, 1.0f, 0.0f, 0.1f});
    Color c = look.renderer->material().color;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, kAuthored.a) << "the tint leaves the alpha to the fade";
    EXPECT_FLOAT_EQ(look.label->color.r, 0.5f);

    GameObject* plain = pool().PullObject("Puff");
    Look plainLook = Parts(*plain);
    // The flag is cleared on this pulled copy before the tint, and the full authored colour must
    // then survive.
    plainLook.anim->Tintable = false;
    plain->GetComponent<PooledEffect>()->Tint(Color::red());
    EXPECT_EQ(plainLook.renderer->material().color, kAuthored);
}

TEST_F(EffectAnimationTest, UpgradeSelectionHoldsTheAnimationUnlessItContinuesInMenu) {
    // Elapsed counts from activation and includes the delay: four frames give 0.2 s although the
    // first 0.1 s is waiting. Giving the copy back at the end of a pass lets the next one begin
    // with a new activation.
    for (bool continues : {false, true}) {
        SCOPED_TRACE(continues);
        GameObject* o = pool().PullObject("Puff");
        ASSERT_NE(o, nullptr);
        Look look = Parts(*o);
        look.anim->ContinueInMenu = continues;
        ui().menuState = MenuState::UPGRADESELECT;
        RunFrames(4, 0.05);
        EXPECT_NEAR(look.anim->Elapsed(), continues ? 0.2f : 0.0f, 1e-4f);
        ui().menuState = MenuState::GAMEPLAY;
        pool().PoolObject(*o);
    }
}

TEST_F(EffectAnimationTest, SpawnPlacesTurnsAndSizesTheEffectAndYieldsNoneWhenThePoolIsEmpty) {
    PooledEffect* a = PooledEffect::Spawn("Puff", {3, 0, 4}, 2.0f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().position(), Vector3(3, 0, 4));
    EXPECT_EQ(a->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(a->transform().eulerAngles().y, PooledEffect::YawAt({3, 0, 4}), 1e-2f);
    PooledEffect* b = PooledEffect::Spawn("Puff", {3.5f, 0, 4});
    ASSERT_NE(b, nullptr);
    EXPECT_NE(PooledEffect::YawAt({3, 0, 4}), PooledEffect::YawAt({3.5f, 0, 4}))
        << "neighbours are turned differently";
    // A third spawn fails because a and b hold both copies, and an unknown name gives the same
    // null result, so callers have one case to handle.
    EXPECT_EQ(PooledEffect::Spawn("Puff", {}), nullptr) << "both copies are out";
    EXPECT_EQ(PooledEffect::Spawn("NoSuchEffect", {}), nullptr);
}

TEST(PooledEffectYaw, StaysWithinOneTurnForAnyPosition) {
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-1234.5f, 0, 98.25f}, Vector3{1e9f, 0, -1e9f},
                      Vector3{std::numeric_limits<float>::infinity(), 0, 0},
                      Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 1}}) {
        // Infinite and NaN positions must still give a usable angle. A NaN result would fail both
        // checks, because ordered comparisons with NaN are false.
        float yaw = PooledEffect::YawAt(p);
        EXPECT_GE(yaw, 0.0f) << p.x;
        EXPECT_LT(yaw, 360.0f) << p.x;
    }
}

}  // namespace
}  // namespace orvo::test
