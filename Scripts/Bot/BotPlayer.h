#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Bot/BotFighter.h"
#include "Scripts/Bot/BotMenuDriver.h"
#include "Scripts/Bot/BotSettings.h"
#include "Scripts/Bot/BotSituation.h"
#include "Scripts/Bot/BotWorldView.h"
#include "Scripts/Singletons/MenuState.h"
#include "platform/core/Ref.h"

namespace orvo {

class GameObject;
class InputSystem;

// What the bot is asked to play.
struct BotPlan {
    int character = 0;
    // Runs to play from the title screen back to it.
    int runs = 1;
    // Loops to play in a run before leaving at a victory; negative: loop at every victory.
    int loops = -1;
};

// A player made of code. Before every frame it looks at the screen (which one, which buttons are
// shown and selected, the menu state, where things are in a run) and sets the input actions a
// gamepad player would: through the title and character selection into a run, fighting, picking
// upgrades, pausing once a loop, and after death or victory through the results back to the
// title, as many times as planned. It changes nothing in the game but the input.
class BotPlayer {
  public:
    BotPlayer(const BotSettings& settings, const BotPlan& plan, uint32_t seed);

    void Think(InputSystem& input);

    int runsFinished() const { return runsFinished_; }
    // Every planned run played and the title screen reached again.
    bool done() const { return done_; }
    // Why the bot cannot go on (the chosen character is missing or locked), or "".
    const std::string& problem() const { return problem_; }

  private:
    void FollowScreens(const std::string& screen);
    void Play(InputSystem& input);
    GameObject* Goal(const std::string& screen, MenuState state);
    GameObject* CharacterButton();
    GameObject* UpgradeToTake();
    bool TimeToPause() const;

    BotSettings settings_;
    BotPlan plan_;
    BotMenuDriver menu_;
    BotFighter fighter_;
    BotWorldView world_;
    BotSituation situation_;

    std::string screen_;
    int framesOnScreen_ = 0;
    bool sawResults_ = false;
    int runsFinished_ = 0;
    bool done_ = false;
    std::string problem_;
    // The pause once a loop: the screen it happened in and the frames left to hold it.
    Ref<GameObject> pausedIn_;
    int pauseLeft_ = 0;
};

}  // namespace orvo
