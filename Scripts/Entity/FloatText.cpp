/*
 * Turns a float into short text in fixed buffers and logs it after a prefix. Format takes the
 * shortest digits that read back as the same float, separates them from their exponent, then lays
 * them out plain or in E notation; Log joins the result to its prefix in one line.
 */
#include "Scripts/Entity/FloatText.h"

#include "platform/core/Debug.h"
#include "platform/core/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvo {

namespace {

constexpr int kPlainDigitFloor = 7;  // a float's guaranteed decimal precision

// Appends characters to a fixed buffer.
class Writer {
  public:
    // Put does no bounds check, so the buffer must hold the longest text Format can build.
    explicit Writer(FloatText::Buffer& out) : out_(out) {}
    void Put(char c) { out_[length_++] = c; }
    void Put(std::string_view s) {
        for (char c : s) Put(c);
    }
    void Zeros(int n) {
        for (int i = 0; i < n; ++i) Put('0');
    }
    std::string_view View() const { return {out_.data(), length_}; }

  private:
    FloatText::Buffer& out_;
    size_t length_ = 0;
};

void PutExponent(Writer& w, int exponent) {
    w.Put('E');
    w.Put(exponent < 0 ? '-' : '+');
    int magnitude = std::abs(exponent);
    if (magnitude < 10) w.Put('0');
    char digits[4];
    auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    w.Put(std::string_view(digits, static_cast<size_t>(end - digits)));
}

}  // namespace

std::string_view FloatText::Format(float value, Buffer& out) {
    Writer w(out);
    if (std::isnan(value)) {
        w.Put("NaN");
        return w.View();
    }
    // The sign goes first, so negative zero comes out as "-0".
    if (std::signbit(value)) w.Put('-');
    if (std::isinf(value)) {
        w.Put("Infinity");
        return w.View();
    }
    if (value == 0.0f) {
        w.Put('0');
        return w.View();
    }

    // Shortest round-trip digits in scientific form, e.g. "5.2e+00" or "1e-05".
    char sci[32];
    auto end = FloatChars::ToCharsScientific(sci, sci + sizeof sci, std::fabs(value)).ptr;
    std::string_view text(sci, static_cast<size_t>(end - sci));
    size_t e = text.find('e');
    char digits[16];
    int count = 0;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits[count++] = c;
    }
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    std::string_view mantissa(digits, static_cast<size_t>(count));

    // `scale` counts the digits before the decimal point (negative: zeros after it).
    int scale = exponent + 1;
    // The limit grows with the digit count, so 12345678 stays plain at scale 8, while ten million
    // has one significant digit, exceeds the limit of 7 and becomes "1E+07". At the small end
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05".
    int plainLimit = count > kPlainDigitFloor ? count : kPlainDigitFloor;
    if (scale > plainLimit || scale < -3) {
        w.Put(mantissa[0]);
        if (count > 1) {
            w.Put('.');
            w.Put(mantissa.substr(1));
        }
        PutExponent(w, exponent);
    } else if (scale <= 0) {
        w.Put("0.");
        w.Zeros(-scale);
        w.Put(mantissa);
    } else if (scale >= count) {
        w.Put(mantissa);
        w.Zeros(scale - count);
    } else {
        w.Put(mantissa.substr(0, static_cast<size_t>(scale)));
        w.Put('.');
        w.Put(mantissa.substr(static_cast<size_t>(scale)));
    }
    return w.View();
}

void FloatText::Log(std::string_view prefix, float value) {
    char line[Debug::kMaxLineLength];
    Buffer digits;
    std::string_view text = Format(value, digits);
    // Room for the number is set aside first, so an overlong prefix is cut and the number stays
    // whole.
    size_t head =
        prefix.size() < sizeof line - kMaxLength ? prefix.size() : sizeof line - kMaxLength;
    prefix.copy(line, head);
    text.copy(line + head, text.size());
    Debug::Log(std::string_view(line, head + text.size()));
}

}  // namespace orvo
