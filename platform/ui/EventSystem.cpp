#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIHitTest.h"
#include "platform/ui/UILayout.h"

namespace orvo {

namespace {

// A stick counts as pointing once it is pushed this far along one axis.
constexpr float kNavigateThreshold = 0.5f;

// The order must match the indices that DirectionOf returns.
constexpr Vector2 kDirections[4] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};

// The longer axis wins and a tie goes to the horizontal one: (0.6, -0.8) gives 3, (0.7, 0.7) gives
// 0, and (0.4, 0.4) gives -1.
int DirectionOf(Vector2 v) {
    if (std::fabs(v.x) < kNavigateThreshold && std::fabs(v.y) < kNavigateThreshold) return -1;
    if (std::fabs(v.x) >= std::fabs(v.y)) return v.x > 0.0f ? 0 : 1;
    return v.y > 0.0f ? 2 : 3;
}

}  // namespace

// Keeps the cached system while its object is active and searches the scene otherwise. A search
// that finds nothing is not remembered as such, so the next call searches again.
EventSystem* EventSystem::current() {
    EventSystem* cached = s_current.get();
    if (cached && cached->gameObject().activeInHierarchy()) return cached;
    EventSystem* found = FindObjectOfType<EventSystem>();
    s_current = Ref<EventSystem>(found);
    return found;
}

void EventSystem::OnEnable() {
    if (!s_current || !s_current->gameObject().activeInHierarchy())
        s_current = Ref<EventSystem>(this);
    canvases_.reserve(16);
    candidates_.reserve(64);
    pointerWasMouse_ = !InputSystem::Get().isGamepad();
    lastPointer_ = UILayout::ScreenToCanvas(InputSystem::Get().pointerPosition());
}

// Leaves selected_ untouched when its object is inactive, so the selection counts again once the
// object is reactivated.
Selectable* EventSystem::SelectedWidget() const {
    GameObject* o = selected_.get();
    if (!o || !o->activeInHierarchy()) return nullptr;
    return o->GetComponent<Selectable>();
}

void EventSystem::Update() {
    if (current() != this) return;
    HandlePointer();
    HandleNavigation();
    HandleSubmit();
}

void EventSystem::SetHovered(Selectable* s) {
    Selectable* old = hovered_.get();
    if (old == s) return;
    if (old) old->hovered = false;
    if (s) s->hovered = true;
    hovered_ = Ref<Selectable>(s);
}

void EventSystem::FollowPointer(Selectable* hovered, Vector2 pointer) {
    bool moved = pointer.x != lastPointer_.x || pointer.y != lastPointer_.y;
    lastPointer_ = pointer;
    // A pointer that moves over a widget takes the selection there, so that hover and selection
    // are one state. One that rests leaves a keyboard move alone, and a widget that appears
    // under it (a new screen, the level-up cards) is not selected by that. The frame that hands
    // the menus from the gamepad to the mouse selects nothing yet: a window resize can drag the
    // pointer across a pad user's screen.
    bool wasMouse = pointerWasMouse_;
    pointerWasMouse_ = !InputSystem::Get().isGamepad();
    if (!moved || !wasMouse || !hovered || !hovered->interactable || hovered->IsSelected()) return;
    hovered->Select();
}

void EventSystem::PressAt(Selectable* target) {
    if (Selectable* previous = pressed_.get()) previous->pressed = false;
    pressed_ = Ref<Selectable>(target);
    dragging_ = false;
    if (target && target->interactable) {
        target->pressed = true;
        target->Select();
        dragging_ = target->isDraggable();
    } else if (!target) {
        SetSelectedGameObject(nullptr);
    }
}

void EventSystem::ReleaseAt(Selectable* target) {
    if (Selectable* pressed = pressed_.get()) {
        pressed->pressed = false;
        // A click is a press and a release on the same button.
        if (!dragging_ && target == pressed) {
            if (auto* button = dynamic_cast<Button*>(pressed)) button->Click();
        }
    }
    pressed_.reset();
    dragging_ = false;
}

void EventSystem::HandlePointer() {
    InputSystem& input = InputSystem::Get();
    Vector2 canvasPoint = UILayout::ScreenToCanvas(input.pointerPosition());
    InputAction& click = input.Click();
    // A gamepad user's pointer rests: only look for the widget under it when it is used.
    bool needsHit = !input.isGamepad() || click.WasPressedThisFrame() || clickWasHeld_ ||
                    input.scrollDelta().y != 0.0f;
    UIHitTest::Result hit;
    if (needsHit) hit = UIHitTest::At(canvasPoint, canvases_);

    // Hover is for mouse users; a gamepad user sees the selection alone.
    Selectable* hovered = input.isGamepad() ? nullptr : hit.target;
    SetHovered(hovered);
    FollowPointer(hovered, canvasPoint);

    // A release still pending from an earlier press comes first, so that a release and a new
    // press between two frames make a click and then the new press.
    bool released = !click.IsPressed() || click.WasPressedThisFrame();
    if (clickWasHeld_ && released) ReleaseAt(hit.target);
    if (click.WasPressedThisFrame()) PressAt(hit.target);
    Selectable* pressed = pressed_.get();
    if (pressed && dragging_ && click.IsPressed()) {
        UILayout::Frame frame;
        if (UILayout::FrameOf(pressed->gameObject(), frame)) {
            pressed->OnPointerDrag(frame.rect.Normalized(canvasPoint));
        }
    }
    // A press whose release came within the same frame (input written without the router).
    if (click.WasPressedThisFrame() && !click.IsPressed()) ReleaseAt(hit.target);
    clickWasHeld_ = click.IsPressed();

    float wheel = input.scrollDelta().y;
    if (wheel != 0.0f && hit.hit) {
        if (ScrollRect* view = hit.hit->GetComponentInParent<ScrollRect>()) view->Scroll(wheel);
    }
}

void EventSystem::HandleNavigation() {
    int direction = DirectionOf(InputSystem::Get().Navigate().ReadValue());
    double now = Time::unscaledTime();
    if (direction < 0) {
        // Letting go resets the direction, so the next push moves at once instead of waiting for
        // the repeat.
        heldDirection_ = -1;
        return;
    }
    // A new direction moves immediately. With the default timings, one held from time 10.0 moves
    // again on the first frame at or after 10.4, then at least 0.12 after each repeat.
    if (direction == heldDirection_) {
        if (now < nextRepeatAt_) return;
        nextRepeatAt_ = now + navigationRepeatInterval;
    } else {
        heldDirection_ = direction;
        nextRepeatAt_ = now + navigationRepeatDelay;
    }
    Navigate(kDirections[direction]);
}

void EventSystem::Navigate(Vector2 direction) {
    Selectable* current = SelectedWidget();
    // The widget gets the first chance at a horizontal move; when OnMove returns true the
    // selection stays where it is.
    if (current && direction.y == 0.0f && current->OnMove(direction.x)) return;
    UINavigation::Collect(candidates_, canvases_);
    // With nothing selected, the first push only picks a starting widget.
    if (!current) {
        if (Selectable* first = UINavigation::First(candidates_)) first->Select();
        return;
    }
    UILayout::Frame frame;
    if (!UILayout::FrameOf(current->gameObject(), frame)) return;
    if (Selectable* next = UINavigation::FindNext(frame.rect, direction, candidates_, current)) {
        next->Select();
    }
}

void EventSystem::HandleSubmit() {
    if (!InputSystem::Get().Submit().WasPerformedThisFrame()) return;
    Selectable* s = SelectedWidget();
    if (s && s->interactable && s->isEnabledInScene()) s->OnSubmit();
}

}  // namespace orvo
