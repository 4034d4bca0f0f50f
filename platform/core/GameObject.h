#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace orvo {

class Engine;

// An object in the loaded scene: a name, a tag, a layer, an active flag, a placement and the
// components attached to it. Created through Engine (CreateGameObject, Instantiate) and owned
// by it; destroyed at the end of the frame in which Destroy is called.
class GameObject : public Object {
  public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake/OnEnable at once for every component that becomes active in the
    // hierarchy; deactivation runs OnDisable at once.
    void SetActive(bool value);

    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isPendingDestroy() const { return pendingDestroy_; }
    bool isPersistent() const;

    // Adds a component. On an object active in the hierarchy it is created at once (Awake, then
    // OnEnable); on an inactive one at its first activation.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component), MomentsOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // This object first, then its descendants depth first. Inactive objects are skipped unless
    // includeInactive is set.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* child : transform_.children()) {
            child->gameObject().template GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().template GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;

    explicit GameObject(std::string objectName);
    void AttachComponent(std::unique_ptr<Component> component, uint32_t moments);
    void OnParentChanged();

    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool persistent_ = false;
    bool dying_ = false;     // teardown in progress: never active again
    bool tornDown_ = false;  // teardown finished: deleted at the next compaction
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace orvo
