#pragma once

#include "platform/core/Component.h"

namespace orvo {

// On the in-run display's canvas: every widget of it grows or shrinks about its own pivot by
// the interface scale of the accessibility settings, at once when the setting changes. The
// widgets keep their anchors, so each stays in its corner.
class InterfaceScaleFit : public Component {
  public:
    void Start() override { Update(); }
    void Update() override;

  private:
    float applied_ = 1.0f;
};

}  // namespace orvo
