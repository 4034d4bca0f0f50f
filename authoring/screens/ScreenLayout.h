#pragma once

#include <string>
#include <utility>

#include "authoring/content/ScreenContent.h"
#include "authoring/screens/WidgetFactory.h"
#include "platform/core/Operation.h"

namespace orvo {

class Button;
class Component;
class Scrollbar;
class UIFunctionality;

// The building blocks every menu screen shares: a canvas carrying the screen's navigation
// actions, the backdrop, headings, buttons bound to operations, the back path and the gamepad
// user's first selection.
class ScreenLayout {
  public:
    // A screen-space canvas with a UIFunctionality for its buttons to call.
    static GameObject& Screen(const std::string& name, int sortingOrder = 0);
    static UIFunctionality& Actions(GameObject& screen);
    // A full-screen background with a band across the top for the heading; `opaque` false
    // leaves the middle clear for a 3D view behind the canvas.
    // `bandHeight` 0 takes the style's.
    static void Backdrop(GameObject& screen, const ScreenStyle& style, bool opaque = true,
                         bool band = true, float bandHeight = 0.0f);
    // The placement of the content's box `key`, offset by `offset` from the anchor as well.
    static Placement Boxed(const ScreenTexts& texts, std::string_view key, Vector2 anchor,
                           Vector2 pivot, Vector2 offset = {});
    static Text& Heading(GameObject& parent, const std::string& text, const ScreenStyle& style,
                         float y = -78.0f);
    static Text& Body(GameObject& parent, const std::string& name, const Placement& at,
                      const std::string& text, const ScreenStyle& style,
                      TextAlignment align = TextAlignment::Center);
    // A rounded button with a centred label; `textSize` 0 takes the style's.
    // A framed list that scrolls: `frameAt` places the frame (its height is the view's plus a
    // margin), the view inside it is `viewWidth` wide, and the content holds `contentHeight` of
    // rows; the scrollbar runs down the frame's right edge.
    struct ScrollList {
        GameObject& content;
        Scrollbar& scrollbar;
    };
    static ScrollList MakeScrollList(GameObject& parent, const Placement& frameAt, float viewWidth,
                                     float viewHeight, float contentHeight,
                                     const ScreenStyle& style);
    static Button& MakeButton(GameObject& parent, const std::string& name, const Placement& at,
                              const std::string& label, const ScreenStyle& style,
                              float textSize = 0.0f);
    // A button of the style's size in a vertical column: row 0 at `top`, rows going down.
    static Button& ColumnButton(GameObject& parent, const std::string& name, int row, float top,
                                const std::string& label, const ScreenStyle& style);
    // Binds `operation` to the button's click; an action that plays no click of its own (a
    // screen change, the start of a run) is preceded by the select sound.
    static void Bind(Button& button, Component& target, const std::string& operation,
                     OperationArg arg = {});
    // The same for a binding written in C++: `Bind(back, actions, &UIFunctionality::GoToTitle)`.
    template <class Target, class Self, class... Args>
    static void Bind(Button& button, Target& target, void (Self::*method)(Args...),
                     OperationArg arg = {}) {
        Bind(button, target, std::string(target.OperationName(method)), std::move(arg));
    }
    // MenuBack (Escape, Backspace, B) selects `back` while this holder is active.
    static void BackPath(GameObject& holder, Button& back);
    // The line at the foot of a screen on how to get around its menus.
    static Text& NavigationHint(GameObject& screen, const ScreenTexts& texts);
    // A gamepad user always has a selection: `button` while nothing else is.
    static void FirstSelection(Button& button);
};

}  // namespace orvo
