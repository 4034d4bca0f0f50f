#pragma once

#include <string>

namespace orvo {

// Loads the content, builds the persistent services, registers the screens and requests the
// first one. Throws ContentError when content is broken or the options name something that does
// not exist.
class GameSetup {
  public:
    static void Prepare(bool sandbox, int character);
    // The same, with content from another folder (tests).
    static void Prepare(bool sandbox, int character, const std::string& contentFolder);
};

}  // namespace orvo
