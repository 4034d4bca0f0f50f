#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace orvo {

class GameObject;
class InputSystem;

// Works a menu the way a gamepad user does: moves the selection toward the wanted button one
// push of the stick at a time, then presses A. It sees what is selected and where the buttons
// sit on the screen, and acts only through the "Navigate", "Submit" and "MenuBack" actions.
class BotMenuDriver {
  public:
    explicit BotMenuDriver(int stepFrames) : stepFrames_(stepFrames) {}

    // One frame: toward `goal` (none: wait), pressing it once it is selected.
    void Drive(InputSystem& input, GameObject* goal);
    // Holds "MenuBack" for a moment (the screen's way back gets selected).
    void Back(InputSystem& input);
    // Lets go of everything and forgets the current attempt.
    void Release(InputSystem& input);

    // Presses of A so far (tests).
    int submits() const { return submits_; }

  private:
    // The push that should bring the selection from `from` closer to `to`; `attempt` turns to
    // the other axis when the first one led nowhere.
    static Vector2 Push(const GameObject& from, const GameObject& to, int attempt);

    int stepFrames_;
    int wait_ = 0;
    int backHeld_ = 0;
    int attempts_ = 0;
    Ref<GameObject> lastSelected_;
    Ref<GameObject> lastGoal_;
    int submits_ = 0;
};

}  // namespace orvo
