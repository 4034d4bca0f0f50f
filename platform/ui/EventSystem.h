#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

class GameObject;

// The user-interface event system: the current selection that keyboard and gamepad navigation
// move and submit.
class EventSystem : public Component {
public:
    // The first active event system, or none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // nullptr clears the selection.
    void SetSelectedGameObject(GameObject* object) { selected_ = Ref<GameObject>(object); }

    void OnEnable() override;

private:
    static inline Ref<EventSystem> s_current{};
    Ref<GameObject> selected_;
};

}  // namespace orvo
