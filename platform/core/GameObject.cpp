/*
 * Changes to an object's active flag, parent or components are stored here and then passed to the
 * engine, which recomputes activity and runs callbacks.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

namespace orvo {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Get().RefreshActivity(*this);
}

bool GameObject::isPersistent() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // The flag is read from the root alone, so one set on a child has no effect while it has a
    // parent.
    return t->gameObject().persistent_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, uint32_t moments) {
    Component& c = *component;
    // Must precede registration: Component::GetComponent dereferences the owner without a null
    // check.
    c.owner_ = this;
    c.moments_ = moments;
    components_.push_back(std::move(component));
    Engine& engine = Engine::Get();
    engine.RegisterComponent(c);
    if (activeInHierarchy_ && !pendingDestroy_) engine.Reconcile(*this);
}

void GameObject::OnParentChanged() {
    Engine::Get().RefreshActivity(*this);
}

}  // namespace orvo
