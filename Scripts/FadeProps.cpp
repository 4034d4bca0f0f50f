/*
 * Keeps a copy of the prop's starting material, then on each physics tick tests the player's
 * position and writes either the faded or the restored look. Start has to come first, because the
 * restore branch assigns whatever originalMat holds.
 */
#include "Scripts/FadeProps.h"

#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace orvo {

namespace {

bool SwapsMaterial() {
    return Application::isWebPlayer() || Application::isMobilePlatform();
}

}  // namespace

void FadeProps::Start() {
    if (MeshRenderer* r = props.get(); r && !r->materials.empty()) originalMat = r->material();
}

bool FadeProps::inRange() const {
    PlayerData* data = PlayerData::instance();
    GameObject* player = data ? data->PlayerObject.get() : nullptr;
    // Without a player the prop counts as out of range and turns opaque.
    if (!player) return false;
    Vector3 p = player->transform().position();
    Vector3 q = transform().position();
    return q.x - 8.0f < p.x && p.x < q.x + 8.0f && q.z - 10.0f < p.z && p.z < q.z + 6.0f;
}

void FadeProps::FixedUpdate() {
    MeshRenderer* r = props.get();
    if (!r || r->materials.empty()) return;
    if (inRange()) {
        // The swap precedes the alpha write, as assigning a material afterwards could overwrite
        // the new alpha.
        if (SwapsMaterial()) r->material() = fallbackMat;
        SetAlpha(kFadedAlpha);
    } else {
        if (SwapsMaterial()) r->material() = originalMat;
        SetAlpha(1.0f);
    }
}

void FadeProps::SetAlpha(float alpha) {
    if (Application::isWebPlayer()) return;
    MeshRenderer* r = props.get();
    if (!r) return;
    for (Material& m : r->materials) m.color.a = alpha;
}

}  // namespace orvo
