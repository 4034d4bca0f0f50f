/*
 * Turns chord text into pitch classes and lays them out as notes. Parse takes the root from the
 * front, splits off the bass at the first slash and looks the remainder up in a table by exact
 * text. Voicing then folds root plus intervals into one octave through Place.
 */
#include "authoring/content/ChordSymbol.h"

#include <algorithm>

#include "authoring/content/NoteName.h"

namespace orvo {

namespace {

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

const std::vector<Quality>& QualityTable() {
    static const std::vector<Quality> table = {
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"mMaj7", {0, 3, 7, 11}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},
        {"aug", {0, 4, 8}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"5", {0, 7}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"9", {0, 4, 7, 10, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
    };
    return table;
}

}  // namespace

// Written by hand beside the table, so a quality added there has to be added here too.
const char* ChordSymbol::Qualities() {
    return "(none), m, 7, maj7, m7, mMaj7, 6, m6, dim, dim7, m7b5, aug, sus2, sus4, 7sus4, 5, "
           "add9, madd9, 9, m9, maj9";
}

std::optional<ChordSymbol> ChordSymbol::Parse(std::string_view text) {
    size_t used = 0;
    std::optional<int> root = NoteName::PitchClass(text, used);
    if (!root) return std::nullopt;
    std::string_view rest = text.substr(used);
    std::string_view over;
    // The split comes before the lookup, so "Am7/G" is matched as "m7" with "G" left for the bass.
    if (size_t slash = rest.find('/'); slash != std::string_view::npos) {
        over = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
    }
    ChordSymbol chord;
    chord.root = *root;
    chord.bass = *root;
    bool known = false;
    for (const Quality& q : QualityTable()) {
        if (q.suffix == rest) {
            chord.intervals = q.intervals;
            known = true;
            break;
        }
    }
    if (!known) return std::nullopt;
    if (!over.empty()) {
        size_t bassUsed = 0;
        std::optional<int> bass = NoteName::PitchClass(over, bassUsed);
        // The note name must use up the whole text after the slash; anything trailing rejects the
        // chord.
        if (!bass || bassUsed != over.size()) return std::nullopt;
        chord.bass = *bass;
    }
    return chord;
}

int ChordSymbol::Place(int pitchClass, int low) {
    // In C++ the remainder of a negative number is negative, hence the second step: pitch class 0
    // from low 45 gives -45 % 12 = -9, then 3, so note 48.
    int offset = ((pitchClass - low) % 12 + 12) % 12;
    return low + offset;
}

std::vector<int> ChordSymbol::Voicing(int low) const {
    std::vector<int> notes;
    for (int interval : intervals) {
        // Folding drops a ninth beside the root: "C9" from 60 gives 60, 62, 64, 67, 70.
        int note = Place((root + interval) % 12, low);
        if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace orvo
