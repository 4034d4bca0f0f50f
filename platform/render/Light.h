#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace orvo {

enum class LightType { Directional, Point };

// A light. The directional kind shines along its object's forward over the whole scene; the
// first active one lights the frame. The point kind shines from its object's position in every
// direction and fades to nothing at `range`; the few point lights nearest the camera whose reach
// is in view light the frame (the renderer's limit), so torches and braziers far away cost
// nothing.
class Light : public Component {
  public:
    Light();
    explicit Light(LightType kind);
    ~Light() override;

    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    // Point lights: the distance at which the light has faded out.
    float range = 6.0f;
    // Point lights: how much the brightness wavers, 0 (steady) to 1 (down to dark at times),
    // like a flame. Each light wavers in its own rhythm.
    float flicker = 0.0f;
    bool enabled = true;

    // The intensity at a moment, flicker included (never below 0).
    float IntensityAt(double seconds) const;
    // Whether the light is on: enabled, on an active object and not going away.
    bool IsLit() const;

    // Every live light in creation order.
    static const std::vector<Light*>& All();
    // The first lit directional light, or none.
    static const Light* Sun();

  private:
    // Sets the flicker apart from one light to the next.
    float phase_ = 0.0f;
};

}  // namespace orvo
