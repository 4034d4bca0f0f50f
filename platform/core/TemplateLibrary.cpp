/*
 * Keeps templates in one function-local deque and looks them up by a linear search on the name.
 */
#include "platform/core/TemplateLibrary.h"

namespace orvo {

std::deque<Template>& TemplateLibrary::Storage() {
    static std::deque<Template> templates;
    return templates;
}

const Template& TemplateLibrary::Register(Template t) {
    for (Template& existing : Storage()) {
        if (existing.name == t.name) {
            // Assigning in place keeps the address, so pointers handed out earlier now see the new
            // template.
            existing = std::move(t);
            return existing;
        }
    }
    // Appending to a deque leaves references to its elements valid.
    Storage().push_back(std::move(t));
    return Storage().back();
}

const Template* TemplateLibrary::Find(std::string_view name) {
    for (const Template& t : Storage()) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

void TemplateLibrary::Clear() {
    // Pointers and references from Register and Find dangle after this.
    Storage().clear();
}

}  // namespace orvo
