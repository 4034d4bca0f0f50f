/*
 * Joins the collected problems, a newline between each two, and throws them as one ContentError.
 */
#include "authoring/content/ContentErrors.h"

namespace orvo {

void ContentErrors::ThrowIfAny() const {
    if (problems_.empty()) return;
    std::string text;
    for (const std::string& p : problems_) {
        if (!text.empty()) text += '\n';
        text += p;
    }
    throw ContentError(text);
}

}  // namespace orvo
