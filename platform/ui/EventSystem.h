#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UINavigation.h"

namespace orvo {

class Canvas;
class GameObject;
class Selectable;

// The user-interface event system: the current selection that keyboard and gamepad navigation
// move and submit. Every frame the current event system reads the input actions:
//   - the pointer hovers widgets, and moving it over one selects it (hover and selection are
//     one state, so Enter presses what the pointer went to last; a widget appearing under a
//     resting pointer is not selected by that); a press selects the widget
//     under it and a release over the same button clicks it; sliders and scroll bars follow
//     the pointer while it is held;
//   - the wheel scrolls the scroll view under the pointer;
//   - "Navigate" (arrows, d-pad, stick) moves the selection by geometry, repeating while held
//     (left and right move a selected slider instead);
//   - "Submit" (Enter, A) submits the selection.
// Timing runs on unscaled time, so menus work while the game is paused.
class EventSystem : public Component {
  public:
    float navigationRepeatDelay = 0.4f;
    float navigationRepeatInterval = 0.12f;

    // The first active event system, or none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // nullptr clears the selection.
    void SetSelectedGameObject(GameObject* object) { selected_ = Ref<GameObject>(object); }

    void OnEnable() override;
    void Update() override;

  private:
    void HandlePointer();
    void HandleNavigation();
    void HandleSubmit();
    void SetHovered(Selectable* s);
    void FollowPointer(Selectable* hovered, Vector2 pointer);
    void PressAt(Selectable* target);
    void ReleaseAt(Selectable* target);
    void Navigate(Vector2 direction);
    // The current selection's selectable when it is active, else none.
    Selectable* SelectedWidget() const;

    static inline Ref<EventSystem> s_current{};
    Ref<GameObject> selected_;
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    bool dragging_ = false;
    bool clickWasHeld_ = false;
    Vector2 lastPointer_{};
    bool pointerWasMouse_ = false;
    int heldDirection_ = -1;  // 0 right, 1 left, 2 up, 3 down; -1 none
    double nextRepeatAt_ = 0.0;
    std::vector<const Canvas*> canvases_;
    std::vector<UINavigation::Candidate> candidates_;
};

}  // namespace orvo
