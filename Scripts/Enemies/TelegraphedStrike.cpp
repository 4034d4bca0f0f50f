/*
 * Runs one cycle of warning and damage per activation. OnEnable resets the countdown and the
 * visuals; Update grows the marker, goes live once and then does nothing until the next
 * activation.
 */
#include "Scripts/Enemies/TelegraphedStrike.h"

#include "Scripts/Singletons/UIManager.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {
constexpr float kWarningStartScale = 0.2f;
}

void TelegraphedStrike::OnEnable() {
    timer_ = Delay;
    live_ = false;
    if (Collider* c = DamageVolume.get()) c->SetEnabled(false);
    if (GameObject* w = Warning.get()) {
        // The scale is captured on the first activation only, because ShowWarning overwrites
        // localScale and a reused object would otherwise take an already shrunken size as its full
        // one.
        if (!scaleKnown_) {
            warningScale_ = w->transform().localScale();
            scaleKnown_ = true;
        }
        w->SetActive(true);
    }
    if (GameObject* b = Blast.get()) b->SetActive(false);
    ShowWarning(0.0f);
}

void TelegraphedStrike::Update() {
    if (live_ || UIManager::ChoosingUpgrade()) return;
    timer_ -= Time::deltaTime();
    if (timer_ > 0.0f) {
        ShowWarning(Delay > 0.0f ? 1.0f - timer_ / Delay : 1.0f);
        return;
    }
    live_ = true;
    if (Collider* c = DamageVolume.get()) c->SetEnabled(true);
    if (GameObject* w = Warning.get()) w->SetActive(false);
    if (GameObject* b = Blast.get()) b->SetActive(true);
}

void TelegraphedStrike::ShowWarning(float progress) {
    GameObject* w = Warning.get();
    if (!w) return;
    // Progress 0.5 gives 0.2 + 0.8 * 0.5 = 0.6 of the full width and depth; the height is not
    // scaled.
    float s = kWarningStartScale + (1.0f - kWarningStartScale) * Mathf::Clamp01(progress);
    w->transform().SetLocalScale({warningScale_.x * s, warningScale_.y, warningScale_.z * s});
}

}  // namespace orvo
