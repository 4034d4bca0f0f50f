#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

// Makes a prop see-through while the player stands in a window around it, mostly on the camera's
// side of it, so that the prop never hides the player. Every physics tick sets material and
// alpha afresh from where the player is. The web player and mobile platforms swap to a fallback
// material; the web player never writes alpha.
class FadeProps : public Component {
  public:
    static constexpr float kFadedAlpha = 200.0f / 255.0f;

    Ref<MeshRenderer> props;
    Material originalMat;
    Material fallbackMat;

    void Start() override;
    void FixedUpdate() override;

    // The player within 8 units either side along x, and from 10 units towards -z to 6 units
    // towards +z of this object (all bounds strict, height ignored).
    bool inRange() const;
    void SetAlpha(float alpha);
};

}  // namespace orvo
