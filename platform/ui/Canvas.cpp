/*
 * Tracks live canvases in one list that the constructor and destructor keep current.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace orvo {

namespace {
std::vector<Canvas*>& Registry() {
    // Built on first use, so a canvas constructed during static initialisation finds it ready.
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

}  // namespace orvo
