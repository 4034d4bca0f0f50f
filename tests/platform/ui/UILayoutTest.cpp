/*
 * Checks where widgets land on the canvas by comparing the rect that UILayout::FrameOf reports
 * with one worked out by hand. The fixture sets a 1920 x 1080 window, where the canvas scale is 1,
 * and creates the canvas that tests parent their widgets to. Rects are x, y, width and height,
 * measured from the bottom-left corner with y growing upward. Nested widgets take their parent's
 * rect as the area to anchor in and also inherit its scale.
 */
#include "platform/ui/UILayout.h"

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

class UILayoutTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::NotifyResized(1920, 1080);
        canvas = &CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    GameObject& Widget(GameObject& parent, Vector2 size, Vector2 anchor, Vector2 pivot,
                       Vector3 position, Vector3 scale = {1, 1, 1}) {
        GameObject& o = CreateGameObject("Widget", &parent.transform());
        auto& rt = o.AddComponent<RectTransform>(size);
        rt.anchor = anchor;
        rt.pivot = pivot;
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalScale(scale);
        return o;
    }
    static CanvasRect RectOf(const GameObject& o) {
        UILayout::Frame f;
        // This has to be EXPECT_TRUE: a fatal ASSERT_TRUE returns without a value, which does not
        // compile in a function that returns a rect.
        EXPECT_TRUE(UILayout::FrameOf(o, f));
        return f.rect;
    }
    GameObject* canvas = nullptr;
};

TEST_F(UILayoutTest, TheCanvasScalesWithTheWindow) {
    struct Case {
        int width, height;
        float scale;
        Vector2 canvasSize;
    };
    // The expected scale is the smaller of width / 1920 and height / 1080, and the canvas size is
    // the window divided by it. For 1280 x 960 the ratios are 0.667 and 0.889, so the canvas is
    // 1920 wide and 960 / 0.667 = 1440 high.
    const Case cases[] = {
        {1920, 1080, 1.0f, {1920, 1080}},
        {1280, 720, 2.0f / 3.0f, {1920, 1080}},
        {3840, 2160, 2.0f, {1920, 1080}},
        {1280, 960, 2.0f / 3.0f, {1920, 1440}},  // 4:3 shows more height
        {2560, 1080, 1.0f, {2560, 1080}},        // ultra-wide shows more at the sides
        {960, 1280, 0.5f, {1920, 2560}},         // an upright window: all the width, more height
    };
    for (const auto& c : cases) {
        Screen::NotifyResized(c.width, c.height);
        EXPECT_NEAR(UILayout::CanvasScale(), c.scale, 1e-5f) << c.width;
        EXPECT_NEAR(UILayout::CanvasSize().x, c.canvasSize.x, 0.05f) << c.width;
        EXPECT_NEAR(UILayout::CanvasSize().y, c.canvasSize.y, 0.05f) << c.width;
    }
    // The loop leaves an upright window behind, so the size is set again before converting a
    // point. At scale 2/3 the window centre 640, 360 becomes 960, 540.
    Screen::NotifyResized(1280, 720);
    Vector2 p = UILayout::ScreenToCanvas({640.0f, 360.0f});
    EXPECT_NEAR(p.x, 960.0f, 1e-3f);
    EXPECT_NEAR(p.y, 540.0f, 1e-3f);
}

TEST_F(UILayoutTest, AnchorsPivotsAndPositionsPlaceTheRect) {
    struct Case {
        const char* what;
        Vector2 anchor, pivot;
        Vector3 position;
        CanvasRect expected;
    };
    // The anchor picks a point of the parent, the position moves it, and the pivot says which
    // point of the widget lies there. Top-left: 0, 1080 moved by 20, -30 gives 20, 1050 for the
    // widget's top-left corner, so its bottom is at 1050 - 100 = 950.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0}, {860, 490, 200, 100}},
        {"top-left corner", {0, 1}, {0, 1}, {20, -30, 0}, {20, 950, 200, 100}},
        {"bottom-right corner", {1, 0}, {1, 0}, {0, 0, 0}, {1720, 0, 200, 100}},
        {"moved from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50, 0}, {960, 440, 200, 100}},
    };
    for (const auto& c : cases) {
        GameObject& w = Widget(*canvas, {200, 100}, c.anchor, c.pivot, c.position);
        EXPECT_EQ(RectOf(w), c.expected) << c.what;
    }
}

TEST_F(UILayoutTest, ABarScaledAlongXGrowsFromItsLeftEdge) {
    // The pivot lies on the left edge at 960 - 200 = 760. Scaling works about the pivot, so x
    // stays at 760 while the width shrinks from 400 to 100.
    GameObject& bar = Widget(*canvas, {400, 20}, {0.5f, 0.5f}, {0.0f, 0.5f}, {-200, 0, 0});
    EXPECT_EQ(RectOf(bar), (CanvasRect{760, 530, 400, 20}));
    bar.transform().SetLocalScale({0.25f, 1, 1});
    EXPECT_EQ(RectOf(bar), (CanvasRect{760, 530, 100, 20}));
    bar.transform().SetLocalScale({0.0f, 1, 1});
    EXPECT_EQ(RectOf(bar).width, 0.0f);
}

TEST_F(UILayoutTest, ChildrenFollowTheirParentsRectAndScale) {
    GameObject& panel =
        Widget(*canvas, {800, 600}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0}, {0.5f, 0.5f, 1});
    // Panel: 400 x 300 on screen, centred.
    GameObject& child = Widget(panel, {100, 100}, {0, 1}, {0, 1}, {40, -40, 0});
    // The panel spans 760 to 1160 and 390 to 690. The offset 40, -40 is halved to 20, -20, which
    // puts the child's top-left corner at 780, 670; its halved height of 50 gives y = 620.
    EXPECT_EQ(RectOf(child), (CanvasRect{780, 620, 50, 50}));

    GameObject& fill = CreateGameObject("Fill", &panel.transform());
    fill.AddComponent<RectTransform>().stretch = true;
    EXPECT_EQ(RectOf(fill), (CanvasRect{760, 390, 400, 300}));

    // Insets in the panel's units (halved on screen); a band keeps its height.
    struct Inset {
        const char* what;
        bool widthOnly;
        Vector2 pivot, insetMin, insetMax;
        CanvasRect expected;
    };
    // insetMin cuts from the left and bottom, insetMax from the right and top. In the first row x
    // is 760 + 20 and the width 400 - 20 - 20 = 360. The third row shows that the pivot does not
    // shift a fully stretched rect. The band hangs from the panel's top edge: 690 - 50 = 640.
    const Inset insets[] = {
        {"inset all round", false, {0.5f, 0.5f}, {40, 20}, {40, 20}, {780, 400, 360, 280}},
        {"more at the top", false, {0.5f, 0.5f}, {0, 0}, {0, 100}, {760, 390, 400, 250}},
        {"pivot at a corner", false, {0, 1}, {20, 0}, {0, 60}, {770, 390, 390, 270}},
        {"a band across", true, {0.5f, 1}, {10, 0}, {10, 0}, {765, 640, 390, 50}},
    };
    for (const Inset& c : insets) {
        GameObject& o = CreateGameObject(c.what, &panel.transform());
        RectTransform& rt = o.AddComponent<RectTransform>(Vector2{100, 100});
        rt.stretch = !c.widthOnly;
        rt.stretchWidth = c.widthOnly;
        rt.anchor = {0.5f, 1};
        rt.pivot = c.pivot;
        rt.insetMin = c.insetMin;
        rt.insetMax = c.insetMax;
        EXPECT_EQ(RectOf(o), c.expected) << c.what;
    }

    GameObject& outside = CreateGameObject("World label");
    UILayout::Frame f;
    EXPECT_FALSE(UILayout::FrameOf(outside, f));
}

}  // namespace
}  // namespace orvo
