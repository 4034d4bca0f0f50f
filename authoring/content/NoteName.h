#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// Note names as musicians write them: a letter, an optional sharp or flat and an octave, "C4"
// being middle C (MIDI note 60) and "A4" 440 Hz.
class NoteName {
  public:
    // "C4", "F#3", "Bb5" to a MIDI note number; nothing for text that is not a note.
    static std::optional<int> Parse(std::string_view text);
    // The pitch class of a letter with an optional sharp or flat ("C" 0, "F#" 6, "Bb" 10), and
    // how many characters it took; nothing when `text` does not start with one.
    static std::optional<int> PitchClass(std::string_view text, size_t& used);
    static std::string Format(int pitch);
};

}  // namespace orvo
