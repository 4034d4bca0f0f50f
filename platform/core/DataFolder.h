#pragma once

#include <string>
#include <string_view>

namespace orvo {

// Where the game's read-only data (content, fonts) sits at run time: next to the executable, or
// in the installed data folder `../share/orvo` beside its `bin` folder. Nothing is taken from
// the folder the game was built in, so an installed or copied build runs from anywhere.
class DataFolder {
  public:
    // The folder holding the running executable (empty if the system does not say).
    static std::string ExecutableFolder();
    // The first existing `<candidate>/<relative>` of the two places, or empty.
    static std::string Find(std::string_view relative);
    // Both places for `relative`, in search order (for messages).
    static std::string Candidates(std::string_view relative);
};

}  // namespace orvo
