#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

// Shows a notice that exists only for the web player, on the first frame of its screen.
class WebGLDisclaimer : public Component {
  public:
    Ref<GameObject> Disclaimer;

    void Start() override;
};

}  // namespace orvo
