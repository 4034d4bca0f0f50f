#include <gtest/gtest.h>

#include "platform/backends/desktop/DesktopTest.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace orvo {
namespace {

// A canvas over a black screen; at 640 x 360 one canvas unit is a third of a pixel.
class WidgetDrawingTest : public test::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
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
    // A widget of 600 x 200 canvas units (200 x 67 pixels) at a canvas offset from the centre.
    GameObject& WidgetAt(const char* name, Vector2 position, Vector2 size = {600, 200}) {
        GameObject& o = CreateGameObject(name, &canvas->transform());
        o.AddComponent<RectTransform>(size);
        o.transform().SetLocalPosition({position.x, position.y, 0});
        return o;
    }
    // A level-up card's dark face, with the default state colours.
    Button& CardAt(const char* name, Vector2 position) {
        GameObject& o = WidgetAt(name, position);
        o.AddComponent<Image>(Color(0.16f, 0.2f, 0.3f, 1.0f));
        return o.AddComponent<Button>();
    }
    // Mean of r + g + b over a box of pixels centred at a canvas offset.
    double Brightness(Vector2 position, int halfWidth, int halfHeight) const {
        int cx = kWidth / 2 + static_cast<int>(position.x / 3.0f);
        int cy = kHeight / 2 + static_cast<int>(position.y / 3.0f);
        double sum = 0.0;
        int n = 0;
        for (int y = cy - halfHeight; y < cy + halfHeight; ++y) {
            for (int x = cx - halfWidth; x < cx + halfWidth; ++x, ++n) {
                Pixel p = At(x, y);
                sum += p.r + p.g + p.b;
            }
        }
        return sum / n;
    }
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
    bar.transform().SetLocalScale({0.5f, 1, 1});
    bar.AddComponent<Image>(Color::red());
    DrawFrame();
    EXPECT_TRUE(Red(At(125, 180)));
    EXPECT_TRUE(Red(At(315, 180)));
    EXPECT_FALSE(Red(At(325, 180)));
    EXPECT_FALSE(Red(At(115, 180)));
}

TEST_F(WidgetDrawingTest, AFloatingLabelIsDrawnWhereItsObjectIs) {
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

// The selection must stand out on a dark face at a glance, not by a few per cent.
TEST_F(WidgetDrawingTest, TheSelectedWidgetIsClearlyBrighterAndFramed) {
    CreateGameObject("EventSystem").AddComponent<EventSystem>();
    Button& chosen = CardAt("Chosen", {-500, 200});
    CardAt("Other", {500, 200});
    GameObject& sliderObject = WidgetAt("Volume", {-500, -250}, {600, 60});
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.SetValueWithoutNotify(0.5f);
    GameObject& otherSlider = WidgetAt("Other volume", {500, -250}, {600, 60});
    otherSlider.AddComponent<Slider>().SetValueWithoutNotify(0.5f);
    chosen.Select();
    DrawFrame();
    double selected = Brightness({-500, 200}, 95, 30);
    double plain = Brightness({500, 200}, 95, 30);
    EXPECT_GT(selected, plain * 1.5) << "selected " << selected << ", plain " << plain;

    slider.Select();
    DrawFrame();
    // The frame round the slider lies above and below its track, where a plain slider has none.
    double selectedRim =
        Brightness({-500, -250 + 27}, 90, 1) + Brightness({-500, -250 - 27}, 90, 1);
    double plainRim = Brightness({500, -250 + 27}, 90, 1) + Brightness({500, -250 - 27}, 90, 1);
    EXPECT_GT(selectedRim, plainRim + 150.0) << "a selected slider is marked";
}

TEST_F(WidgetDrawingTest, TheLabelOfAButtonThatCannotBeUsedIsGreyed) {
    auto labelled = [&](const char* name, Vector2 position) -> Button& {
        GameObject& o = WidgetAt(name, position);
        Button& b = o.AddComponent<Button>();
        GameObject& label = CreateGameObject("Label", &o.transform());
        label.AddComponent<RectTransform>(Vector2{600, 200});
        label.AddComponent<Text>("SELECT").fontSize = 120.0f;
        return b;
    };
    labelled("Open", {-500, 0});
    labelled("Locked", {500, 0}).interactable = false;
    DrawFrame();
    double open = Brightness({-500, 0}, 95, 30);
    double locked = Brightness({500, 0}, 95, 30);
    EXPECT_LT(locked, open * 0.6) << "open " << open << ", locked " << locked;
}

}  // namespace
}  // namespace orvo
