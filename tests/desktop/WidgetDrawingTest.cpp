/*
 * Draws labels and a bar and checks the result by counting or probing pixels. Setup makes a camera
 * with a black background and a canvas; a test then adds its widgets, calls DrawFrame, and reads
 * that frame back with Count over a pixel box or At for a single point. The boxes follow from the
 * canvas scale, so a change of window size or scale moves the expected numbers.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopTest.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace orvo {
namespace {

// A canvas over a black screen; at 640 x 360 one canvas unit is a third of a pixel.
class WidgetDrawingTest : public test::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it creates objects.
        if (IsSkipped()) return;
        GameObject& cam = CreateGameObject("Main Camera");
        cam.AddComponent<Camera>().backgroundColor = Color::black();
        canvas = &CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    Text& LabelAt(const char* text, Vector2 position) {
        GameObject& o = CreateGameObject("Label", &canvas->transform());
        o.AddComponent<RectTransform>(Vector2{1200, 200});
        o.transform().SetLocalPosition({position.x, position.y, 0});
        auto& label = o.AddComponent<Text>(text);
        label.fontSize = 120.0f;
        return label;
    }
    // White text passes because all three channels are high. Red demands low green and blue, so no
    // pixel can count as both.
    static bool Bright(Pixel p) { return p.r > 128 && p.g > 128 && p.b > 128; }
    static bool Red(Pixel p) { return p.r > 128 && p.g < 80 && p.b < 80; }
    GameObject* canvas = nullptr;
};

TEST_F(WidgetDrawingTest, ALabelsTextIsDrawnInsideItsRect) {
    LabelAt("HELLO", {0, 0});  // the canvas centre, 400 x 67 pixels
    DrawFrame();
    int inside = Count(120, 147, 520, 213, Bright);
    EXPECT_GT(inside, 400);
    EXPECT_EQ(Count(0, 0, 640, 140, Bright), 0);
    EXPECT_EQ(Count(0, 220, 640, 360, Bright), 0);
}

TEST_F(WidgetDrawingTest, ColourMarkupColoursItsStretchOnly) {
    LabelAt("<color=red>MM</color>MM", {0, 0});
    DrawFrame();
    EXPECT_GT(Count(0, 0, 320, 360, Red), 100);  // red on the left half
    EXPECT_EQ(Count(330, 0, 640, 360, Red), 0);
    EXPECT_GT(Count(320, 0, 640, 360, Bright), 100);  // white on the right half
    EXPECT_LT(Count(0, 0, 300, 360, Bright), 20);
}

TEST_F(WidgetDrawingTest, ABarScaledAlongXKeepsItsLeftEdge) {
    GameObject& bar = CreateGameObject("Bar", &canvas->transform());
    auto& rect = bar.AddComponent<RectTransform>(Vector2{1200, 60});
    rect.pivot = {0.0f, 0.5f};
    bar.transform().SetLocalPosition({-600, 0, 0});  // 120 .. 520 pixels across at full size
    // The pivot is on the left edge, so scaling shrinks the bar towards it: 400 pixels become 200,
    // from 120 to 320. The probes sit 5 pixels to either side of both ends.
    bar.transform().SetLocalScale({0.5f, 1, 1});
    bar.AddComponent<Image>(Color::red());
    DrawFrame();
    EXPECT_TRUE(Red(At(125, 180)));
    EXPECT_TRUE(Red(At(315, 180)));
    EXPECT_FALSE(Red(At(325, 180)));
    EXPECT_FALSE(Red(At(115, 180)));
}

TEST_F(WidgetDrawingTest, AFloatingLabelIsDrawnWhereItsObjectIs) {
    // This label has no canvas parent, so its place on screen has to come from the camera's view
    // of its world position.
    GameObject& number = CreateGameObject("Damage number");
    number.transform().SetPosition({1.5f, 0.0f, 5.0f});  // right of centre
    number.AddComponent<Text>("88").fontSize = 60.0f;
    DrawFrame();
    EXPECT_GT(Count(330, 140, 640, 220, Bright), 50);
    EXPECT_EQ(Count(0, 0, 320, 360, Bright), 0);

    number.transform().SetPosition({0.0f, 0.0f, -5.0f});  // behind the camera: not drawn
    DrawFrame();
    EXPECT_EQ(Count(0, 0, 640, 360, Bright), 0);
}

}  // namespace
}  // namespace orvo
