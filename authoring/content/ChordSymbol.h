#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// A chord as lead sheets write it: "Am", "F", "G7", "Cmaj7", "Dm7b5", "Esus4", "C/E".
class ChordSymbol {
  public:
    int root = 0;  // pitch class, C = 0
    // Intervals above the root, from the root itself up.
    std::vector<int> intervals;
    // Pitch class the bass plays (the root unless a slash names another).
    int bass = 0;

    // Nothing for a text that is not a chord.
    static std::optional<ChordSymbol> Parse(std::string_view text);
    // The known chord qualities, for error messages.
    static const char* Qualities();

    // The chord's pitch classes placed in the octave from `low` up, lowest first.
    std::vector<int> Voicing(int low) const;
    // The lowest note at or above `low` with the pitch class `root + interval`.
    static int Place(int pitchClass, int low);
};

}  // namespace orvo
