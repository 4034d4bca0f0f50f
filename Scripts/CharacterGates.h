#pragma once

#include <memory>
#include <string>

namespace orvo {

class SaveFile;

// What the lifetime records open: the first gated character opens with a longest run of 10
// minutes, the second with a highest level of 50; any later gated character is open. The
// character selection shows these gates, and a run started from the command line keeps to
// them as well.
class CharacterGates {
  public:
    static constexpr float kLongestTimeGate = 600.0f;
    static constexpr int kHighestLevelGate = 50;

    // `gate` counts the gated characters in roster order from 0. No record opens nothing gated.
    static bool IsOpen(int gate, const SaveFile* record);

    // The record in the save file at `path`, read without the save service (before the game
    // runs). Missing, unreadable or foreign files give none; `why` says what was found.
    static std::unique_ptr<SaveFile> ReadStored(const std::string& path, std::string& why);
};

}  // namespace orvo
