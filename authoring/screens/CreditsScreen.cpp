/*
 * Lays out two menu canvases from the loaded texts and style. The credits page hangs a heading,
 * the game's name and the credit lines from the top edge, a running offset carrying each line
 * below the last, and ends with a button back to the title. The options backdrop has no controls
 * of its own: it only fills a band with the game's name.
 */
#include "authoring/screens/CreditsScreen.h"

#include "Scripts/UIFunctionality.h"
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace orvo {

void CreditsScreen::Build(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("CreditsCanvas");
    ScreenLayout::Backdrop(screen, s);
    ScreenLayout::Heading(screen, t.Text("creditsHeading"), s);
    Text& name = WidgetFactory::Label(
        screen, "GameName", ScreenLayout::Boxed(t, "creditsName", {0.5f, 1}, {0.5f, 0.5f}),
        t.Text("gameName"), s.titleSize * 0.55f);
    name.color = s.accent;
    // Distance from the top edge, negative downwards. An entry with a role uses 38 + 60 units and
    // one without uses 60: the first role sits at -360, its name at -398, and the next entry
    // starts at -458.
    float y = -360.0f;
    for (const CreditLine& line : t.credits) {
        if (!line.role.empty()) {
            Text& role = ScreenLayout::Body(
                screen, "Role",
                ScreenLayout::Boxed(t, "creditRole", {0.5f, 1}, {0.5f, 0.5f}, {0, y}), line.role,
                s);
            role.color = s.muted;
            role.fontSize = s.bodySize * 0.75f;
            y -= 38.0f;
        }
        ScreenLayout::Body(screen, "Name",
                           ScreenLayout::Boxed(t, "creditName", {0.5f, 1}, {0.5f, 0.5f}, {0, y}),
                           line.name, s);
        y -= 60.0f;
    }
    Button& back = ScreenLayout::MakeButton(
        screen, "BackButton", {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {0, 60}}, t.Text("back"), s);
    ScreenLayout::Bind(back, ScreenLayout::Actions(screen), &UIFunctionality::GoToTitle);
    ScreenLayout::BackPath(screen, back);
    ScreenLayout::FirstSelection(back);
}

void CreditsScreen::BuildOptionsBackdrop(const ScreenTexts& t) {
    // The game's name in a band low enough to stay clear of the title the options panel over it
    // brings.
    const float band = t.style.optionsBandHeight;
    GameObject& screen = ScreenLayout::Screen("OptionsCanvas");
    ScreenLayout::Backdrop(screen, t.style, true, true, band);
    // As tall as the band and centred half a band below the top edge, so the label covers it
    // exactly: with a band of 200 its centre is at -100 and it spans 0 to -200.
    Text& name = WidgetFactory::Label(screen, "GameName",
                                      {{1200, band}, {0.5f, 1}, {0.5f, 0.5f}, {0, -band * 0.5f}},
                                      t.Text("gameName"), t.style.headingSize);
    name.color = t.style.accent;
    ScreenLayout::NavigationHint(screen, t);
}

}  // namespace orvo
