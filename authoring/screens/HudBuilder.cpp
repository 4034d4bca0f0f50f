/*
 * Reads the HUD's layout from content and builds the canvas of a run from it. Read starts from the
 * layout's default values and replaces them with what the content gives, within limits that partly
 * depend on values read earlier. Build creates the canvas inactive, adds the bars, the level, the
 * upgrade menu, the upgrade row, the tip, the controls line and the map, and hands their widgets
 * to the components that drive them. PlayerBars holds the references to the bars, the level and
 * the menu. The canvas is switched on only once everything is connected.
 */
#include "authoring/screens/HudBuilder.h"
#include "Scripts/UI/InterfaceScaleFit.h"

#include "Scripts/Player/PlayerBars.h"
#include "Scripts/PlayerUpgradeBar.h"
#include "Scripts/UI/ControlsHint.h"
#include "Scripts/UI/HealthNumber.h"
#include "Scripts/UI/RoomMap.h"
#include "Scripts/UI/UpgradeButton.h"
#include "Scripts/UI/UpgradeButtonTextUpdater.h"
#include "Scripts/UI/UpgradeHoverTip.h"
#include "Scripts/UI/UpgradeUIElement.h"
#include "authoring/screens/WidgetFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace orvo {

namespace {

constexpr Color kFrame{0.04f, 0.05f, 0.07f, 0.85f};

// A framed bar whose fill grows from its left edge.
GameObject& Bar(GameObject& parent, const char* name, const Placement& at, Color fill) {
    // The frame is 8 units larger than the bar both ways and takes the requested position; the
    // fill sits 4 units in from its left edge, leaving an even border of 4. A 300 by 30 bar gets a
    // 308 by 38 frame.
    Image& frame =
        WidgetFactory::Panel(parent, std::string(name) + "Frame",
                             {{at.size.x + 8, at.size.y + 8}, at.anchor, at.pivot, at.position},
                             kFrame, WidgetFactory::Rounded());
    // Anchor and pivot are both at the middle of the left side, so narrowing the fill keeps its
    // left end in place. The caller receives this fill, and reaches the frame as its parent.
    GameObject& bar =
        WidgetFactory::Widget(frame.gameObject(), name, {at.size, {0, 0.5f}, {0, 0.5f}, {4, 0}});
    bar.AddComponent<Image>(fill);
    return bar;
}

UpgradeButton& ChoiceButton(GameObject& menu, int index, const HudLayout& l) {
    // Index 1 is the middle card: with a spacing of 400 the indices 0, 1 and 2 land at x = -400, 0
    // and 400. The -40 lowers the row to leave room for the menu's title.
    GameObject& b = WidgetFactory::Widget(menu, "Choice",
                                          {l.buttonSize,
                                           {0.5f, 0.5f},
                                           {0.5f, 0.5f},
                                           {l.buttonSpacing * static_cast<float>(index - 1), -40}});
    b.AddComponent<Image>(l.buttonColor, WidgetFactory::Rounded());
    Button& button = b.AddComponent<Button>();
    UpgradeButton& choice = b.AddComponent<UpgradeButton>();
    button.onClick.AddBinding(choice, &UpgradeButton::OnUpgradeSelected);
    choice.thisButton = Ref<Button>(button);
    // Icon, name, then the description down to the card's foot: the catalogue's longest
    // descriptions take seven lines at this width.
    constexpr float kFoot = 16.0f;
    Image& icon = WidgetFactory::Panel(
        b, "Icon", {{l.cardIcon, l.cardIcon}, {0.5f, 1}, {0.5f, 1}, {0, -24}}, Color::white());
    // Lets the pointer through to the card's own image, so that the icon does not cover part of
    // the button.
    icon.raycastTarget = false;
    choice.Icon = Ref<Image>(icon);

    GameObject& texts = WidgetFactory::Stretched(b, "Texts");
    UpgradeButtonTextUpdater& updater = texts.AddComponent<UpgradeButtonTextUpdater>();
    Text& name = WidgetFactory::Label(
        texts, "Name", {{l.buttonSize.x - 40, 60}, {0.5f, 1}, {0.5f, 1}, {0, -l.cardNameTop}}, "",
        l.nameSize);
    name.color = l.nameColor;
    // The box runs from cardDescriptionTop to 16 units above the card's foot: on a card 420 high
    // with a top of 180 it is 224 high. Read keeps the top at least 40 above the foot, so at least
    // 24 units remain.
    Text& desc =
        WidgetFactory::Label(texts, "Description",
                             {{l.buttonSize.x - 50, l.buttonSize.y - l.cardDescriptionTop - kFoot},
                              {0.5f, 1},
                              {0.5f, 1},
                              {0, -l.cardDescriptionTop}},
                             "", l.nameSize * 0.68f);
    // Short descriptions start right under the name instead of floating in the middle of the box.
    desc.verticalAlignment = VerticalAlignment::Top;
    updater.UpgradeName = Ref<Text>(name);
    updater.UpgradeDesc = Ref<Text>(desc);
    choice.Updater = Ref<UpgradeButtonTextUpdater>(updater);
    return choice;
}

const Template& UpgradeElementTemplate(const HudLayout& l) {
    // Size and colour are copied for the lambda below, which the library keeps and runs later, so
    // it must not refer to the layout.
    float size = l.elementSize;
    Color color = l.elementColor;
    Template t;
    t.name = "UpgradeElement";
    t.build = [size, color](GameObject& o) {
        // Sizes here are in the row's local units, which its scale enlarges: an element of 0.5 in
        // a row scaled by 100 shows 50 units wide. Text and icon are fractions of the size for the
        // same reason.
        o.AddComponent<RectTransform>(Vector2{size, size});
        o.AddComponent<Image>(color, WidgetFactory::Rounded());
        UpgradeUIElement& e = o.AddComponent<UpgradeUIElement>();
        Image& icon = WidgetFactory::Panel(
            o, "Icon", {{size * 0.8f, size * 0.8f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}},
            Color::white());
        e.UpgradeIcon = Ref<Image>(icon);
        // A badge on the icon's corner, inside the element.
        Text& amount =
            WidgetFactory::Label(o, "Amount", {{size * 0.5f, size * 0.46f}, {1, 0}, {1, 0}, {0, 0}},
                                 "1", size * 0.38f, TextAlignment::Right);
        amount.outline = true;
        e.UpgradeAmount = Ref<Text>(amount);
    };
    // The template is moved into the library, and the reference returned is the library's, not one
    // to the local variable; the upgrade row is given its address.
    return TemplateLibrary::Register(std::move(t));
}

// The name and stacks of the owned upgrade under the pointer, just above the row.
void HoverTip(GameObject& canvas, PlayerUpgradeBar& row, const HudLayout& l) {
    // The row's position is its centre, so half an element's scaled height leads to its top. With
    // y = 80, elements of 0.5 and a scale of 100, the top is at 105 and the tip's lower edge at
    // 115.
    const float rowTop = l.upgradeBarPosition.y + l.elementSize * l.upgradeBarScale * 0.5f;
    Image& tip = WidgetFactory::Panel(canvas, "UpgradeTip",
                                      {l.tipSize, {0.5f, 0}, {0.5f, 0}, {0, rowTop + 10}},
                                      l.menuColor, WidgetFactory::Rounded());
    tip.raycastTarget = false;
    Text& text = WidgetFactory::Label(
        tip.gameObject(), "Text",
        {{l.tipSize.x - 20, l.tipSize.y - 4}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}}, "", l.tipTextSize);
    text.color = l.nameColor;
    // Sits on the canvas rather than on the tip, since the tip's object is switched off below and
    // has to be shown from outside.
    UpgradeHoverTip& hover = canvas.AddComponent<UpgradeHoverTip>();
    hover.Bar = Ref<PlayerUpgradeBar>(row);
    hover.Tip = Ref<GameObject>(tip.gameObject());
    hover.TipText = Ref<Text>(text);
    tip.gameObject().SetActive(false);
}

// The first run's line on the controls, above the tip's place.
void ControlsLine(GameObject& canvas, const HudLayout& l) {
    const float rowTop = l.upgradeBarPosition.y + l.elementSize * l.upgradeBarScale * 0.5f;
    // Starts 110 above the row while the tip starts 10 above it, so a tip up to 100 high ends
    // below this line.
    Text& text = WidgetFactory::Label(
        canvas, "ControlsHint",
        {{1500, l.hintTextSize * 1.6f}, {0.5f, 0}, {0.5f, 0}, {0, rowTop + 110}}, "",
        l.hintTextSize);
    text.outline = true;
    ControlsHint& hint = canvas.AddComponent<ControlsHint>();
    hint.Label = Ref<Text>(text);
    hint.KeyboardText = l.hintKeyboard;
    hint.GamepadText = l.hintGamepad;
    hint.Seconds = l.hintSeconds;
    text.gameObject().SetActive(false);
}

// The optional map of the rooms seen, in the lower right corner.
void Map(GameObject& canvas, const HudLayout& l) {
    Image& frame =
        WidgetFactory::Panel(canvas, "RoomMap", {l.mapSize, {1, 0}, {1, 0}, l.mapPosition},
                             l.menuColor, WidgetFactory::Rounded());
    frame.raycastTarget = false;
    // Inset by 8 units on each side, so that room tiles placed in this area stay off the frame's
    // rounded border.
    GameObject& tiles = WidgetFactory::Widget(
        frame.gameObject(), "Rooms",
        {{l.mapSize.x - 16, l.mapSize.y - 16}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}});
    RoomMap& map = canvas.AddComponent<RoomMap>();
    // Panel is the inner area and Frame the whole box around it. The component is on the canvas,
    // outside the frame that starts hidden.
    map.Panel = Ref<GameObject>(tiles);
    frame.gameObject().SetActive(false);
    map.Frame = Ref<GameObject>(frame.gameObject());
}

}  // namespace

HudLayout HudBuilder::Read(const ContentNode& hud) {
    // A new key must be added to this list as well as read below; the nested objects keep lists of
    // their own.
    hud.ExpectOnly({"healthBar", "healthColor", "expBar", "expBarY", "healthTextSize", "expColor",
                    "levelSize", "levelCaption", "menu", "upgradeBar", "controlsHint", "map",
                    "upgradeTip"});
    HudLayout l;
    l.healthBar = hud.Vector2Value("healthBar", l.healthBar);
    l.healthColor = hud.ColorValue("healthColor", l.healthColor);
    l.expBar = hud.Vector2Value("expBar", l.expBar);
    l.expColor = hud.ColorValue("expColor", l.expColor);
    l.expBarY = hud.Float("expBarY", l.expBarY, -500.0f, 0.0f);
    // The upper limit is the bar height read just above, so the number cannot be set larger than
    // its bar. Moving this line before healthBar would check it against the default height
    // instead.
    l.healthTextSize = hud.Float("healthTextSize", l.healthTextSize, 4.0f, l.healthBar.y);
    l.levelSize = hud.Float("levelSize", l.levelSize, 4.0f, 200.0f);
    l.levelCaption = hud.String("levelCaption");
    ContentNode m = hud.Object("menu");
    m.ExpectOnly({"size", "color", "title", "titleSize", "buttonSize", "buttonSpacing",
                  "buttonColor", "nameSize", "nameColor", "cardIcon", "cardNameTop",
                  "cardDescriptionTop"});
    l.menuSize = m.Vector2Value("size", l.menuSize);
    l.menuColor = m.ColorValue("color", l.menuColor);
    l.menuTitle = m.String("title", l.menuTitle);
    l.menuTitleSize = m.Float("titleSize", l.menuTitleSize, 4.0f, 300.0f);
    l.buttonSize = m.Vector2Value("buttonSize", l.buttonSize);
    l.buttonSpacing = m.Float("buttonSpacing", l.buttonSpacing, 0.0f);
    l.buttonColor = m.ColorValue("buttonColor", l.buttonColor);
    l.nameSize = m.Float("nameSize", l.nameSize, 4.0f, 200.0f);
    l.nameColor = m.ColorValue("nameColor", l.nameColor);
    // The card limits use the buttonSize already read, and the description's lower limit is the
    // name's top. On a card 420 high with cardNameTop at 150, cardDescriptionTop may lie between
    // 150 and 380.
    l.cardIcon = m.Float("cardIcon", l.cardIcon, 8.0f, l.buttonSize.y);
    l.cardNameTop = m.Float("cardNameTop", l.cardNameTop, 0.0f, l.buttonSize.y);
    l.cardDescriptionTop =
        m.Float("cardDescriptionTop", l.cardDescriptionTop, l.cardNameTop, l.buttonSize.y - 40.0f);
    ContentNode row = hud.Object("upgradeBar");
    row.ExpectOnly({"position", "scale", "elementSize", "elementColor"});
    l.upgradeBarPosition = row.Vector2Value("position", l.upgradeBarPosition);
    l.upgradeBarScale = row.Float("scale", l.upgradeBarScale, 1.0f, 1000.0f);
    l.elementSize = row.Float("elementSize", l.elementSize, 0.05f, 2.0f);
    l.elementColor = row.ColorValue("elementColor", l.elementColor);
    ContentNode map = hud.Object("map", true);
    map.ExpectOnly({"size", "position"});
    l.mapSize = map.Vector2Value("size", l.mapSize);
    // Checked by hand because the limits apply to each side of a vector; the end values themselves
    // are accepted.
    if (l.mapSize.x < 40 || l.mapSize.y < 40 || l.mapSize.x > 800 || l.mapSize.y > 800)
        map.Fail("size", "must be between [40, 40] and [800, 800]");
    l.mapPosition = map.Vector2Value("position", l.mapPosition);
    ContentNode hint = hud.Object("controlsHint", true);
    hint.ExpectOnly({"keyboard", "gamepad", "seconds", "textSize"});
    l.hintKeyboard = hint.String("keyboard", l.hintKeyboard);
    l.hintGamepad = hint.String("gamepad", l.hintGamepad);
    l.hintSeconds = hint.Float("seconds", l.hintSeconds, 0.0f, 600.0f);
    l.hintTextSize = hint.Float("textSize", l.hintTextSize, 8.0f, 100.0f);
    ContentNode tip = hud.Object("upgradeTip", true);
    tip.ExpectOnly({"size", "textSize"});
    l.tipSize = tip.Vector2Value("size", l.tipSize);
    if (l.tipSize.x < 100 || l.tipSize.y < 30 || l.tipSize.x > 1800 || l.tipSize.y > 300)
        tip.Fail("size", "must be between [100, 30] and [1800, 300]");
    // Limited by the tip's height, so the size has to be read and checked first.
    l.tipTextSize = tip.Float("textSize", l.tipTextSize, 8.0f, l.tipSize.y);
    return l;
}

void HudBuilder::Build(const HudLayout& l) {
    GameObject& canvas = WidgetFactory::Canvas("HUD", 0);
    canvas.SetActive(false);  // completed before its components are created
    PlayerBars& bars = canvas.AddComponent<PlayerBars>();
    canvas.AddComponent<InterfaceScaleFit>();

    GameObject& health =
        Bar(canvas, "HealthBar", {l.healthBar, {0, 0}, {0, 0.5f}, {40, 60}}, l.healthColor);
    // PlayerBars gets the fill, the part that changes with the health, and not its frame.
    bars.HealthBar = Ref<GameObject>(health);
    // The number sits on the frame, not on the fill, which shrinks with the health.
    GameObject& healthFrame = health.transform().parent()->gameObject();
    Text& healthText =
        WidgetFactory::Label(healthFrame, "HealthText",
                             {l.healthBar, {0.5f, 0.5f}, {0.5f, 0.5f}, {}}, "", l.healthTextSize);
    healthText.outline = true;
    canvas.AddComponent<HealthNumber>().Label = Ref<Text>(healthText);
    bars.EXPBar = Ref<GameObject>(
        Bar(canvas, "EXPBar", {l.expBar, {0.5f, 1}, {0.5f, 1}, {0, l.expBarY}}, l.expColor));
    // The level under the bar's left end: "LV" and the number.
    const float left = -l.expBar.x / 2.0f;
    const float under = l.expBarY - l.expBar.y - 16.0f;
    WidgetFactory::Label(canvas, "LevelCaption", {{60, 44}, {0.5f, 1}, {0, 1}, {left, under - 4}},
                         l.levelCaption, l.levelSize * 0.6f, TextAlignment::Left);
    // Starts 60 units to the right, the width of the caption's box, so the two stand side by side.
    Text& level =
        WidgetFactory::Label(canvas, "Level", {{140, 52}, {0.5f, 1}, {0, 1}, {left + 60, under}},
                             "1", l.levelSize, TextAlignment::Left);
    level.outline = true;
    bars.Level = Ref<Text>(level);

    Image& menu =
        WidgetFactory::Panel(canvas, "UpgradeMenu", {l.menuSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {}},
                             l.menuColor, WidgetFactory::Rounded());
    WidgetFactory::Label(menu.gameObject(), "Title",
                         {{l.menuSize.x, 80}, {0.5f, 1}, {0.5f, 1}, {0, -14}}, l.menuTitle,
                         l.menuTitleSize);
    // The index both fills the slot in PlayerBars and sets the card's place from left to right.
    for (int i = 0; i < 3; ++i)
        bars.UpgradeButtons[i] = Ref<UpgradeButton>(ChoiceButton(menu.gameObject(), i, l));
    // Hidden until a choice is offered; PlayerBars keeps the reference through which it can be
    // shown.
    menu.gameObject().SetActive(false);
    bars.UpgradeMenu = Ref<GameObject>(menu.gameObject());

    // A one-unit box scaled up, so that the elements inside can be sized in small units; the
    // centred pivot is what the row-top sums of the tip and the controls line rely on.
    GameObject& row = WidgetFactory::Widget(
        canvas, "UpgradeBar", {{1, 1}, {0.5f, 0}, {0.5f, 0.5f}, l.upgradeBarPosition});
    row.transform().SetLocalScale({l.upgradeBarScale, l.upgradeBarScale, 1.0f});
    PlayerUpgradeBar& upgradeBar = row.AddComponent<PlayerUpgradeBar>(&UpgradeElementTemplate(l));
    HoverTip(canvas, upgradeBar, l);
    ControlsLine(canvas, l);
    Map(canvas, l);

    // Has to stay last: the components come alive here and find their references already filled
    // in.
    canvas.SetActive(true);
}

}  // namespace orvo
