#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

// A part of a look with a colour of its own under the colour-blind-friendly palette (pickups):
// it wears that colour while the palette is on and its usual one otherwise, changing at once
// when the setting does.
class PaletteColor : public Component {
  public:
    PaletteColor(MeshRenderer& renderer, Color usual, Color colourBlind)
        : renderer_(renderer), usual_(usual), colourBlind_(colourBlind) {}

    void OnEnable() override { Apply(); }
    void Update() override;

  private:
    void Apply();

    Ref<MeshRenderer> renderer_;
    Color usual_;
    Color colourBlind_;
    int appliedChanges_ = -1;
};

}  // namespace orvo
