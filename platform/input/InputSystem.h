#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputAction.h"
#include "platform/math/Vector2.h"

namespace orvo {

// The input actions the game reads ("Move", "Aim", "Attack", "Pause", "MenuBack", plus the menu
// navigation ones), the current control scheme and the pointer position. Fed by the desktop
// backend from keyboard, mouse and game controllers, or by test scripts on the headless backend.
// Per-frame flags are cleared at the end of every frame.
class InputSystem : public EngineSystem {
  public:
    static constexpr std::string_view kGamepadScheme = "Gamepad";
    static constexpr std::string_view kKeyboardMouseScheme = "Keyboard&Mouse";
    // The action names, in the order of the accessors below.
    static constexpr std::string_view kMove = "Move";
    static constexpr std::string_view kAim = "Aim";
    static constexpr std::string_view kAttack = "Attack";
    static constexpr std::string_view kPause = "Pause";
    static constexpr std::string_view kMenuBack = "MenuBack";
    static constexpr std::string_view kNavigate = "Navigate";
    static constexpr std::string_view kSubmit = "Submit";
    static constexpr std::string_view kClick = "Click";

    static InputSystem& Get();

    // The named action, or nullptr for a name the game does not use.
    InputAction* FindAction(std::string_view name);
    InputAction& Move() { return actions_[0]; }
    InputAction& Aim() { return actions_[1]; }
    InputAction& Attack() { return actions_[2]; }
    InputAction& Pause() { return actions_[3]; }
    InputAction& MenuBack() { return actions_[4]; }
    InputAction& Navigate() { return actions_[5]; }
    InputAction& Submit() { return actions_[6]; }
    // The pointer's primary button (left mouse button): clicks and drags on widgets.
    InputAction& Click() { return actions_[7]; }
    // Every action by position, in the order above (recording and replaying the input).
    static constexpr int kActionCount = 8;
    InputAction& ActionAt(int index) { return actions_[static_cast<size_t>(index)]; }

    const std::string& currentControlScheme() const { return scheme_; }
    bool isGamepad() const { return scheme_ == kGamepadScheme; }
    void SetControlScheme(std::string_view scheme) { scheme_ = scheme; }

    // Pointer position in screen pixels, origin at the bottom-left corner.
    Vector2 pointerPosition() const { return pointer_; }
    void SetPointerPosition(Vector2 p) { pointer_ = p; }
    // Mouse wheel movement in this frame (y > 0: away from the user); cleared every frame.
    Vector2 scrollDelta() const { return scroll_; }
    void AddScroll(Vector2 delta) { scroll_ += delta; }
    void SetScroll(Vector2 delta) { scroll_ = delta; }

    // Tool keys (F1 to F6): pressed in this frame. They drive developer helpers only.
    static constexpr int kToolKeys = 6;
    bool WasToolKeyPressed(int index) const {
        return index >= 0 && index < kToolKeys && toolKeys_[index];
    }
    void PressToolKey(int index) {
        if (index >= 0 && index < kToolKeys) toolKeys_[index] = true;
    }
    // The tool keys pressed in this frame as bits (F1 is bit 0).
    unsigned toolKeyBits() const {
        unsigned bits = 0;
        for (int i = 0; i < kToolKeys; ++i) bits |= toolKeys_[i] ? 1u << i : 0u;
        return bits;
    }
    void SetToolKeyBits(unsigned bits) {
        for (int i = 0; i < kToolKeys; ++i) toolKeys_[i] = (bits >> i) & 1u;
    }

    // Releases everything (window focus lost, test reset).
    void ClearAll();

    void OnEngineReset() override;
    // Clears the performed-this-frame flags after the frame has been drawn.
    void EndFrame() override;

  private:
    InputSystem();
    std::array<InputAction, 8> actions_;
    std::string scheme_{kKeyboardMouseScheme};
    Vector2 pointer_{};
    Vector2 scroll_{};
    std::array<bool, kToolKeys> toolKeys_{};
};

}  // namespace orvo
