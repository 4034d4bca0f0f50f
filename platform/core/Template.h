#pragma once

#include <functional>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

class GameObject;

// A named factory of scene objects: the authored object that Instantiate copies. `build` adds
// the components and children of one copy; the copy gets exactly `name`, the placement below
// and, when `active` is set, is created and activated before Instantiate returns.
struct Template {
    std::string name;
    bool active = true;
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::function<void(GameObject&)> build;
};

}  // namespace orvo
