#pragma once

#include <string>
#include <vector>

#include "platform/backends/desktop/LabelDrawer.h"
#include "platform/core/EngineSystem.h"
#include "platform/ui/UILayout.h"

struct ImDrawList;
struct ImGuiContext;

namespace orvo {

// Draws the widget layer over the 3D frame with Dear ImGui's draw lists: floating world-space
// labels first, then every canvas in sorting order. The widgets' state lives in the scene; this
// only reads it. The fonts are WidgetFonts' set.
class WidgetRenderer : public EngineSystem {
  public:
    static constexpr int kRenderOrder = 1001;

    WidgetRenderer() = default;
    ~WidgetRenderer() override;
    WidgetRenderer(const WidgetRenderer&) = delete;
    WidgetRenderer& operator=(const WidgetRenderer&) = delete;

    // Needs the window's GL context current. Empty on success, else what failed.
    std::string Initialise();
    void Render() override;
    int order() const override { return kRenderOrder; }

  private:
    LabelDrawer::Box ToPixels(const CanvasRect& r) const;
    void DrawWorldLabels(ImDrawList& list);
    void DrawNode(ImDrawList& list, const UILayout::Node& node);
    void DrawImage(ImDrawList& list, const GameObject& o, const LabelDrawer::Box& box);
    void DrawSlider(ImDrawList& list, const GameObject& o, const LabelDrawer::Box& box);
    void DrawScrollbar(ImDrawList& list, const GameObject& o, const LabelDrawer::Box& box);
    // The frame round the selected widget, in every input scheme.
    void DrawSelectionFrame(ImDrawList& list, const LabelDrawer::Box& box) const;
    float FrameWidth() const;

    LabelDrawer labels_;
    std::vector<const Canvas*> canvases_;
    ImGuiContext* context_ = nullptr;
    float scale_ = 1.0f;
    float screenHeight_ = 0.0f;
    const GameObject* selected_ = nullptr;
    bool gamepad_ = false;
    float pulse_ = 0.0f;
};

}  // namespace orvo
