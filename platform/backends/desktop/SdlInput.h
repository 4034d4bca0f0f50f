#pragma once

#include <SDL.h>

#include <array>

#include "platform/input/InputRouter.h"

namespace orvo {

// Translates SDL's keyboard, mouse and game controller events into the input router, and opens
// and closes controllers as they are plugged in and out.
class SdlInput {
  public:
    static constexpr int kMaxControllers = 8;

    ~SdlInput();
    // Returns true when the event was an input event.
    bool Handle(const SDL_Event& event, SDL_Window* window);
    InputRouter& router() { return router_; }

  private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance);
    Vector2 PointerPixels(SDL_Window* window, int x, int y) const;

    InputRouter router_;
    std::array<SDL_GameController*, kMaxControllers> controllers_{};
};

}  // namespace orvo
