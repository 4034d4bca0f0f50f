#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace orvo {

// A stretch of a label's visible text drawn in one colour: bytes [begin, end) of the plain text.
struct TextRun {
    size_t begin = 0;
    size_t end = 0;
    Color color;
};

// Colour markup of labels: <color=NAME>...</color> with a colour name or #rrggbb / #rrggbbaa,
// nestable. A tag that is not valid markup (unknown colour, a closing tag with nothing open)
// stays in the text as written; a colour left open runs to the end of the text.
class ColorMarkup {
  public:
    static constexpr int kMaxNesting = 8;

    // Splits `text` into its plain text and coloured runs; `base` colours text outside any tag.
    // The output buffers are reused, so a label parsed every frame does not allocate.
    static void Parse(std::string_view text, Color base, std::string& plain,
                      std::vector<TextRun>& runs);
    // A colour name (white, black, red, green, blue, yellow, cyan, magenta, grey, orange, ...;
    // case does not matter) or #rrggbb / #rrggbbaa. False for anything else.
    static bool ParseColor(std::string_view value, Color& out);
    // The text without its markup.
    static std::string StripMarkup(std::string_view text);
};

}  // namespace orvo
