#pragma once

#include <string>

#include "authoring/content/ContentNode.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace orvo {

// The in-run HUD's layout, as read (and validated) from the "hud" object of hud.json.
struct HudLayout {
    Vector2 healthBar{560, 30};
    Color healthColor{0.86f, 0.2f, 0.26f, 1};
    Vector2 expBar{1700, 14};
    // The experience bar's top edge below the top of the screen; the level sits under its left
    // end.
    float expBarY = -10.0f;
    float healthTextSize = 22.0f;
    Color expColor{0.3f, 0.8f, 1.0f, 1};
    float levelSize = 40.0f;
    // The caption before the level number; hud.json is its one place.
    std::string levelCaption;
    Vector2 menuSize{1560, 660};
    Color menuColor{0.06f, 0.07f, 0.1f, 0.94f};
    std::string menuTitle = "LEVEL UP";
    float menuTitleSize = 56.0f;
    Vector2 buttonSize{440, 480};
    float buttonSpacing = 480.0f;
    Color buttonColor{0.16f, 0.2f, 0.3f, 1};
    float nameSize = 38.0f;
    // A choice card from the top: the icon's size, then where the name and the description
    // start; the description runs down to the card's foot.
    float cardIcon = 110.0f;
    float cardNameTop = 146.0f;
    float cardDescriptionTop = 214.0f;
    Color nameColor{1.0f, 0.85f, 0.35f, 1};
    Vector2 upgradeBarPosition{0, 140};
    float upgradeBarScale = 110.0f;
    float elementSize = 0.44f;
    Color elementColor{0.14f, 0.17f, 0.25f, 0.92f};
    // The first run's hint on the controls, for each input scheme.
    std::string hintKeyboard =
        "WASD to move, the mouse to aim, left button to attack, Esc to pause";
    std::string hintGamepad =
        "Left stick to move, right stick to aim, RT to attack, Start to pause";
    float hintSeconds = 12.0f;
    float hintTextSize = 30.0f;
    // The tip naming the owned upgrade under the pointer.
    Vector2 tipSize{720, 80};
    float tipTextSize = 28.0f;
    // The optional map of the rooms seen: its size and its offset from the lower right corner.
    Vector2 mapSize{200, 200};
    Vector2 mapPosition{-30, 80};
};

// Builds the in-run HUD of a gameplay screen: health and experience bars with the level, the
// upgrade menu with its three choice buttons, and the row of owned upgrades.
class HudBuilder {
  public:
    static HudLayout Read(const ContentNode& hud);
    static void Build(const HudLayout& layout);
};

}  // namespace orvo
