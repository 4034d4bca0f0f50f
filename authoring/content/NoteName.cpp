/*
 * Converts between note text and MIDI numbers through semitones counted from C. Parse lets
 * PitchClass consume the letter and accidental, then accepts exactly one octave digit after them.
 */
#include "authoring/content/NoteName.h"

namespace orvo {

std::optional<int> NoteName::PitchClass(std::string_view text, size_t& used) {
    static const int kFromC[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pitchClass = kFromC[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pitchClass += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 first avoids a negative remainder: Cb is -1 and becomes 11, while B# is 12 and
    // becomes 0.
    return (pitchClass + 12) % 12;
}

std::optional<int> NoteName::Parse(std::string_view text) {
    size_t used = 0;
    std::optional<int> pitchClass = PitchClass(text, used);
    if (!pitchClass || used + 1 != text.size()) return std::nullopt;
    char octave = text[used];
    if (octave < '0' || octave > '9') return std::nullopt;
    // Cb and B# belong to the neighbouring octave.
    int shift = 0;
    if (text[0] == 'C' && used == 2 && text[1] == 'b') shift = -12;
    if (text[0] == 'B' && used == 2 && text[1] == '#') shift = 12;
    // "Bb5" gives (5 + 1) * 12 + 10 = 82, and "Cb4" gives 60 + 11 - 12 = 59.
    return (octave - '0' + 1) * 12 + *pitchClass + shift;
}

std::string NoteName::Format(int pitch) {
    static const char* kNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                     "F#", "G",  "G#", "A",  "A#", "B"};
    int octave = pitch / 12 - 1;
    return std::string(kNames[((pitch % 12) + 12) % 12]) + std::to_string(octave);
}

}  // namespace orvo
