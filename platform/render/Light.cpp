#include "platform/render/Light.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights = [] {
        std::vector<Light*> v;
        v.reserve(256);
        return v;
    }();
    return lights;
}

// Golden-ratio steps spread the phases of successive lights evenly.
float NextPhase() {
    static uint32_t count = 0;
    return std::fmod(static_cast<float>(count++) * 0.618034f, 1.0f) * 100.0f;
}

}  // namespace

Light::Light() : phase_(NextPhase()) {
    Registry().push_back(this);
}

Light::Light(LightType kind) : Light() {
    type = kind;
}

Light::~Light() {
    std::erase(Registry(), this);
}

const std::vector<Light*>& Light::All() {
    return Registry();
}

bool Light::IsLit() const {
    const GameObject& o = gameObject();
    return enabled && o.activeInHierarchy() && !o.isPendingDestroy();
}

const Light* Light::Sun() {
    for (const Light* l : Registry()) {
        if (l->type == LightType::Directional && l->IsLit()) return l;
    }
    return nullptr;
}

float Light::IntensityAt(double seconds) const {
    if (flicker <= 0.0f) return std::fmax(intensity, 0.0f);
    // Three sines of unrelated frequencies make a waver that does not visibly repeat; their sum
    // stays within [-1, 1] and is mapped so that the light dims by at most `flicker`.
    float t = static_cast<float>(std::fmod(seconds, 1000.0)) + phase_;
    float wave = 0.5f * Mathf::Sin(t * 7.3f) + 0.3f * Mathf::Sin(t * 13.1f + 1.7f) +
                 0.2f * Mathf::Sin(t * 23.9f + 4.1f);
    float dim = std::fmin(flicker, 1.0f) * (0.5f + 0.5f * wave);
    return std::fmax(intensity * (1.0f - dim), 0.0f);
}

}  // namespace orvo
