#pragma once

#include <string>
#include <vector>

namespace orvo {

// Writes every sound effect, named clip and music track of the loaded content as WAV files, so
// that they can be listened to and checked outside the game.
class AudioExport {
  public:
    struct Written {
        std::string path;
        float seconds;
        float peak;
    };
    // Creates `folder` if needed. Throws ContentError when a file cannot be written.
    static std::vector<Written> WriteAll(const std::string& folder);
    // "Enemy hit" to "enemy_hit".
    static std::string FileStem(const std::string& name);
};

}  // namespace orvo
