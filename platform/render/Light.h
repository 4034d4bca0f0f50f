#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace orvo {

// The directional light: shines along its object's forward.
class Light : public Component {
  public:
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
};

}  // namespace orvo
