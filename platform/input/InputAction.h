#pragma once

#include <string>

#include "platform/math/Vector2.h"

namespace orvo {

// One named action: a 2D value (sticks, movement keys) or a button with held, pressed-this-frame
// and performed-this-frame state. Backends and test scripts write it; the game reads it.
class InputAction {
  public:
    explicit InputAction(std::string actionName) : name_(std::move(actionName)) {}

    const std::string& name() const { return name_; }
    Vector2 ReadValue() const { return value_; }
    bool IsPressed() const { return held_; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasPerformedThisFrame() const { return performedThisFrame_; }

    void SetValue(Vector2 v) { value_ = v; }
    // A button going down performs the action in this frame.
    void SetHeld(bool held) {
        if (held && !held_) pressedThisFrame_ = performedThisFrame_ = true;
        held_ = held;
    }
    // A press and release within the same frame (a tap).
    void Perform() { pressedThisFrame_ = performedThisFrame_ = true; }
    void EndFrame() { pressedThisFrame_ = performedThisFrame_ = false; }
    void Clear() {
        value_ = {};
        held_ = false;
        EndFrame();
    }
    // Puts back a state read earlier, per-frame flags included (replays).
    void Restore(Vector2 value, bool held, bool pressedThisFrame, bool performedThisFrame) {
        value_ = value;
        held_ = held;
        pressedThisFrame_ = pressedThisFrame;
        performedThisFrame_ = performedThisFrame;
    }

  private:
    std::string name_;
    Vector2 value_{};
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool performedThisFrame_ = false;
};

}  // namespace orvo
