#pragma once

#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

class GameObject;

// Placement of a scene object: local position, rotation and scale relative to its parent, and
// the world placement derived from the chain of parents.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r) { localRotation_ = r.normalized(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    void SetLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale as the product of the local scales up the chain (no shear).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    // Iterates the children in order without copying them.
    class ChildIterator {
      public:
        explicit ChildIterator(Transform* t) : t_(t) {}
        Transform* operator*() const { return t_; }
        ChildIterator& operator++() {
            t_ = t_->nextSibling_;
            return *this;
        }
        bool operator!=(const ChildIterator& o) const { return t_ != o.t_; }

      private:
        Transform* t_;
    };
    struct ChildRange {
        Transform* first;
        ChildIterator begin() const { return ChildIterator(first); }
        ChildIterator end() const { return ChildIterator(nullptr); }
    };

    Transform* parent() const { return parent_; }
    // With worldPositionStays the world placement is kept and the local one recomputed;
    // without it the local placement is kept and the object moves with its new parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return childCount_; }
    // The child at `index` in sibling order, or nullptr.
    Transform* GetChild(int index) const;
    ChildRange children() const { return {firstChild_}; }
    Transform* Find(std::string_view childName) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

  private:
    friend class Engine;
    // Unlinks from the parent without any activity update (teardown only).
    void DetachRaw();
    void LinkUnder(Transform& newParent);

    GameObject& owner_;
    // Siblings form an intrusive list so that unlinking one child of a large container (the
    // object pool) costs the same as unlinking from a small one.
    Transform* parent_ = nullptr;
    Transform* firstChild_ = nullptr;
    Transform* lastChild_ = nullptr;
    Transform* prevSibling_ = nullptr;
    Transform* nextSibling_ = nullptr;
    int childCount_ = 0;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace orvo
