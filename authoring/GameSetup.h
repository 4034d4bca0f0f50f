#pragma once

namespace orvo {

// Registers the screens and templates built from content/ and requests the first screen.
class GameSetup {
public:
    static void Prepare(bool sandbox, int character);
};

}  // namespace orvo
