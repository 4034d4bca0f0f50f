#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

// Moves the named parts of a character's model from the animation parameters that the player
// controller writes: a part swings or thrusts for a moment when "Melee" or "Cast" fires (faster
// as "AttackSpeed" rises) and leans or strides with "MoveX" and "MoveZ". Each motion is a pose
// offset at full drive; the drives of all motions on a part add up over its authored rest pose.
// Sits on the model, next to its Animator.
class CharacterPose : public Component {
  public:
    enum class Driver { Melee, Cast, MoveX, MoveZ };

    struct Motion {
        // Name of a direct child of the model.
        std::string part;
        Driver driver = Driver::Melee;
        // Euler degrees and local offset at full drive.
        Vector3 rotation{};
        Vector3 offset{};
        // Trigger drivers: length of the motion at an "AttackSpeed" of 1.
        float seconds = 0.3f;
    };

    CharacterPose() = default;
    // `fullSpeed`: the move speed, in units per second, at which a move driver reaches 1.
    CharacterPose(std::vector<Motion> motions, float fullSpeed);

    void Awake() override;
    void Update() override;

    // The drive of `motion` from the animator's current parameters: 0 at rest, up to 1 at the
    // height of an attack motion, and the move speed over `fullSpeed` (clamped to ±1.5) for the
    // move drivers.
    float Drive(const Motion& motion) const;

  private:
    struct Part {
        Ref<GameObject> object;
        Vector3 restPosition{};
        Quaternion restRotation{};
        Vector3 position{};
        Vector3 rotation{};
    };

    std::vector<Motion> motions_;
    // Index into parts_ for every motion, or -1 when the model has no such part.
    std::vector<int> partOfMotion_;
    std::vector<Part> parts_;
    float fullSpeed_ = 5.0f;
    Ref<Animator> animator_;
};

}  // namespace orvo
