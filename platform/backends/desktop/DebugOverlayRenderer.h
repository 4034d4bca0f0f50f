#pragma once

#include <string>
#include <vector>

#include "platform/backends/desktop/GlApi.h"
#include "platform/backends/desktop/GlProgram.h"
#include "platform/core/EngineSystem.h"
#include "platform/physics/DebugLine.h"

namespace orvo {

// The debug overlay behind the tool key F5: collider outlines and the navigation surface's
// polygons drawn as lines over the scene, without depth test so walls do not hide them.
class DebugOverlayRenderer : public EngineSystem {
  public:
    static constexpr int kToggleToolKey = 4;   // F5
    static constexpr int kRenderOrder = 1000;  // after the scene (added after it), before widgets

    DebugOverlayRenderer() = default;
    ~DebugOverlayRenderer() override;
    DebugOverlayRenderer(const DebugOverlayRenderer&) = delete;
    DebugOverlayRenderer& operator=(const DebugOverlayRenderer&) = delete;

    // Needs the window's GL context current. Empty on success, else what failed.
    std::string Initialise();
    void Render() override;
    int order() const override { return kRenderOrder; }

    bool shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

  private:
    struct Vertex {
        float position[3];
        float color[4];
    };
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    size_t capacity_ = 0;
    std::vector<DebugLine> lines_;
    std::vector<Vertex> vertices_;
    bool shown_ = false;
    bool ready_ = false;
};

}  // namespace orvo
