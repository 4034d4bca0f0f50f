#include "platform/render/PointLightSelection.h"

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/ViewFrustum.h"

namespace orvo {

void PointLightSelection::Select(const ViewFrustum& view, double seconds) {
    count_ = 0;
    const Vector3 eye = view.position();
    for (const Light* l : Light::All()) {
        if (l->type != LightType::Point || l->range <= 0.0f || !l->IsLit()) continue;
        float intensity = l->IntensityAt(seconds);
        if (intensity <= 0.0f) continue;
        Vector3 p = l->transform().position();
        if (!view.Intersects(p, l->range)) continue;
        float distance = Vector3::Distance(p, eye);
        // Insertion into the short sorted list; a light as near as one already taken goes
        // after it, so the order among equals is creation order.
        int at = count_;
        while (at > 0 && distances_[static_cast<size_t>(at - 1)] > distance) --at;
        if (at >= kMaxLights) continue;
        int last = count_ < kMaxLights ? count_ : kMaxLights - 1;
        for (int i = last; i > at; --i) {
            lights_[static_cast<size_t>(i)] = lights_[static_cast<size_t>(i - 1)];
            distances_[static_cast<size_t>(i)] = distances_[static_cast<size_t>(i - 1)];
        }
        const Color& c = l->color;
        lights_[static_cast<size_t>(at)] = {
            p, l->range, {c.r * intensity, c.g * intensity, c.b * intensity, 1.0f}};
        distances_[static_cast<size_t>(at)] = distance;
        if (count_ < kMaxLights) ++count_;
    }
}

uint32_t PointLightSelection::Reaching(Vector3 centre, float radius) const {
    uint32_t packed = 0;
    uint32_t n = 0;
    for (int i = 0; i < count_; ++i) {
        const Selected& l = lights_[static_cast<size_t>(i)];
        float reach = l.range + radius;
        Vector3 d = l.position - centre;
        if (Vector3::Dot(d, d) >= reach * reach) continue;
        packed |= static_cast<uint32_t>(i) << (kCountBits + kIndexBits * n);
        ++n;
    }
    return packed | n;
}

}  // namespace orvo
