/*
 * Derives world placement on demand by walking up the parents, and maintains the sibling lists
 * that tie the tree together. Only local values are stored, so moving a parent moves its
 * descendants without touching them. The world setters convert back to local values through the
 * current parent, which is why SetParent relinks first and restores the placement afterwards.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace orvo {

namespace {
// An axis with zero scale yields 0 instead of infinity or NaN; its original coordinate cannot be
// recovered.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    return parent_->rotation() * localRotation_;
}

void Transform::SetRotation(Quaternion worldRotation) {
    worldRotation = worldRotation.normalized();
    // Undoes the parent's world rotation, so that rotation() gets the requested one back when it
    // multiplies the two. Normalizing keeps rounding errors from building up.
    localRotation_ = parent_
                         ? (Quaternion::Inverse(parent_->rotation()) * worldRotation).normalized()
                         : worldRotation;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale first, then rotate, then move. With position (5,0,0), no rotation and scale 2, the
    // local point (1,0,0) becomes (7,0,0).
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The steps of TransformPoint undone in reverse order: (7,0,0) less (5,0,0) is (2,0,0), and
    // dividing by 2 gives (1,0,0).
    Vector3 rel = Quaternion::Inverse(rotation()) * (world - position());
    return SafeDivide(rel, lossyScale());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: an object cannot become a child of its own descendant.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;

    // Read before unlinking, because these values are derived through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    DetachRaw();
    if (newParent) LinkUnder(*newParent);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent whose world scale is 2 becomes a local scale of 3.
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Runs once the links and the placement are final, and not at all when the call returned
    // early.
    owner_.OnParentChanged();
}

void Transform::DetachRaw() {
    if (!parent_) return;
    (prevSibling_ ? prevSibling_->nextSibling_ : parent_->firstChild_) = nextSibling_;
    (nextSibling_ ? nextSibling_->prevSibling_ : parent_->lastChild_) = prevSibling_;
    --parent_->childCount_;
    // Cleared only after both neighbours, or the parent's list ends, have been joined up. A loop
    // over children() that detaches its current child stops there, since the iterator reads this
    // link to advance.
    prevSibling_ = nextSibling_ = nullptr;
    parent_ = nullptr;
}

// Appends as the last child. The transform must be detached already, or its old siblings would
// keep pointing at it.
void Transform::LinkUnder(Transform& newParent) {
    parent_ = &newParent;
    prevSibling_ = newParent.lastChild_;
    nextSibling_ = nullptr;
    (prevSibling_ ? prevSibling_->nextSibling_ : newParent.firstChild_) = this;
    newParent.lastChild_ = this;
    ++newParent.childCount_;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount_) return nullptr;
    // Walks the list from the front, so the cost grows with the index.
    Transform* t = firstChild_;
    while (index-- > 0) t = t->nextSibling_;
    return t;
}

// Looks at direct children only and returns the first match in sibling order.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children()) {
        if (c->owner_.name == childName) return c;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace orvo
