#pragma once

#include <deque>
#include <string_view>

#include "platform/core/Template.h"

namespace orvo {

// Owns the authored templates for the whole process. Addresses stay stable, so game code holds
// `const Template*` freely.
class TemplateLibrary {
  public:
    // Adds a template; a second template with the same name replaces the first.
    static const Template& Register(Template t);
    static const Template* Find(std::string_view name);
    static void Clear();

  private:
    static std::deque<Template>& Storage();
};

}  // namespace orvo
