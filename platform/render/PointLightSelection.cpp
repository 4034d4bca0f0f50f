/*
 * Picks the point lights that matter for a frame and answers which of them reach an object. Select
 * must run first: it filters all lights, keeps the nearest in two parallel sorted arrays and dims
 * the last ones. Reaching then packs the indices of the lights that touch an object into one
 * integer, and Gather, LitAsAWhole and NeedsPerPixel take that integer to look the lights up
 * again. A packed list holds indices into the current selection, so it means nothing after the
 * next Select.
 */
#include "platform/render/PointLightSelection.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/ViewFrustum.h"

namespace orvo {

// Follows the view ray down to y = 0: from a height of 10 with forward.y = -0.5 it travels 10 /
// 0.5 = 20 units. The -1e-3 limit also keeps the division away from zero for a level view.
Vector3 PointLightSelection::FocusOf(const ViewFrustum& view, float farthest) {
    Vector3 eye = view.position();
    Vector3 forward = view.forward();
    if (forward.y >= -1e-3f || eye.y <= 0.0f) return eye;
    float along = eye.y / -forward.y;
    return along <= farthest ? eye + forward * along : eye;
}

void PointLightSelection::Select(const ViewFrustum& view, Vector3 focus, double seconds) {
    candidates_ = 0;
    inView_ = 0;
    for (const Light* l : Light::All()) {
        if (l->type != LightType::Point || l->range <= 0.0f || !l->IsLit()) continue;
        float intensity = l->IntensityAt(seconds);
        if (intensity <= 0.0f) continue;
        Vector3 p = l->transform().position();
        if (!view.Intersects(p, l->range)) continue;
        // Counted before Insert, which may turn the light away, so that the total includes lights
        // that found no place.
        ++inView_;
        const Color& c = l->color;
        Insert({p, l->range, {c.r * intensity, c.g * intensity, c.b * intensity, 1.0f}},
               Vector3::Distance(p, focus));
    }
    // Up to nine lights may be held here. The ninth is not counted as selected, but its distance
    // stays in its slot for FadeTheLast to read.
    count_ = std::min(candidates_, kMaxLights);
    FadeTheLast();
}

// Into the short sorted list; a light as near as one already there goes after it, so the order
// among equals is creation order.
void PointLightSelection::Insert(const Selected& light, float distance) {
    constexpr int kSlots = kMaxLights + 1;
    int at = candidates_;
    while (at > 0 && distances_[static_cast<size_t>(at - 1)] > distance) --at;
    // The list is full and nothing in it is farther away, so the new light is dropped.
    if (at >= kSlots) return;
    // While there is room the shift opens a new slot at the end. Once all nine are taken it starts
    // at the last slot, and the farthest light is overwritten.
    int last = candidates_ < kSlots ? candidates_ : kSlots - 1;
    for (int i = last; i > at; --i) {
        lights_[static_cast<size_t>(i)] = lights_[static_cast<size_t>(i - 1)];
        distances_[static_cast<size_t>(i)] = distances_[static_cast<size_t>(i - 1)];
    }
    lights_[static_cast<size_t>(at)] = light;
    distances_[static_cast<size_t>(at)] = distance;
    if (candidates_ < kSlots) ++candidates_;
}

void PointLightSelection::FadeTheLast() {
    // With no light left out there is nothing to hand over to, and slot kMaxLights holds no
    // distance of this frame.
    if (candidates_ <= kMaxLights) return;
    const float leftOut = distances_[kMaxLights];
    for (int i = 0; i < kMaxLights; ++i) {
        // With the left-out light at distance 10, one at 7 or nearer keeps its full colour, one at
        // 8.5 keeps half, and one at 10 goes black just as the two would change places.
        float weight = std::clamp(
            (leftOut - distances_[static_cast<size_t>(i)]) / kHandOverDistance, 0.0f, 1.0f);
        Color& c = lights_[static_cast<size_t>(i)].color;
        c = {c.r * weight, c.g * weight, c.b * weight, 1.0f};
    }
}

namespace {

bool IsDark(const Color& c) {
    return c.r <= 0.0f && c.g <= 0.0f && c.b <= 0.0f;
}

}  // namespace

uint32_t PointLightSelection::Reaching(Vector3 centre, float radius) const {
    uint32_t packed = 0;
    for (int i = 0; i < count_; ++i) {
        const Selected& l = lights_[static_cast<size_t>(i)];
        // A light faded to black still counts in count_, so it is left out here to spare objects
        // its cost.
        if (IsDark(l.color)) continue;
        float reach = l.range + radius;
        Vector3 d = l.position - centre;
        // Lights 2 and 5 pack as 0x21 and then 0x2A2: count 2, index 2 from bit 4, index 5 from
        // bit 7. Eight lights take 28 bits, so the list always fits.
        if (Vector3::Dot(d, d) < reach * reach) packed = Append(packed, i);
    }
    return packed;
}

uint32_t PointLightSelection::Reaching(Vector3 centre, Quaternion rotation, Vector3 halfExtents,
                                       float radius) const {
    // The cheap sphere test narrows the list first. The sphere has to enclose the box, or a light
    // that touches a corner is lost here.
    const uint32_t nearby = Reaching(centre, radius);
    const Quaternion toLocal = Quaternion::Inverse(rotation);
    uint32_t packed = 0;
    for (int k = 0; k < CountOf(nearby); ++k) {
        const Selected& l = Listed(nearby, k);
        // The gap between the light and the box, along each of the box's axes.
        Vector3 local = toLocal * (l.position - centre);
        float gx = std::fmax(std::fabs(local.x) - halfExtents.x, 0.0f);
        float gy = std::fmax(std::fabs(local.y) - halfExtents.y, 0.0f);
        float gz = std::fmax(std::fabs(local.z) - halfExtents.z, 0.0f);
        // A gap is 0 where the light lies within the box's extent on that axis. For half extents
        // (5, 0, 5), a light at local (7, 2, 0) with range 2.5 has gaps 2, 0 and 2, and 8 is not
        // below 6.25: it misses the box although it passed the sphere test.
        if (gx * gx + gy * gy + gz * gz < l.range * l.range) {
            packed = Append(packed, IndexOf(nearby, k));
        }
    }
    return packed;
}

PointLightSelection::Gathered PointLightSelection::Gather(uint32_t packed, Vector3 at) const {
    Gathered g;
    Vector3 weighted{};
    for (int k = 0; k < CountOf(packed); ++k) {
        const Selected& l = Listed(packed, k);
        Vector3 d = l.position - at;
        float distanceSquared = Vector3::Dot(d, d);
        // The same fall-off as per vertex and per pixel: full at the light, none at its range.
        float fade = std::fmax(1.0f - distanceSquared / (l.range * l.range), 0.0f);
        // Halfway to the range this gives (1 - 0.25) squared, about 0.56.
        fade *= fade;
        if (fade <= 0.0f) continue;
        g.color = {g.color.r + l.color.r * fade, g.color.g + l.color.g * fade,
                   g.color.b + l.color.b * fade, 1.0f};
        float strength = (l.color.r + l.color.g + l.color.b) * fade;
        float distance = std::sqrt(distanceSquared);
        // Each light pulls along its unit direction in proportion to its faded brightness. One at
        // the point itself has no direction, so it adds colour only.
        if (distance > 1e-4f) weighted += d * (strength / distance);
    }
    float length = weighted.magnitude();
    if (length > 1e-4f) g.direction = weighted / length;
    return g;
}

// For a light of range 10 the radius may be up to 1.5. The light with the shortest range decides,
// and an empty list gives true.
bool PointLightSelection::LitAsAWhole(uint32_t packed, float radius) const {
    for (int k = 0; k < CountOf(packed); ++k) {
        if (radius > kAsAWholeShare * Listed(packed, k).range) return false;
    }
    return true;
}

bool PointLightSelection::NeedsPerPixel(uint32_t packed, float vertexSpacing) const {
    for (int k = 0; k < CountOf(packed); ++k) {
        if (vertexSpacing > kPerVertexShare * Listed(packed, k).range) return true;
    }
    return false;
}

}  // namespace orvo
