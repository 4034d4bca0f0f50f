/*
 * Feeds SDL events to an input router: Handle looks at the event's type, maps SDL's codes through
 * the lookup helpers to the platform's own keys, buttons and axes, and passes the result on. The
 * helpers hold no state; the object keeps the router and a fixed table of opened controllers,
 * where a null slot is free. Controller added and removed events go to Open and Close, which keep
 * that table and the router's connect and disconnect notices in step. Pointer positions become
 * drawable pixels counted from the bottom-left before they are passed on.
 */
#include "platform/backends/desktop/SdlInput.h"

#include "platform/core/Debug.h"

namespace orvo {

namespace {

// Letters and digits a player may bind actions to.
Key OtherKeyOf(SDL_Scancode code) {
    // Both tables follow SDL's scancode order, since the lookup uses the distance from the first
    // code as the index; reordering one would silently swap keys.
    static constexpr Key kLetters[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G,
                                       Key::H, Key::I, Key::J, Key::K, Key::L, Key::M, Key::N,
                                       Key::O, Key::P, Key::Q, Key::R, Key::S, Key::T, Key::U,
                                       Key::V, Key::W, Key::X, Key::Y, Key::Z};
    // SDL numbers 0 after 9, as on the keyboard's top row, so Digit0 comes last: SDL_SCANCODE_0
    // minus SDL_SCANCODE_1 is 9, the last index here.
    static constexpr Key kDigits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                      Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8,
                                      Key::Digit9, Key::Digit0};
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return kLetters[code - SDL_SCANCODE_A];
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return kDigits[code - SDL_SCANCODE_1];
    return Key::Other;
}

// Works on scancodes, which name a key's place on the board and not the letter printed on it, so
// W, A, S and D keep their shape on other layouts. The right-hand Shift, Ctrl and Alt have no case
// and end up as Key::Other through OtherKeyOf.
Key KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_F1:
            return Key::F1;
        case SDL_SCANCODE_F2:
            return Key::F2;
        case SDL_SCANCODE_F3:
            return Key::F3;
        case SDL_SCANCODE_F4:
            return Key::F4;
        case SDL_SCANCODE_F5:
            return Key::F5;
        case SDL_SCANCODE_F6:
            return Key::F6;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        default:
            return OtherKeyOf(code);
    }
}

// On false `out` is left untouched, so the caller must check the result before reading it. Face
// buttons are mapped by position: SDL's A is the lower one, hence South. Buttons without a case,
// such as the stick clicks, give false.
bool ButtonOf(Uint8 sdlButton, GamepadButton& out) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

// Same contract as ButtonOf: the extra side buttons give false and leave `out` unset.
bool MouseButtonOf(Uint8 sdlButton, MouseButton& out) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

}  // namespace

// The router is not told of these closings; it is a member and is destroyed along with this
// object.
SdlInput::~SdlInput() {
    for (SDL_GameController*& c : controllers_) {
        if (c) SDL_GameControllerClose(c);
        c = nullptr;
    }
}

// `deviceIndex` is a position in SDL's current device list, not the instance id by which Close
// finds a pad.
void SdlInput::Open(int deviceIndex) {
    SDL_GameController* opened = SDL_GameControllerOpen(deviceIndex);
    if (!opened) {
        Debug::LogWarning(std::string("input: cannot open controller: ") + SDL_GetError());
        return;
    }
    // Device indices shift as pads come and go, while the instance id stays with a pad for as long
    // as it is plugged in, so duplicates are found by id.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
    for (SDL_GameController* c : controllers_) {
        if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) {
            // SDL counts the opens of one controller, so this undoes just the second open and the
            // handle in the table stays valid.
            SDL_GameControllerClose(opened);  // already open: SDL reports pads present at start
            return;
        }
    }
    for (SDL_GameController*& slot : controllers_) {
        if (!slot) {
            slot = opened;
            router_.GamepadConnected();
            Debug::Log(
                std::string("input: controller connected: ") +
                (SDL_GameControllerName(opened) ? SDL_GameControllerName(opened) : "unnamed"));
            return;
        }
    }
    // The table is full: the handle is given back and the router hears nothing of this pad.
    SDL_GameControllerClose(opened);
}

// An id that matches no slot, such as that of a pad turned away by a full table, changes nothing,
// so the router gets disconnects just for pads it was told about.
void SdlInput::Close(SDL_JoystickID instance) {
    for (SDL_GameController*& c : controllers_) {
        if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance) {
            SDL_GameControllerClose(c);
            c = nullptr;
            router_.GamepadDisconnected();
            Debug::Log("input: controller disconnected");
        }
    }
}

// SDL gives the pointer in window units from the top-left, which differ from pixels on
// high-density displays. With a 1280 x 720 window and a 2560 x 1440 drawable, (100, 50) is scaled
// by 2 and flipped to (200, 1340).
Vector2 SdlInput::PointerPixels(SDL_Window* window, int x, int y) const {
    int windowW = 1, windowH = 1, drawW = 1, drawH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    // A window reported with no width or height would divide by zero; the scale then falls back to
    // 1.
    float sx = windowW > 0 ? static_cast<float>(drawW) / static_cast<float>(windowW) : 1.0f;
    float sy = windowH > 0 ? static_cast<float>(drawH) / static_cast<float>(windowH) : 1.0f;
    // Screen positions count from the bottom-left corner.
    return {static_cast<float>(x) * sx, static_cast<float>(drawH) - static_cast<float>(y) * sy};
}

bool SdlInput::Handle(const SDL_Event& e, SDL_Window* window) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key is held; dropping the repeats leaves one
            // press per hold.
            if (!e.key.repeat) router_.KeyDown(KeyOf(e.key.keysym.scancode));
            return true;
        case SDL_KEYUP:
            router_.KeyUp(KeyOf(e.key.keysym.scancode));
            return true;
        case SDL_MOUSEMOTION:
            router_.MouseMoved(PointerPixels(window, e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position goes first, so that the router already has the place of the click when
            // the button change arrives.
            router_.MouseMoved(PointerPixels(window, e.button.x, e.button.y));
            MouseButton b;
            if (MouseButtonOf(e.button.button, b)) {
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    router_.MouseButtonDown(b);
                } else {
                    router_.MouseButtonUp(b);
                }
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            router_.MouseWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad `which` is a device index, for a removed one it is the instance id;
            // Open and Close each expect their own kind.
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            if (ButtonOf(e.cbutton.button, b)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                    router_.GamepadButtonDown(b);
                } else {
                    router_.GamepadButtonUp(b);
                }
            }
            // True even for a button without a mapping: the result tells the event's kind, not
            // whether the router was called.
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Brings SDL's 16-bit reading to a unit range: 32767 gives 1.0 and 16384 about 0.5.
            // Triggers start at 0 when released, so theirs runs from 0 to 1.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    router_.GamepadAxisMoved(GamepadAxis::LeftX, v);
                    break;
                // SDL's sticks point down for positive y; ours point up.
                case SDL_CONTROLLER_AXIS_LEFTY:
                    router_.GamepadAxisMoved(GamepadAxis::LeftY, -v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    router_.GamepadAxisMoved(GamepadAxis::RightX, v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    router_.GamepadAxisMoved(GamepadAxis::RightY, -v);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    router_.GamepadAxisMoved(GamepadAxis::LeftTrigger, v);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    router_.GamepadAxisMoved(GamepadAxis::RightTrigger, v);
                    break;
                default:
                    break;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace orvo
