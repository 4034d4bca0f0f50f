#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "Scripts/Bot/BotSettings.h"
#include "Scripts/Bot/BotSituation.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace orvo {

class InputSystem;

// The bot's hands in a run: it keeps away from where enemies crowd, stays near experience (and
// hearts when hurt), goes after a boss out of reach, aims at the boss or the nearest enemy and
// keeps "Attack" held (a melee fighter so strikes the chasers behind it as it backs off). It writes
// only the "Move", "Aim" and "Attack" actions, as a gamepad would.
class BotFighter {
  public:
    static constexpr int kHeadings = 16;
    static constexpr int kAimSteps = 64;
    // Whether a point of the floor can be stood on.
    using Walkable = std::function<bool(Vector3)>;

    BotFighter(const BotSettings& settings, uint32_t seed);

    // One frame of play; decides anew every few frames, holds the sticks in between.
    void Fight(InputSystem& input, const BotSituation& situation);
    // Sticks centred and the attack released (menus, pauses).
    void Rest(InputSystem& input);

    // The heading (index of kHeadings directions round from +z) worth most in `s`, or -1 to
    // stand still when nothing calls for moving. `previous` is the heading held so far.
    int ChooseHeading(const BotSituation& s, const Walkable& walkable, int previous) const;
    // The direction to the boss, or else to the nearest enemy, within aim range; or zero.
    Vector3 ChooseAim(const BotSituation& s) const;

    static Vector3 Direction(int index, int steps);
    // On the walkable surface of the loaded screen.
    static bool OnSurface(Vector3 point);

  private:
    void Think(const BotSituation& s);
    void TrackProgress(const BotSituation& s);
    float Danger(const BotSituation& s, Vector3 at) const;
    // The stick position that moves or aims along the world direction `d` under the camera.
    static Vector2 StickFor(Vector3 d);

    const BotSettings& settings_;
    std::mt19937 rng_;
    Walkable walkable_;
    int frame_ = 0;
    int heading_ = -1;
    Vector3 aim_{};
    // Stuck against something the surface test missed: that heading is avoided for a while.
    Vector3 progressFrom_{};
    int progressFrames_ = 0;
    int blockedHeading_ = -1;
    int blockedFrames_ = 0;
};

}  // namespace orvo
