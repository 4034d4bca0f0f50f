#include "authoring/screens/TitleScreen.h"

#include "Scripts/History/DailyRun.h"
#include "Scripts/Menu.h"
#include "Scripts/ToggleIfGameBeaten.h"
#include "Scripts/UIFunctionality.h"
#include "Scripts/WebGLDisclaimer.h"
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace orvo {

namespace {

Text& GameName(GameObject& screen, const ScreenTexts& t, float y) {
    const ScreenStyle& s = t.style;
    // The line box of the name's font size, with a little room.
    const Vector2 box{1600, s.titleSize * 1.3f};
    Text& shadow =
        WidgetFactory::Label(screen, "NameShadow", {box, {0.5f, 1}, {0.5f, 0.5f}, {6, y - 8}},
                             t.Text("gameName"), s.titleSize);
    shadow.color = {0, 0, 0, 0.55f};
    Text& name = WidgetFactory::Label(screen, "GameName", {box, {0.5f, 1}, {0.5f, 0.5f}, {0, y}},
                                      t.Text("gameName"), s.titleSize);
    name.color = s.accent;
    return name;
}

// Shown in the web player only (WebGLDisclaimer), hidden as authored elsewhere.
void Disclaimer(GameObject& screen, const ScreenTexts& t) {
    Image& notice = WidgetFactory::Panel(
        screen, "Disclaimer", ScreenLayout::Boxed(t, "titleDisclaimer", {0.5f, 1}, {0.5f, 0.5f}),
        t.style.panel, WidgetFactory::Rounded());
    ScreenLayout::Body(notice.gameObject(), "Text",
                       ScreenLayout::Boxed(t, "titleDisclaimerText", {0.5f, 0.5f}, {0.5f, 0.5f}),
                       t.Text("webDisclaimer"), t.style)
        .fontSize = t.style.bodySize * 0.8f;
    notice.gameObject().SetActive(false);
    screen.AddComponent<WebGLDisclaimer>().Disclaimer = Ref<GameObject>(notice.gameObject());
}

}  // namespace

void TitleScreen::Build(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("TitleCanvas");
    ScreenLayout::Backdrop(screen, s, true, false);
    GameName(screen, t, s.titleNameY);
    Text& tagline = ScreenLayout::Body(
        screen, "Tagline",
        ScreenLayout::Boxed(t, "titleTagline", {0.5f, 1}, {0.5f, 0.5f}, {0, s.titleTaglineY}),
        t.Text("tagline"), s);
    tagline.color = s.muted;

    // Authored hidden: the gate shows it once the game has been beaten.
    Image& badge = WidgetFactory::Panel(
        screen, "BeatenBadge",
        ScreenLayout::Boxed(t, "titleBadge", {0.5f, 1}, {0.5f, 0.5f}, s.badgePosition), s.gold,
        WidgetFactory::Rounded());
    Text& badgeText =
        WidgetFactory::Label(badge.gameObject(), "Text",
                             ScreenLayout::Boxed(t, "titleBadgeText", {0.5f, 0.5f}, {0.5f, 0.5f}),
                             t.Text("beatenBadge"), s.bodySize);
    badgeText.color = s.background;
    badge.gameObject().SetActive(false);
    screen.AddComponent<ToggleIfGameBeaten>().toggles.push_back(
        Ref<GameObject>(badge.gameObject()));

    UIFunctionality& actions = ScreenLayout::Actions(screen);
    // Back on the title: the next character selection starts an ordinary run.
    DailyRun::Disarm();
    // The buttons and their actions come from screens.json, checked when it was read.
    Button* first = nullptr;
    Button* last = nullptr;
    for (const MenuButton& e : t.titleMenu) {
        Button& b =
            ScreenLayout::ColumnButton(screen, e.name, e.row, s.titleButtonsTop, t.Text(e.text), s);
        ScreenLayout::Bind(b, actions, e.action, e.arg);
        if (!first) first = &b;
        last = &b;
    }
    if (first) {
        ScreenLayout::FirstSelection(*first);
        // Back on the title goes to the last button (Quit), which still needs a press.
        ScreenLayout::BackPath(screen, *last);
    }
    ScreenLayout::NavigationHint(screen, t);
    Disclaimer(screen, t);
}

void TitleScreen::BuildSplash(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("SplashCanvas");
    ScreenLayout::Backdrop(screen, s);
    GameName(screen, t, -420);
    Menu& menu = screen.AddComponent<Menu>();
    Button& start =
        ScreenLayout::ColumnButton(screen, "StartButton", 0, -160, t.Text("bootPrompt"), s);
    ScreenLayout::Bind(start, menu, &Menu::OnPlayButton);
    ScreenLayout::FirstSelection(start);
    ScreenLayout::BackPath(screen, start);
    Disclaimer(screen, t);
}

}  // namespace orvo
