#pragma once

#include "authoring/content/ContentNode.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace orvo {

// How the menu state machine's panels look, from the "runPanels" object of hud.json.
struct RunPanelStyle {
    Color dimColor{0.02f, 0.02f, 0.04f, 0.72f};
    float titleSize = 96.0f;
    float timerSize = 56.0f;
    // The timer's top edge below the top of the screen (under the experience bar); the loop
    // counter and the boss bar follow under it.
    float timerY = -42.0f;
    Vector2 bossBar{900, 26};
    Color bossBarColor{0.75f, 0.1f, 0.55f, 1};
    Color textColor = Color::white();
    // Read from hud.json with no default here: each overlay's title and the line under it (their
    // boxes and heights above the middle; the line's text size as a part of the title's), the
    // saving indicator (its box, offset from the lower right corner, text size) and the notice
    // banner at the top (its box, offset, text size, colours).
    Vector2 overlayTitleBox;
    float overlayTitleY = 0.0f;
    Vector2 overlayHintBox;
    float overlayHintY = 0.0f;
    float overlayHintScale = 0.0f;
    Vector2 savingBox;
    Vector2 savingOffset;
    float savingSize = 0.0f;
    Vector2 noticeBox;
    float noticeY = 0.0f;
    float noticeTextSize = 0.0f;
    Color noticeColor;
    Color noticeTextColor;
    // Also from hud.json alone: the timer's box; the loop counter, the damage per second (from
    // the right edge) and the boss bar's frame, each this far below the timer's top, with their
    // text sizes as parts of the timer's; the frame's border around the bar and its colour; the
    // frame rate counter's box, offset from the lower left corner and text size.
    Vector2 timerBox;
    Vector2 loopsBox;
    float loopsBelow = 0.0f;
    float loopsScale = 0.0f;
    Vector2 dpsBox;
    float dpsInset = 0.0f;
    float dpsBelow = 0.0f;
    float dpsScale = 0.0f;
    float bossBelow = 0.0f;
    float bossFrameBorder = 0.0f;
    Color bossFrameColor;
    Vector2 frameRateBox;
    Vector2 frameRateOffset;
    float frameRateSize = 0.0f;
};

// Builds the seven persistent services the first screen makes, from the loaded content: the run
// manager with the player input, the menu state machine with its panels (run timer, boss bar,
// pause, options, game over, victory), the progression service carrying the player's entity, the
// audio service with its sources, the save and settings services and the object pool.
class ServiceBuilder {
  public:
    static RunPanelStyle Read(const ContentNode& panels);
    // Once per process, after the content has loaded.
    static void Build(const RunPanelStyle& style);
};

}  // namespace orvo
