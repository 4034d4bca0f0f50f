/*
 * Copies the per-frame state of the InputSystem into a plain value and writes it back later.
 * Capture and ApplyTo walk the actions by index, so a snapshot fits only the action order it was
 * taken with. Frame time and screen size are compared but not written to the system.
 */
#include "platform/input/InputSnapshot.h"

namespace orvo {

namespace {

// Exact comparison without tolerance, so even a last-bit difference counts as a change; a NaN
// never equals itself.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

InputSnapshot InputSnapshot::Capture(InputSystem& input) {
    InputSnapshot s;
    for (int i = 0; i < InputSystem::kActionCount; ++i) {
        const InputAction& a = input.ActionAt(i);
        Action& out = s.actions[static_cast<size_t>(i)];
        out.value = a.ReadValue();
        // Packs three independent flags into one byte: held and pressed without performed gives 1
        // + 2 = 3.
        out.flags = static_cast<uint8_t>((a.IsPressed() ? kHeld : 0) |
                                         (a.WasPressedThisFrame() ? kPressedThisFrame : 0) |
                                         (a.WasPerformedThisFrame() ? kPerformedThisFrame : 0));
    }
    s.scheme = input.currentControlScheme();
    s.pointer = input.pointerPosition();
    s.scroll = input.scrollDelta();
    s.toolKeys = static_cast<uint8_t>(input.toolKeyBits());
    return s;
}

void InputSnapshot::ApplyTo(InputSystem& input) const {
    for (int i = 0; i < InputSystem::kActionCount; ++i) {
        const Action& a = actions[static_cast<size_t>(i)];
        input.ActionAt(i).Restore(a.value, a.flags & kHeld, a.flags & kPressedThisFrame,
                                  a.flags & kPerformedThisFrame);
    }
    input.SetControlScheme(scheme);
    input.SetPointerPosition(pointer);
    // Sets the wheel movement instead of adding to it, so scrolling already collected this frame
    // does not mix in.
    input.SetScroll(scroll);
    input.SetToolKeyBits(toolKeys);
}

bool InputSnapshot::operator==(const InputSnapshot& o) const {
    return actions == o.actions && scheme == o.scheme && Same(pointer, o.pointer) &&
           Same(scroll, o.scroll) && toolKeys == o.toolKeys && frameSeconds == o.frameSeconds &&
           screenWidth == o.screenWidth && screenHeight == o.screenHeight;
}

}  // namespace orvo
