#pragma once

#include "platform/math/Color.h"

namespace orvo {

// Tints a selectable widget's face by its state; multiplied with the face image's colour.
struct SelectableColors {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlighted{1.15f, 1.15f, 1.15f, 1.0f};
    Color pressed{0.75f, 0.75f, 0.75f, 1.0f};
    Color selected{1.25f, 1.25f, 1.1f, 1.0f};
    Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
};

}  // namespace orvo
