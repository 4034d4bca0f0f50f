/*
 * Keeps one list of the live labels, which each constructor joins and each destructor leaves.
 */
#include "platform/ui/Text.h"

#include <algorithm>

namespace orvo {

namespace {
// Built on first use, so even a label constructed during static initialisation finds it ready.
std::vector<Text*>& Registry() {
    static std::vector<Text*> labels = [] {
        std::vector<Text*> v;
        v.reserve(512);
        return v;
    }();
    return labels;
}
}  // namespace

Text::Text(std::string t) : text(std::move(t)) {
    Registry().push_back(this);
}

Text::~Text() {
    std::erase(Registry(), this);
}

const std::vector<Text*>& Text::All() {
    return Registry();
}

}  // namespace orvo
