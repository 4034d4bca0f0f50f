#pragma once

#include "platform/math/Color.h"

namespace orvo {

// Surface of a renderer. An alpha below 1 draws in the transparent pass.
struct Material {
    Color color = Color::white();
};

}  // namespace orvo
