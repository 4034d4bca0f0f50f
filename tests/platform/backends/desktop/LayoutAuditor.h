#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/backends/desktop/LabelDrawer.h"
#include "platform/ui/CanvasRect.h"

struct ImGuiContext;

namespace orvo {
class GameObject;
}

namespace orvo::test {

// Looks at every widget the canvases show at the current window size, the way a player sees
// them: each label measured with the fonts the renderer draws it with, and every two elements
// compared. A fault is a text that does not fit its box, an element outside the window, two
// texts or controls on top of each other, or something crossing the edge of a panel (a panel
// holds a thing wholly or not at all). Pairs meant to lie on top of each other are named in
// `Layered`.
class LayoutAuditor {
  public:
    LayoutAuditor();
    ~LayoutAuditor();
    LayoutAuditor(const LayoutAuditor&) = delete;
    LayoutAuditor& operator=(const LayoutAuditor&) = delete;

    // Object names of elements drawn over one another on purpose (a text and its shadow).
    void Layered(std::string a, std::string b) {
        layered_.emplace_back(std::move(a), std::move(b));
    }

    // Every fault of what is shown now, each naming `screen`, the element and its text.
    std::vector<std::string> Faults(const std::string& screen);

  private:
    enum class Kind { Text, Control, Panel };
    struct Element {
        const GameObject* object;
        Kind kind;
        CanvasRect rect;  // for a text: where its lines are drawn
        std::string text;
        std::string path;
    };

    void Collect(std::vector<std::string>& faults, const std::string& screen);
    void Compare(const Element& a, const Element& b, std::vector<std::string>& faults,
                 const std::string& screen) const;
    bool IsLayered(const Element& a, const Element& b) const;
    static std::string Describe(const Element& e);

    ImGuiContext* context_ = nullptr;
    ImGuiContext* previous_ = nullptr;
    LabelDrawer labels_;
    std::vector<Element> elements_;
    std::vector<std::pair<std::string, std::string>> layered_;
};

}  // namespace orvo::test
