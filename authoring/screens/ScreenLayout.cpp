/*
 * Builds menu screens out of WidgetFactory widgets. The functions keep no state of their own:
 * Screen makes the canvas, and the others hang children or components on the object they are
 * handed, so a caller starts with Screen and passes its result along. Colours and text sizes come
 * from ScreenStyle, boxes from ScreenTexts, while most anchors and pivots are fixed here. A button
 * from MakeButton has a look but no action until Bind gives it one, and Bind also decides whether
 * the click needs a sound.
 */
#include "authoring/screens/ScreenLayout.h"

#include "Scripts/Menu.h"
#include "Scripts/Misc/PlayButtonSound.h"
#include "Scripts/UI/BackButtonFunctionality.h"
#include "Scripts/UI/MenuScaleFit.h"
#include "Scripts/UI/SelectIfControllerConnected.h"
#include "Scripts/UIFunctionality.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace orvo {

namespace {

// Menu actions that change the screen or start a run without a click of their own; their buttons
// answer with the select sound instead, so that every menu button is heard.
bool IsSilentAction(const Component& target, const std::string& operation) {
    // The name is resolved to the method behind it, so the comparison below is between methods and
    // not spellings. A name the target does not have gives a negative index and counts as not
    // silent.
    int index = target.FindOperation(operation);
    if (index < 0) return false;
    const MethodKey& method = target.OperationAt(index).method;
    // An operation that leaves the screen without playing a sound has to be listed here, or
    // buttons bound to it stay quiet.
    for (const MethodKey& silent :
         {MethodKey::Of(&UIFunctionality::GoToTitle), MethodKey::Of(&UIFunctionality::GoToCSS),
          MethodKey::Of(&UIFunctionality::SelectCharacterAndStart),
          MethodKey::Of(&UIFunctionality::LoopGame), MethodKey::Of(&UIFunctionality::GoToResults),
          MethodKey::Of(&UIFunctionality::ExitGame), MethodKey::Of(&Menu::OnPlayButton)}) {
        if (method == silent) return true;
    }
    return false;
}

// A clearly brighter, warmer face marks the keyboard selection; gamepad users also get the
// renderer's pulsing frame.
SelectableColors ButtonColors() {
    // Only these four states are set; whatever else SelectableColors holds keeps its default.
    SelectableColors c;
    c.highlighted = {1.3f, 1.3f, 1.35f, 1.0f};
    c.selected = {1.5f, 2.2f, 2.6f, 1.0f};
    c.pressed = {0.8f, 0.8f, 0.85f, 1.0f};
    c.disabled = {0.5f, 0.5f, 0.55f, 0.55f};
    return c;
}

}  // namespace

GameObject& ScreenLayout::Screen(const std::string& name, int sortingOrder) {
    GameObject& screen = WidgetFactory::Canvas(name, sortingOrder);
    screen.AddComponent<UIFunctionality>();
    screen.AddComponent<MenuScaleFit>();
    return screen;
}

// Screen has already added the component, so this normally just finds it. Adding one covers a
// canvas made some other way, without giving any canvas a second one.
UIFunctionality& ScreenLayout::Actions(GameObject& screen) {
    UIFunctionality* actions = screen.GetComponent<UIFunctionality>();
    return actions ? *actions : screen.AddComponent<UIFunctionality>();
}

void ScreenLayout::Backdrop(GameObject& screen, const ScreenStyle& style, bool opaque, bool band,
                            float bandHeight) {
    // A band's lower edge and the glow under it keep this much apart.
    constexpr float kBandGap = 8.0f;
    // Zero or less selects the style's height. This is settled first because the glow's top inset
    // depends on it as well as the band.
    if (bandHeight <= 0.0f) bandHeight = style.bandHeight;
    if (opaque) {
        Image& back =
            WidgetFactory::Stretched(screen, "Background").AddComponent<Image>(style.background);
        // Decoration must not take pointer hits meant for the controls; the same holds for the
        // glow, the strip and its edge.
        back.raycastTarget = false;
        // A soft glow behind the content keeps the screen from reading as one flat field; it
        // grows with the window, so whatever the screen holds lies wholly on it.
        Color glow = style.band;
        glow.a = 0.55f;
        GameObject& area = WidgetFactory::Stretched(screen, "Glow");
        RectTransform& rt = *area.GetComponent<RectTransform>();
        rt.insetMin = style.glowInset;
        // With a band 150 high the top inset is 158. The accent edge fills 150 to 154, so 4 units
        // of background stay visible above the glow.
        rt.insetMax = {style.glowInset.x, band ? bandHeight + kBandGap : style.glowInset.y};
        area.AddComponent<Image>(glow, WidgetFactory::Rounded()).raycastTarget = false;
    }
    // The strip and its edge come after the background and the glow so that they are drawn over
    // them.
    if (!band) return;
    Image& strip = WidgetFactory::Panel(screen, "Band",
                                        {{1920, bandHeight}, {0.5f, 1}, {0.5f, 1}, {}}, style.band);
    strip.raycastTarget = false;
    // 1920 is the reference canvas's width; stretching lets the strip reach both sides when the
    // canvas is wider than that.
    strip.gameObject().GetComponent<RectTransform>()->stretchWidth = true;
    Image& edge = WidgetFactory::Panel(
        screen, "BandEdge", {{1920, 4}, {0.5f, 1}, {0.5f, 1}, {0, -bandHeight}}, style.accent);
    edge.raycastTarget = false;
    edge.gameObject().GetComponent<RectTransform>()->stretchWidth = true;
}

Placement ScreenLayout::Boxed(const ScreenTexts& texts, std::string_view key, Vector2 anchor,
                              Vector2 pivot, Vector2 offset) {
    // The box's own position and the caller's offset add up: a box at {0, -40} with an offset of
    // {0, -100} ends at {0, -140}, so several widgets can share one box.
    const ScreenBox& box = texts.Box(key);
    return {box.size, anchor, pivot, box.at + offset};
}

Text& ScreenLayout::Heading(GameObject& parent, const std::string& text, const ScreenStyle& style,
                            float y) {
    // The pivot is the middle of the box, so `y` marks the text's centre line: at -78 the 120 high
    // box runs from 18 to 138 below the parent's top.
    Text& heading = WidgetFactory::Label(
        parent, "Heading", {{1800, 120}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}}, text, style.headingSize);
    heading.color = style.accent;
    return heading;
}

Text& ScreenLayout::Body(GameObject& parent, const std::string& name, const Placement& at,
                         const std::string& text, const ScreenStyle& style, TextAlignment align) {
    Text& body = WidgetFactory::Label(parent, name, at, text, style.bodySize, align);
    body.color = style.buttonText;
    return body;
}

Button& ScreenLayout::MakeButton(GameObject& parent, const std::string& name, const Placement& at,
                                 const std::string& label, const ScreenStyle& style,
                                 float textSize) {
    GameObject& o = WidgetFactory::Widget(parent, name, at);
    o.AddComponent<Image>(style.button, WidgetFactory::Rounded());
    Button& button = o.AddComponent<Button>();
    button.colors = ButtonColors();
    // The label is a child with the button's own size, centred on it, so its text is laid out
    // within the button's face.
    Text& text = WidgetFactory::Label(o, "Label", {at.size, {0.5f, 0.5f}, {0.5f, 0.5f}, {}}, label,
                                      textSize > 0.0f ? textSize : style.buttonTextSize);
    text.color = style.buttonText;
    return button;
}

Button& ScreenLayout::ColumnButton(GameObject& parent, const std::string& name, int row, float top,
                                   const std::string& label, const ScreenStyle& style) {
    // With a spacing of 100 and `top` 50, row 2 is centred at 50 - 200 = -150, measured from the
    // middle of the parent.
    float y = top - style.buttonSpacing * static_cast<float>(row);
    return MakeButton(parent, name, {style.buttonSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}}, label,
                      style);
}

void ScreenLayout::Bind(Button& button, Component& target, const std::string& operation,
                        OperationArg arg) {
    if (IsSilentAction(target, operation)) {
        GameObject& o = button.gameObject();
        PlayButtonSound* sound = o.GetComponent<PlayButtonSound>();
        // The sound component is reused when the button already has one, but each silent action
        // bound adds another sound binding.
        if (!sound) sound = &o.AddComponent<PlayButtonSound>();
        button.onClick.AddBinding(*sound, &PlayButtonSound::PlaySelectSound);
    }
    button.onClick.AddBinding(target, operation, std::move(arg));
}

void ScreenLayout::BackPath(GameObject& holder, Button& back) {
    // Each call adds another component, so call it once per holder.
    holder.AddComponent<BackButtonFunctionality>().TargetButton = Ref<Button>(back);
}

Text& ScreenLayout::NavigationHint(GameObject& screen, const ScreenTexts& texts) {
    const ScreenStyle& s = texts.style;
    Text& hint = Body(screen, "Hint", Boxed(texts, "navigationHint", {0.5f, 0}, {0.5f, 0}),
                      texts.Text("titleHint"), s);
    // Replaces the size Body has just set; a body size of 30 gives 21. The box is unaffected.
    hint.fontSize = s.bodySize * 0.7f;
    hint.color = s.muted;
    return hint;
}

void ScreenLayout::FirstSelection(Button& button) {
    button.gameObject().AddComponent<SelectIfControllerConnected>();
}

ScreenLayout::ScrollList ScreenLayout::MakeScrollList(GameObject& parent, const Placement& frameAt,
                                                      float viewWidth, float viewHeight,
                                                      float contentHeight,
                                                      const ScreenStyle& style) {
    Image& frame =
        WidgetFactory::Panel(parent, "List", frameAt, style.panel, WidgetFactory::Rounded());
    // The view and the scrollbar are siblings inside the frame. In a frame 1680 wide, a 1630 wide
    // view covers 6 to 1636 and the bar 1652 to 1668, so they do not overlap.
    GameObject& view = WidgetFactory::Widget(
        frame.gameObject(), "View", {{viewWidth, viewHeight}, {0, 0.5f}, {0, 0.5f}, {6, 0}});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    // The content hangs from the view's top left corner, so rows are placed at negative y and a
    // larger `contentHeight` extends it downwards.
    GameObject& content =
        WidgetFactory::Widget(view, "Content", {{viewWidth, contentHeight}, {0, 1}, {0, 1}, {}});
    scroll.content = Ref<RectTransform>(content.GetComponent<RectTransform>());
    GameObject& bar = WidgetFactory::Widget(frame.gameObject(), "Scrollbar",
                                            {{16, viewHeight}, {1, 0.5f}, {1, 0.5f}, {-12, 0}});
    bar.AddComponent<Image>(style.band);
    Scrollbar& scrollbar = bar.AddComponent<Scrollbar>();
    scroll.verticalScrollbar = Ref<Scrollbar>(scrollbar);
    return {content, scrollbar};
}

}  // namespace orvo
