/*
 * Computes scale, position, rotation and colour afresh from the elapsed time and the resting
 * values captured once, rather than adding to the previous frame. Repeated showings of a pooled
 * object therefore start from the same pose and do not drift. Activation, each tick and a tint all
 * end in Apply, which poses the object and then paints it.
 */
#include "Scripts/Misc/ScaleAndFade.h"
#include "Scripts/UI/AccessibilityOptions.h"

#include "Scripts/Singletons/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

// Below this alpha a renderer is switched off rather than drawn invisibly.
constexpr float kInvisible = 0.002f;

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void ScaleAndFade::Awake() {
    Collect();
}

void ScaleAndFade::Collect() {
    // A second capture would record an already animated pose and faded colours as the resting
    // ones.
    if (collected_) return;
    collected_ = true;
    restScale_ = transform().localScale();
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    std::vector<MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren<MeshRenderer>(renderers, true);
    std::vector<Text*> labels;
    gameObject().GetComponentsInChildren<Text>(labels, true);
    painted_.reserve(renderers.size() + labels.size());
    for (MeshRenderer* r : renderers)
        painted_.push_back({Ref<MeshRenderer>(r), {}, r->material().color});
    for (Text* t : labels) painted_.push_back({{}, Ref<Text>(t), t->color});
}

void ScaleAndFade::OnEnable() {
    Collect();
    elapsed_ = 0.0f;
    // Drops the tint of the previous showing, so a tint has to be given after activation.
    tint_ = Color::white();
    Apply();
}

void ScaleAndFade::Update() {
    if (ContinueInMenu || !UIManager::ChoosingUpgrade()) elapsed_ += Time::deltaTime();
    Apply();
}

void ScaleAndFade::Tint(Color tint) {
    if (!Tintable) return;
    tint_ = tint;
    Apply();
}

float ScaleAndFade::Progress() const {
    // Tested before Duration, so a zero Duration still holds the start through Delay and then
    // jumps to the end, without dividing by zero.
    if (elapsed_ <= Delay) return 0.0f;
    if (Duration <= 0.0f) return 1.0f;
    return Mathf::Clamp01((elapsed_ - Delay) / Duration);
}

void ScaleAndFade::Apply() {
    float t = Progress();
    // Halfway, t = 0.5 gives 1 - 0.25 = 0.75. With ScaleFrom 0.5 and ScaleTo 1.5 the factor is
    // then 1.25.
    float shaped = EaseOut ? 1.0f - (1.0f - t) * (1.0f - t) : t;
    transform().SetLocalScale(Vector3::Scale(restScale_, Lerp(ScaleFrom, ScaleTo, shaped)));
    transform().SetLocalPosition(restPosition_ + Move * shaped);
    if (Spin != 0.0f) {
        // Uses the raw elapsed time, so the turning also goes on during Delay and after the fade
        // has ended.
        float turned = Spin * elapsed_;
        transform().SetLocalRotation(Quaternion::AngleAxis(turned, Vector3::up()) * restRotation_);
    }
    Paint(AlphaFrom + (AlphaTo - AlphaFrom) * shaped);
}

void ScaleAndFade::Paint(float alphaFactor) {
    // Reduced flashing tones the bright layers down; the effect's words stay readable.
    float burst = AccessibilityOptions::BurstStrength();
    for (Painted& p : painted_) {
        float layer = p.renderer.get() ? burst : 1.0f;
        Color c{p.authored.r * tint_.r, p.authored.g * tint_.g, p.authored.b * tint_.b,
                Mathf::Clamp01(p.authored.a * alphaFactor * layer)};
        if (MeshRenderer* r = p.renderer.get()) {
            r->material().color = c;
            // Decided anew at each paint, so a renderer switched off at the end of a fade comes
            // back when the next showing raises its alpha.
            r->enabled = c.a > kInvisible;
        } else if (Text* label = p.label.get()) {
            label->color = c;
        }
    }
}

}  // namespace orvo
