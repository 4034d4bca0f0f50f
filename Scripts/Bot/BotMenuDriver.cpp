/*
 * Moves a menu's selection to a goal button through input actions alone. Drive runs once per
 * frame: it centres the stick, counts down a held back press and a wait, and only then submits,
 * pushes or goes back. Each of those actions sets wait_, so the frames between them only count
 * down. Release clears this state before the next use.
 */
#include "Scripts/Bot/BotMenuDriver.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UILayout.h"

namespace orvo {

namespace {

// After this many pushes that did not bring the goal, the way back is tried instead.
constexpr int kAttemptsBeforeBack = 8;
// Back sets backHeld_ to 2, so the second Drive after it lets the action go.
constexpr int kBackHoldFrames = 2;

GameObject* CurrentSelection() {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected && selected->activeInHierarchy() ? selected : nullptr;
}

}  // namespace

void BotMenuDriver::Release(InputSystem& input) {
    input.Navigate().SetValue({});
    input.MenuBack().SetHeld(false);
    wait_ = 0;
    backHeld_ = 0;
    attempts_ = 0;
    lastSelected_.reset();
    lastGoal_.reset();
}

void BotMenuDriver::Back(InputSystem& input) {
    input.Navigate().SetValue({});
    input.MenuBack().SetHeld(true);
    backHeld_ = kBackHoldFrames;
    wait_ = stepFrames_;
}

// With d = (300, -50), even attempts push right and odd ones push down, so a selection that did
// not move is tried on the other axis. If either object has no layout frame, the push is down.
Vector2 BotMenuDriver::Push(const GameObject& from, const GameObject& to, int attempt) {
    UILayout::Frame a, b;
    if (!UILayout::FrameOf(from, a) || !UILayout::FrameOf(to, b)) return {0, -1};
    Vector2 d = b.rect.center() - a.rect.center();
    bool horizontal = std::fabs(d.x) >= std::fabs(d.y);
    if (attempt % 2 == 1) horizontal = !horizontal;
    if (horizontal) return {d.x >= 0.0f ? 1.0f : -1.0f, 0.0f};
    return {0.0f, d.y >= 0.0f ? 1.0f : -1.0f};
}

void BotMenuDriver::Drive(InputSystem& input, GameObject* goal) {
    // A push of the stick lasts one frame, so each one moves the selection once.
    input.Navigate().SetValue({});
    // Counted before the wait below returns, or the back press would stay held for as long as
    // wait_ runs.
    if (backHeld_ > 0 && --backHeld_ == 0) input.MenuBack().SetHeld(false);
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!goal || !goal->activeInHierarchy()) return;
    if (!(lastGoal_ == goal)) {
        lastGoal_ = Ref<GameObject>(goal);
        attempts_ = 0;
    }
    GameObject* selected = CurrentSelection();
    if (selected == goal) {
        input.Submit().Perform();
        ++submits_;
        attempts_ = 0;
        wait_ = stepFrames_;
        return;
    }
    if (!selected) {
        // Any push gives a selection to start from.
        input.Navigate().SetValue({0, -1});
        wait_ = stepFrames_;
        return;
    }
    // An unmoved selection means the last push led nowhere. The count picks the axis in Push, and
    // after pushes with attempts 0 to 7 the way back is taken.
    if (lastSelected_ == selected) {
        ++attempts_;
    } else {
        lastSelected_ = Ref<GameObject>(selected);
        attempts_ = 0;
    }
    if (attempts_ >= kAttemptsBeforeBack) {
        attempts_ = 0;
        Back(input);
        return;
    }
    input.Navigate().SetValue(Push(*selected, *goal, attempts_));
    wait_ = stepFrames_;
}

}  // namespace orvo
