#pragma once

#include <map>
#include <string>
#include <vector>

#include "authoring/content/ContentNode.h"
#include "authoring/content/PrimitiveModel.h"
#include "platform/core/Operation.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace orvo {

// The look shared by every menu screen, from the "style" object of screens.json.
struct ScreenStyle {
    Color background{0.045f, 0.05f, 0.075f, 1};
    Color band{0.07f, 0.085f, 0.13f, 1};
    Color panel{0.08f, 0.09f, 0.13f, 0.92f};
    Color button{0.15f, 0.19f, 0.29f, 1};
    Color buttonText{0.95f, 0.96f, 1.0f, 1};
    Color accent{0.37f, 0.83f, 1.0f, 1};
    Color gold{1.0f, 0.85f, 0.35f, 1};
    Color muted{0.62f, 0.66f, 0.75f, 1};
    Color locked{0.95f, 0.45f, 0.4f, 1};
    float titleSize = 210.0f;
    float headingSize = 84.0f;
    float buttonTextSize = 40.0f;
    float bodySize = 34.0f;
    Vector2 buttonSize{560, 84};
    float buttonSpacing = 100.0f;
    // Rows of the options pages, whose labels carry the setting's value: wider and closer than
    // menu buttons, the first one this high above the middle.
    Vector2 optionRowSize{820, 72};
    float optionRowSpacing = 82.0f;
    float optionsTop = 200.0f;
    float bandHeight = 156.0f;
    float optionsBandHeight = 120.0f;
    // The glow behind a screen's content keeps this far from the sides and the bottom (and the
    // top of a screen without a band).
    Vector2 glowInset{80, 24};
    // The title: the name's centre and the tagline's below the top, the first button's height
    // above the middle, the badge's offset from the top centre.
    float titleNameY = -200.0f;
    float titleTaglineY = -370.0f;
    float titleButtonsTop = 90.0f;
    Vector2 badgePosition{600, -120};
    // The game-over and victory buttons stand this far below the middle, clear of where the
    // player fell.
    float endButtonsY = -200.0f;
    // The pause menu's list of owned upgrades: its left edge right of the middle, its width.
    float ownedListLeft = 330.0f;
    float ownedListWidth = 600.0f;
};

// What the character selection shows of one character, read from characters.json beside the
// character templates themselves.
struct CharacterCard {
    std::string name;
    std::string attack;
    bool melee = false;
    float attackCooldown = 1.0f;
    float moveSpeed = 5.0f;
    bool gated = false;
    std::vector<PrimitivePart> parts;
};

// A button of a menu read from content: the name of its object, the key of its text, the action
// of the screen (an operation of UIFunctionality) it is bound to, that action's argument and the
// row it stands in (its place in the list unless given; row 0 is the top).
struct MenuButton {
    std::string name;
    std::string text;
    std::string action;
    OperationArg arg{};
    int row = -1;
};
using ButtonList = std::vector<MenuButton>;
// Where the run canvas's overlays put their rows and lines, and their buttons, from the
// "runOverlays" object of screens.json. Every value is read from there; none has a default here.
struct RunOverlayLayout {
    // The first row of a pause or end page, above the middle.
    float firstRow = 0.0f;
    // The leave page's question: its box and its height above the middle.
    Vector2 questionSize;
    float questionY = 0.0f;
    // The audio page: a caption right-aligned left of the middle, the slider right of it.
    Vector2 sliderCaptionSize;
    float sliderCaptionX = 0.0f;
    Vector2 sliderSize;
    float sliderX = 0.0f;
    // The rows of each page, in order from the top.
    ButtonList pause;
    ButtonList leave;
    ButtonList options;
    ButtonList gameOver;
    ButtonList victory;
};

// The title menu when screens.json lists none.
const std::vector<MenuButton>& DefaultTitleMenu();

// A box of a screen from the "boxes" object of screens.json: its size and its offset from where
// the screen builder anchors it (zero when the builder places it itself, as rows are).
struct ScreenBox {
    Vector2 size;
    Vector2 at;
};

struct CreditLine {
    std::string role;
    std::string name;
};

// Texts, credits and styles of the menu screens, from screens.json (and the character list of
// characters.json). A text either has a default or must be given (the run overlays' texts, whose
// one place is screens.json); a key the game does not know is an error.
struct ScreenTexts {
    ScreenStyle style;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<CreditLine> credits;
    std::map<std::string, std::string, std::less<>> blurbs;
    std::vector<CharacterCard> characters;
    float pedestalSpin = 30.0f;
    std::vector<MenuButton> titleMenu = DefaultTitleMenu();
    RunOverlayLayout overlays;
    std::map<std::string, ScreenBox, std::less<>> boxes;

    // The text under `key`; the key must be one of the known ones.
    const std::string& Text(std::string_view key) const;
    // The box under `key`; the key must be one of the known ones.
    const ScreenBox& Box(std::string_view key) const;
};

class ScreenContent {
  public:
    static ScreenTexts Read(const ContentNode& screens, const ContentNode& characters);
    // The known text keys with their defaults.
    static const std::vector<std::pair<std::string_view, std::string_view>>& DefaultTexts();
    // The text keys screens.json must give, having no default.
    static const std::vector<std::string_view>& RequiredTexts();
};

}  // namespace orvo
