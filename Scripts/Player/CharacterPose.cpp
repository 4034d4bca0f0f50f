/*
 * Poses the child objects of a model in code. Awake resolves the part names to child objects and
 * stores each one's rest position and rotation. Update then turns each motion into a drive from
 * the Animator's parameters, sums the scaled offsets per part and writes rest plus sum to the
 * transforms. Because that sum restarts from zero every frame, nothing drifts over time. Awake
 * must run before Update, which looks up partOfMotion_ by motion index.
 */
#include "Scripts/Player/CharacterPose.h"

#include <cmath>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

constexpr float kMostLean = 1.5f;
constexpr float kSlowestAttackSpeed = 0.1f;

std::string_view TriggerName(CharacterPose::Driver d) {
    return d == CharacterPose::Driver::Melee ? "Melee" : "Cast";
}

}  // namespace

// Drive divides by fullSpeed_, so a zero or negative speed is replaced by 1.
CharacterPose::CharacterPose(std::vector<Motion> motions, float fullSpeed)
    : motions_(std::move(motions)), fullSpeed_(fullSpeed > 0.0f ? fullSpeed : 1.0f) {}

void CharacterPose::Awake() {
    animator_ = Ref<Animator>(GetComponent<Animator>());
    parts_.clear();
    partOfMotion_.assign(motions_.size(), -1);
    for (size_t m = 0; m < motions_.size(); ++m) {
        Transform* child = transform().Find(motions_[m].part);
        if (!child) continue;
        int index = -1;
        // Motions that name the same child share one entry, so their offsets add up instead of
        // overwriting each other.
        for (size_t p = 0; p < parts_.size(); ++p) {
            if (parts_[p].object.get() == &child->gameObject()) index = static_cast<int>(p);
        }
        if (index < 0) {
            Part part;
            part.object = Ref<GameObject>(child->gameObject());
            part.restPosition = child->localPosition();
            part.restRotation = child->localRotation();
            parts_.push_back(part);
            index = static_cast<int>(parts_.size() - 1);
        }
        partOfMotion_[m] = index;
    }
}

float CharacterPose::Drive(const Motion& motion) const {
    const Animator* a = animator_.get();
    if (!a) return 0.0f;
    switch (motion.driver) {
        case Driver::MoveX:
            return Mathf::Clamp(a->GetFloat("MoveX") / fullSpeed_, -kMostLean, kMostLean);
        case Driver::MoveZ:
            return Mathf::Clamp(a->GetFloat("MoveZ") / fullSpeed_, -kMostLean, kMostLean);
        case Driver::Melee:
        case Driver::Cast: {
            // "AttackSpeed" is 1 + the attack rate; before the first attack it is unset (0).
            float speed = a->GetFloat("AttackSpeed");
            if (speed <= 0.0f) speed = 1.0f;
            // With seconds at 0.3 and a speed of 1.5 the motion lasts 0.2 s. The floor on the
            // speed caps the stretch at ten times the authored length.
            float length = motion.seconds / Mathf::Max(speed, kSlowestAttackSpeed);
            double since = a->SecondsSinceTrigger(TriggerName(motion.driver));
            if (since < 0.0 || since >= length || length <= 0.0f) return 0.0f;
            // Half a sine wave: 0 at the start, 1 halfway (0.1 s into 0.2 s) and back to 0, so the
            // part returns to rest without a jump.
            return Mathf::Sin(Mathf::PI * static_cast<float>(since) / length);
        }
    }
    return 0.0f;
}

void CharacterPose::Update() {
    for (Part& p : parts_) {
        p.position = Vector3{};
        p.rotation = Vector3{};
    }
    for (size_t m = 0; m < motions_.size(); ++m) {
        int index = partOfMotion_[m];
        if (index < 0) continue;
        float drive = Drive(motions_[m]);
        Part& p = parts_[static_cast<size_t>(index)];
        p.position = p.position + motions_[m].offset * drive;
        p.rotation = p.rotation + motions_[m].rotation * drive;
    }
    for (Part& p : parts_) {
        GameObject* o = p.object.get();
        if (!o) continue;
        o->transform().SetLocalPosition(p.restPosition + p.position);
        // With the rest rotation on the left, the motion's angles turn the part about its own rest
        // axes.
        o->transform().SetLocalRotation(p.restRotation * Quaternion::Euler(p.rotation));
    }
}

}  // namespace orvo
