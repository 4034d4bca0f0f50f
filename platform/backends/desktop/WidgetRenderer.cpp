/*
 * Turns the scene's texts, images, sliders and scrollbars into ImGui draw commands and submits
 * them through OpenGL. Initialise must succeed before Render has a usable context, fonts and
 * shaders. Render first stores the frame's scale, screen height, selection and pulse in members,
 * which the drawing helpers then read, so the helpers are meaningful only within it. Layout
 * rectangles count from the bottom-left and pass through ToPixels, because ImGui counts from the
 * top-left.
 */
#include "platform/backends/desktop/WidgetRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/desktop/GlApi.h"
#include "platform/backends/desktop/ImGuiColor.h"
#include "platform/backends/desktop/WidgetFonts.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace orvo {

namespace {

// Alpha is multiplied too, so two half-transparent colours give a quarter. White leaves the other
// colour as it is.
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The selection is one state for pointer, keys and pad (the pointer selects what it moves
// over), so the face shows only the selection and the press; a tint by multiplication barely
// changes a dark face, so the selected one is also lifted towards a light colour and framed.
constexpr Color kSelectionLift{0.55f, 0.8f, 1.0f, 1.0f};
constexpr float kSelectionLiftAmount = 0.3f;
constexpr Color kSelectionFrame{0.8f, 0.95f, 1.0f, 1.0f};
constexpr float kSelectionFrameWidth = 3.0f;  // pixels at 1280 x 720
// The texts on a widget that cannot be used are drawn this faint, so that it reads as greyed.
constexpr float kDisabledTextOpacity = 0.4f;

// Compares object addresses; a null selection matches nothing. A widget that is not interactable
// counts as unselected even while the event system still points at it, so it gets neither lift nor
// frame.
bool IsSelected(const Selectable& s, const GameObject* selected) {
    return selected && selected == &s.gameObject() && s.interactable;
}

// The state tint of a selectable widget's face; `selected` is the event system's selection.
Color StateTint(const Selectable& s, const GameObject* selected) {
    // The order sets the priority: disabled wins over pressed, and pressed over selected. A widget
    // both pressed and selected takes the pressed tint here, yet is still lifted and framed
    // through IsSelected.
    if (!s.interactable) return s.colors.disabled;
    if (s.pressed) return s.colors.pressed;
    if (IsSelected(s, selected)) return s.colors.selected;
    return s.colors.normal;
}

// Moves each colour channel 30% of the way to the lift colour and keeps alpha, so a faded face
// stays as faded. A red of 0.1 becomes 0.1 + 0.45 * 0.3 = 0.235.
Color Lifted(const Color& c) {
    auto mix = [](float a, float b) { return a + (b - a) * kSelectionLiftAmount; };
    return {mix(c.r, kSelectionLift.r), mix(c.g, kSelectionLift.g), mix(c.b, kSelectionLift.b),
            c.a};
}

// The selectable a label belongs to: on its own object or the nearest parent's.
const Selectable* OwningSelectable(const GameObject& o) {
    // The walk starts at the object itself and stops at the first hit, so the innermost selectable
    // decides. Null means the label belongs to no widget and is drawn at full strength.
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        if (const Selectable* s = t->gameObject().GetComponent<Selectable>()) return s;
    }
    return nullptr;
}

}  // namespace

WidgetRenderer::~WidgetRenderer() {
    if (!context_) return;
    // ImGui works on one global current context, so ours is selected first. The OpenGL backend
    // keeps its data in the context and must shut down before the context is destroyed.
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

std::string WidgetRenderer::Initialise() {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own windows is kept
    io.LogFilename = nullptr;
    // The font atlas belongs to the context, so the font pointers held by labels_ are valid only
    // while context_ lives.
    labels_.SetFonts(WidgetFonts::Add(*io.Fonts));
    if (!ImGui_ImplOpenGL3_Init(kImGuiGlslVersion)) return "the widget renderer's shaders failed";
    canvases_.reserve(16);
    return {};
}

// Scales canvas units to pixels and flips y, taking the rectangle's upper edge as the top. With
// scale 1.5 and a 1080-pixel screen, x 100, y 50, 200 x 40 becomes left 150, top 1080 - 90 * 1.5 =
// 945, 300 x 60.
LabelDrawer::Box WidgetRenderer::ToPixels(const CanvasRect& r) const {
    return {r.x * scale_, screenHeight_ - (r.y + r.height) * scale_, r.width * scale_,
            r.height * scale_};
}

void WidgetRenderer::Render() {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    int width = Screen::width();
    int height = Screen::height();
    // Left before NewFrame, so no ImGui frame is begun that would not be ended.
    if (width <= 0 || height <= 0) return;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui requires a positive time step, so a frame of zero length gets a tiny one.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1.0e-4f);
    scale_ = UILayout::CanvasScale();
    screenHeight_ = static_cast<float>(height);
    gamepad_ = InputSystem::Get().isGamepad();
    // Looked up once per frame: without an event system the lookup walks the whole scene.
    const EventSystem* events = EventSystem::current();
    selected_ = events ? events->currentSelectedGameObject() : nullptr;
    // Swings between 0 and 1, one full cycle taking about 1.05 seconds (2 pi / 6).
    pulse_ = 0.5f + 0.5f * std::sin(static_cast<float>(Time::unscaledTime()) * 6.0f);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // The background list needs no ImGui window. Later commands cover earlier ones, so the world
    // labels come before the canvases.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    DrawWorldLabels(list);
    UILayout::Walk(canvases_, [&](const UILayout::Node& node) { DrawNode(list, node); });
    // Up to here commands were only collected; this closes the lists, and the draw data is valid
    // for submitting after it.
    ImGui::Render();
    glViewport(0, 0, width, height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void WidgetRenderer::DrawWorldLabels(ImDrawList& list) {
    const Camera* camera = nullptr;
    for (Text* label : Text::All()) {
        const GameObject& o = label->gameObject();
        if (!o.activeInHierarchy() || o.isPendingDestroy() || label->text.empty()) continue;
        // Texts under a canvas are reached by the layout walk in Render; drawing them here too
        // would show them twice.
        if (UILayout::CanvasOf(o)) continue;
        // Looked up at the first label that needs it, so a scene without floating labels skips the
        // lookup. Without a camera no label can be placed, hence the return.
        if (!camera) camera = Camera::main();
        if (!camera) return;
        Vector3 screen = camera->WorldToScreenPoint(o.transform().position());
        // Points at or behind the near plane are dropped, as a projection from behind the camera
        // would land at a misleading place.
        if (screen.z <= camera->nearClipPlane) continue;
        // The absolute value keeps the size positive on a mirrored object. Font size 24 at canvas
        // scale 1.5 and object scale 0.5 gives 18 pixels.
        float size = label->fontSize * scale_ * std::fabs(o.transform().lossyScale().x);
        LabelDrawer::Box box{screen.x, screenHeight_ - screen.y, 0.0f, 0.0f};
        // Floating labels sit over a busy scene: always outlined.
        labels_.Draw(list, *label, box, size, 1.0f, true);
    }
}

void WidgetRenderer::DrawNode(ImDrawList& list, const UILayout::Node& node) {
    const GameObject& o = *node.object;
    // The canvas's own object is skipped before the clip rectangle is pushed, so push and pop stay
    // paired.
    if (node.canvas && &o == &node.canvas->gameObject()) return;
    LabelDrawer::Box clip = ToPixels(node.frame.clip);
    // The final true intersects this rectangle with the one already in force instead of replacing
    // it.
    list.PushClipRect(ImVec2(clip.left, clip.top),
                      ImVec2(clip.left + clip.width, clip.top + clip.height), true);
    LabelDrawer::Box box = ToPixels(node.frame.rect);
    // Drawn back to front: the face, then the slider and scrollbar parts, then the text, with the
    // selection frames on top.
    DrawImage(list, o, box);
    DrawSlider(list, o, box);
    DrawScrollbar(list, o, box);
    const Selectable* s = o.GetComponent<Selectable>();
    if (const Text* label = o.GetComponent<Text>()) {
        const Selectable* owner = s ? s : OwningSelectable(o);
        float opacity = owner && !owner->interactable ? kDisabledTextOpacity : 1.0f;
        labels_.Draw(list, *label, box, label->fontSize * scale_ * std::fabs(node.frame.scale.y),
                     opacity, label->outline);
    }
    const bool selected = s && IsSelected(*s, selected_);
    if (selected) DrawSelectionFrame(list, box);
    if (selected && gamepad_) {
        // The gamepad user's only cue: a pulsing frame around the selection.
        float grow = 3.0f + 2.0f * pulse_;
        // The frame breathes from 3 pixels outside the box at opacity 0.75 to 5 pixels at full
        // opacity.
        list.AddRect(ImVec2(box.left - grow, box.top - grow),
                     ImVec2(box.left + box.width + grow, box.top + box.height + grow),
                     ToImGuiColor({1.0f, 0.85f, 0.35f, 0.75f + 0.25f * pulse_}), 6.0f, 0, 3.0f);
    }
    list.PopClipRect();
}

void WidgetRenderer::DrawImage(ImDrawList& list, const GameObject& o, const LabelDrawer::Box& box) {
    const Image* image = o.GetComponent<Image>();
    if (!image) return;
    Color color = image->color;
    // The lift comes after the state tint, so multiplication cannot darken it away, but before the
    // sprite's own tint, which still colours the lifted result.
    if (const Selectable* s = o.GetComponent<Selectable>()) {
        color = Multiply(color, StateTint(*s, selected_));
        if (IsSelected(*s, selected_)) color = Lifted(color);
    }
    const Sprite* sprite = image->sprite;
    if (sprite) color = Multiply(color, sprite->tint);
    if (color.a <= 0.0f || box.width <= 0.0f || box.height <= 0.0f) return;
    ImVec2 a(box.left, box.top);
    ImVec2 b(box.left + box.width, box.top + box.height);
    // An image without a sprite is a plain filled rectangle. The other shapes scale with the
    // shorter side: a 200 x 40 rounded box gets a corner radius of 10, and a glyph in a 64 x 48
    // box is 38.4 pixels high.
    if (!sprite || sprite->shape == SpriteShape::Solid) {
        list.AddRectFilled(a, b, ToImGuiColor(color));
    } else if (sprite->shape == SpriteShape::Rounded) {
        list.AddRectFilled(a, b, ToImGuiColor(color), std::min(box.width, box.height) * 0.25f);
    } else {
        labels_.DrawCentred(list, sprite->glyph.c_str(), box,
                            std::min(box.width, box.height) * 0.8f, ToImGuiColor(color));
    }
}

// The value is used as a share of the width. In a 200 x 40 box at left 100, a value of 0.25 ends
// the fill at 150 and centres the handle there with radius 20, over a track 14 pixels high. The
// state tint colours fill and handle but not the track behind.
void WidgetRenderer::DrawSlider(ImDrawList& list, const GameObject& o,
                                const LabelDrawer::Box& box) {
    const Slider* slider = o.GetComponent<Slider>();
    if (!slider) return;
    Color tint = StateTint(*slider, selected_);
    bool selected = IsSelected(*slider, selected_);
    float trackHeight = box.height * 0.35f;
    float top = box.top + (box.height - trackHeight) * 0.5f;
    float radius = box.height * 0.5f;
    float fillEnd = box.left + box.width * slider->value();
    list.AddRectFilled(ImVec2(box.left, top), ImVec2(box.left + box.width, top + trackHeight),
                       ToImGuiColor(slider->backgroundColor), trackHeight * 0.5f);
    list.AddRectFilled(ImVec2(box.left, top), ImVec2(fillEnd, top + trackHeight),
                       ToImGuiColor(Multiply(slider->fillColor, tint)), trackHeight * 0.5f);
    ImVec2 centre(fillEnd, box.top + box.height * 0.5f);
    list.AddCircleFilled(centre, radius, ToImGuiColor(Multiply(slider->handleColor, tint)), 24);
    // A selected slider's handle wears a ring, besides the frame round the whole slider.
    if (selected) {
        list.AddCircle(centre, radius + FrameWidth() * 1.5f, ToImGuiColor(kSelectionFrame), 24,
                       FrameWidth());
    }
}

// Grows with the screen height but stays at least 2 pixels: 1080 gives 4.5, while 360 would give
// 1.5 and is raised to 2.
float WidgetRenderer::FrameWidth() const {
    return std::max(2.0f, kSelectionFrameWidth * screenHeight_ / 720.0f);
}

void WidgetRenderer::DrawSelectionFrame(ImDrawList& list, const LabelDrawer::Box& box) const {
    // Drawn inside the box, so that a clipping parent (a scroll view) cannot hide it.
    float w = FrameWidth();
    // ImGui centres a stroke on its path, so moving the path in by half the width puts the
    // stroke's outer edge on the box.
    float half = w * 0.5f;
    list.AddRect(ImVec2(box.left + half, box.top + half),
                 ImVec2(box.left + box.width - half, box.top + box.height - half),
                 ToImGuiColor(kSelectionFrame), std::min(box.width, box.height) * 0.2f, 0, w);
}

void WidgetRenderer::DrawScrollbar(ImDrawList& list, const GameObject& o,
                                   const LabelDrawer::Box& box) {
    const Scrollbar* bar = o.GetComponent<Scrollbar>();
    if (!bar) return;
    float rounding = box.width * 0.5f;
    list.AddRectFilled(ImVec2(box.left, box.top),
                       ImVec2(box.left + box.width, box.top + box.height),
                       ToImGuiColor(bar->trackColor), rounding);
    // Keeps the handle between 5% of the track and its full length: in a 200-pixel bar a size of 0
    // still gives 10 pixels.
    float handle = std::clamp(bar->handleSize, 0.05f, 1.0f) * box.height;
    // The handle travels over what it leaves free, so value 0 is the top and 1 the bottom. With a
    // 50-pixel handle in 200 pixels, 0.5 puts its top 75 pixels down.
    float top = box.top + std::clamp(bar->value, 0.0f, 1.0f) * (box.height - handle);
    list.AddRectFilled(ImVec2(box.left, top), ImVec2(box.left + box.width, top + handle),
                       ToImGuiColor(Multiply(bar->handleColor, StateTint(*bar, selected_))),
                       rounding);
}

}  // namespace orvo
