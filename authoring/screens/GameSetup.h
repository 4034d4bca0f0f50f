#pragma once

#include <string>

namespace orvo {

// Loads the content, builds the persistent services, registers the screens and requests the
// first one. Throws ContentError when content is broken, the options name something that does
// not exist, or a run is asked for with a character the save has not opened.
class GameSetup {
  public:
    static void Prepare(bool sandbox, int character);
    // The same, with content from another folder (tests).
    static void Prepare(bool sandbox, int character, const std::string& contentFolder);
    // The same, then a run starts at once with the given character, through the run manager's
    // StartGame on the first frame (after the services' own first frames), as character
    // selection would start it. A gated character the stored record has not opened is refused
    // unless `openLocked` (a developer flag) says otherwise.
    static void PrepareRun(int character, bool openLocked = false);
    static void PrepareRun(int character, const std::string& contentFolder,
                           bool openLocked = false);

  private:
    static void PrepareServicesAndScreens(int character, const std::string& contentFolder);
};

}  // namespace orvo
