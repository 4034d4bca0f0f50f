/*
 * Walks the widgets on the canvases, turns them into a flat list of rectangles and reports layout
 * faults as sentences. Faults drives it: it switches to the auditor's own ImGui context, lets
 * Collect fill the list and judge elements singly, hands pairs to Compare, then puts the earlier
 * context back. Rectangles are in canvas units with y growing upwards, but labels are measured in
 * window pixels, so Collect converts both ways. The list holds pointers to live objects and is
 * rebuilt on each call; the layered pairs stay.
 */
#include "platform/backends/desktop/LayoutAuditor.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "platform/backends/desktop/WidgetFonts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"

namespace orvo::test {

namespace {

// Canvas units an edge may pass another by before it counts: rounding, not layout.
constexpr float kSlack = 1.0f;

// Boxes must run into each other by more than the slack: spans 0 to 10 and 9 to 19 do not overlap,
// 0 to 10 and 8 to 18 do.
bool Overlap(const CanvasRect& a, const CanvasRect& b) {
    return a.x + kSlack < b.max().x && b.x + kSlack < a.max().x && a.y + kSlack < b.max().y &&
           b.y + kSlack < a.max().y;
}

bool Inside(const CanvasRect& inner, const CanvasRect& outer) {
    return inner.x + kSlack >= outer.x && inner.y + kSlack >= outer.y &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

// Starts at the parent of `b`, so an object is not its own ancestor.
bool IsAncestor(const GameObject& a, const GameObject& b) {
    for (const Transform* t = b.transform().parent(); t; t = t->parent()) {
        if (&t->gameObject() == &a) return true;
    }
    return false;
}

// Climbs to the nearest canvas and stops there, which gives "Canvas/Panel/Label" without the
// objects above the canvas.
std::string Path(const GameObject& o) {
    std::string path = o.name;
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name + "/" + path;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return path;
}

std::string Size(float w, float h) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0f x %.0f", w, h);
    return buffer;
}

// Where the lines of a label of `width` x `height` canvas units sit in its box.
CanvasRect InkRect(const Text& label, const CanvasRect& box, float width, float height) {
    // Left and bottom are the starting case. Ink 100 wide in a box 300 wide at x 10 begins at 110
    // when centred and at 210 when right-aligned; ink wider than its box sticks out on both sides
    // when centred.
    CanvasRect ink{box.x, box.y, width, height};
    if (label.alignment == TextAlignment::Center) ink.x += (box.width - width) * 0.5f;
    if (label.alignment == TextAlignment::Right) ink.x += box.width - width;
    if (label.verticalAlignment == VerticalAlignment::Top) ink.y = box.max().y - height;
    if (label.verticalAlignment == VerticalAlignment::Middle) ink.y += (box.height - height) * 0.5f;
    return ink;
}

// A panel is a visible block smaller than the window; full-screen dims and backgrounds lie
// under everything by design.
bool IsPanel(const Image& image, const CanvasRect& rect, const CanvasRect& root) {
    // The sprite's tint multiplies the colour, so a faint tint hides an opaque image.
    float alpha = image.color.a * (image.sprite ? image.sprite->tint.a : 1.0f);
    if (alpha <= 0.05f) return false;
    // One smaller side is enough: a strip across the whole width but only 100 high is a panel.
    return rect.width < root.width - kSlack || rect.height < root.height - kSlack;
}

}  // namespace

LayoutAuditor::LayoutAuditor() {
    // Remembered because ImGui has one current context at a time, and a renderer may be using it.
    previous_ = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui writes no settings file to the working directory.
    io.IniFilename = nullptr;
    labels_.SetFonts(WidgetFonts::Add(*io.Fonts));
    io.Fonts->Build();
    elements_.reserve(512);
}

LayoutAuditor::~LayoutAuditor() {
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

// Controls and panels carry an empty text, so they are named by their path alone.
std::string LayoutAuditor::Describe(const Element& e) {
    std::string d = "'" + e.path + "'";
    if (!e.text.empty()) d += " (\"" + e.text + "\")";
    return d;
}

void LayoutAuditor::Collect(std::vector<std::string>& faults, const std::string& screen) {
    elements_.clear();
    const float scale = UILayout::CanvasScale();
    const CanvasRect root = UILayout::RootFrame().rect;
    std::vector<const Canvas*> canvases;
    UILayout::Walk(canvases, [&](const UILayout::Node& node) {
        const GameObject& o = *node.object;
        if (&o == &node.canvas->gameObject()) return;
        CanvasRect rect = node.frame.rect;
        // Scrolled out of its view: not shown.
        if (!Overlap(rect, node.frame.clip) && !(node.frame.clip == root)) return;
        // A partly scrolled widget is judged by its visible part. Widgets clipped by nothing but
        // the window stay whole, or they could not be found reaching out of it.
        if (!(node.frame.clip == root)) rect = rect.Intersect(node.frame.clip);
        const Text* label = o.GetComponent<Text>();
        if (label && !label->text.empty() && label->color.a > 0.05f) {
            // Size in window pixels: 36 units at a canvas scale of 2/3 give 24. The absolute value
            // keeps a mirrored widget's size positive.
            const float pixelSize = label->fontSize * scale * std::fabs(node.frame.scale.y);
            LabelDrawer::Extent e =
                labels_.Measure(*label, node.frame.rect.width * scale, pixelSize);
            // The element is the ink, not the box, so a wide box with a short text does not
            // collide with its neighbours.
            Element text{&o, Kind::Text,
                         InkRect(*label, node.frame.rect, e.width / scale, e.height / scale),
                         label->text, Path(o)};
            // Compared in pixels, so the slack here is one pixel; the message turns the sizes back
            // into canvas units.
            if (e.width > node.frame.rect.width * scale + kSlack ||
                e.height > node.frame.rect.height * scale + kSlack) {
                faults.push_back(screen + ": " + Describe(text) + " needs " +
                                 Size(e.width / scale, e.height / scale) + " (" +
                                 std::to_string(e.lines) + " lines), its box is " +
                                 Size(node.frame.rect.width, node.frame.rect.height));
            }
            elements_.push_back(std::move(text));
        }
        const Selectable* control = o.GetComponent<Selectable>();
        const Image* image = o.GetComponent<Image>();
        // A control with an image is listed as a control, not as a panel too. Its own label, if on
        // the same object, is a second element.
        if (control) {
            elements_.push_back({&o, Kind::Control, rect, "", Path(o)});
        } else if (image && IsPanel(*image, rect, root)) {
            elements_.push_back({&o, Kind::Panel, rect, "", Path(o)});
        }
    });
    for (const Element& e : elements_) {
        if (!Inside(e.rect, root)) {
            faults.push_back(screen + ": " + Describe(e) + " reaches out of the " +
                             Size(root.width, root.height) + " window");
        }
    }
}

bool LayoutAuditor::IsLayered(const Element& a, const Element& b) const {
    // Names are matched exactly and in either order, wherever the objects sit in the tree.
    for (const auto& [first, second] : layered_) {
        if ((a.object->name == first && b.object->name == second) ||
            (a.object->name == second && b.object->name == first)) {
            return true;
        }
    }
    return false;
}

void LayoutAuditor::Compare(const Element& a, const Element& b, std::vector<std::string>& faults,
                            const std::string& screen) const {
    if (!Overlap(a.rect, b.rect) || IsLayered(a, b)) return;
    const bool aHolds = IsAncestor(*a.object, *b.object);
    const bool bHolds = IsAncestor(*b.object, *a.object);
    if (aHolds || bHolds) {
        const Element& holder = aHolds ? a : b;
        const Element& held = aHolds ? b : a;
        // A text has no area that must contain its children, so just controls and panels are held
        // to this.
        if (holder.kind != Kind::Text && !Inside(held.rect, holder.rect)) {
            faults.push_back(screen + ": " + Describe(held) + " sticks out of " + Describe(holder));
        }
        return;
    }
    if (a.kind == Kind::Panel || b.kind == Kind::Panel) {
        // Unrelated elements may lie wholly within one another here: a label on a sibling panel is
        // normal.
        if (Inside(a.rect, b.rect) || Inside(b.rect, a.rect)) return;
        // Puts the crossing element first and the panel second in the message; with two panels,
        // `a` comes first.
        const bool aIsPanel = a.kind == Kind::Panel && b.kind != Kind::Panel;
        faults.push_back(screen + ": " + Describe(aIsPanel ? b : a) + " crosses the edge of " +
                         Describe(aIsPanel ? a : b));
        return;
    }
    faults.push_back(screen + ": " + Describe(a) + " overlaps " + Describe(b));
}

std::vector<std::string> LayoutAuditor::Faults(const std::string& screen) {
    ImGui::SetCurrentContext(context_);
    std::vector<std::string> faults;
    Collect(faults, screen);
    for (size_t i = 0; i < elements_.size(); ++i) {
        // Starting after `i` compares a pair once and reports it once.
        for (size_t j = i + 1; j < elements_.size(); ++j) {
            // An object may have given both a text and a control or panel, which share their
            // place.
            if (elements_[i].object == elements_[j].object) continue;
            Compare(elements_[i], elements_[j], faults, screen);
        }
    }
    ImGui::SetCurrentContext(previous_);
    return faults;
}

}  // namespace orvo::test
