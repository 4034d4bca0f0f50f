#include "Scripts/UI/NoticeBanner.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace orvo {

void NoticeBanner::Awake() {
    SetVisible(false);
}

void NoticeBanner::SetVisible(bool visible) {
    GameObject* shown = panel ? panel.get() : (label ? &label->gameObject() : nullptr);
    if (shown) shown->SetActive(visible);
}

void NoticeBanner::Update() {
    if (secondsLeft_ <= 0.0f) return;
    // The real clock: a paused game or a slowed death screen must not keep it up for ever.
    secondsLeft_ -= Time::unscaledDeltaTime();
    if (secondsLeft_ > 0.0f) return;
    shown_.clear();
    SetVisible(false);
}

void NoticeBanner::Show(const std::string& message) {
    if (!shown_.empty()) shown_ += '\n';
    shown_ += message;
    secondsLeft_ = kShowSeconds;
    if (label) label->text = shown_;
    SetVisible(true);
}

bool NoticeBanner::Post(const std::string& message) {
    NoticeBanner* banner = FindObjectOfType<NoticeBanner>();
    if (!banner) return false;
    banner->Show(message);
    return true;
}

}  // namespace orvo
