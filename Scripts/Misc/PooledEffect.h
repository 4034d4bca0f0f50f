#pragma once

#include <string_view>
#include <vector>

#include "Scripts/Misc/ScaleAndFade.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace orvo {

// The root of a pooled visual effect (sparks, bursts, flares): it knows its animated layers so
// that whoever places it can tint and size it. Its timed return gives it back to the pool.
class PooledEffect : public Component {
  public:
    std::vector<Ref<ScaleAndFade>> Layers;

    // Multiplies the colours of the tintable layers by `tint` for this showing.
    void Tint(Color tint);

    // Pulls the effect named `key` from the pool and places it at `position`, turned about the
    // vertical axis by a yaw that follows from the position (so that neighbouring effects differ
    // without a random draw) and scaled by `size`. None when the pool has no free copy, or no
    // such template: effects are never worth more than the rule that shows them.
    static PooledEffect* Spawn(std::string_view key, Vector3 position, float size = 1.0f);
    // The yaw Spawn gives an effect placed at `position`, in degrees, 0 to 360.
    static float YawAt(Vector3 position);
};

}  // namespace orvo
