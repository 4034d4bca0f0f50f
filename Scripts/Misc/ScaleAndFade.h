#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace orvo {

// Plays a short animation on its object after each activation: the object's scale goes from
// ScaleFrom to ScaleTo times its resting scale, it moves by Move and turns about the vertical
// axis at Spin degrees per second, and every renderer and label under it fades from AlphaFrom to
// AlphaTo times its authored alpha. Before Delay it holds the start, after Delay + Duration the
// end. Whoever places the effect may tint it: the authored colours are multiplied by the tint.
// The renderers and labels are collected once, so playing allocates nothing.
class ScaleAndFade : public Component {
  public:
    float Delay = 0.0f;
    float Duration = 0.5f;
    Vector3 ScaleFrom{1.0f, 1.0f, 1.0f};
    Vector3 ScaleTo{1.0f, 1.0f, 1.0f};
    float AlphaFrom = 1.0f;
    float AlphaTo = 1.0f;
    Vector3 Move{};
    float Spin = 0.0f;
    // Fast start, slow end (quadratic); otherwise linear.
    bool EaseOut = true;
    // Whether the animation also runs while an upgrade is being chosen.
    bool ContinueInMenu = true;
    // Whether a tint from the one who placed the effect applies to this layer.
    bool Tintable = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Multiplies the authored colours by `tint` (alpha untouched) until the next activation.
    void Tint(Color tint);
    // 0 at the start of the animation, 1 at its end.
    float Progress() const;
    float Elapsed() const { return elapsed_; }

  private:
    struct Painted {
        Ref<MeshRenderer> renderer;
        Ref<Text> label;
        Color authored;
    };
    void Collect();
    void Apply();
    void Paint(float alphaFactor);

    std::vector<Painted> painted_;
    bool collected_ = false;
    Vector3 restScale_{1.0f, 1.0f, 1.0f};
    Vector3 restPosition_{};
    Quaternion restRotation_ = Quaternion::identity();
    Color tint_ = Color::white();
    float elapsed_ = 0.0f;
};

}  // namespace orvo
