#include "platform/core/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace orvo {

namespace {

// The shortest decimal digits that read back as `value` (positive, finite, not zero), and the
// decimal exponent of the first digit: value ~ d.ddd x 10^exponent. printf rounds correctly, so
// the first precision that reads back gives the nearest of the shortest candidates.
struct Decimal {
    char digits[12];
    int count = 0;
    int exponent = 0;
};

Decimal Shortest(float value) {
    Decimal d;
    char text[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value || precision == 9) break;
    }
    const char* e = std::strchr(text, 'e');
    for (const char* c = text; c < e; ++c) {
        if (*c != '.') d.digits[d.count++] = *c;
    }
    d.exponent = std::atoi(e + 1);
    // Trailing zeros carry nothing (printf may give "1.0e+01" before "1e+01" reads back).
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

std::string Scientific(const Decimal& d) {
    std::string out(1, d.digits[0]);
    if (d.count > 1) {
        out += '.';
        out.append(d.digits + 1, static_cast<size_t>(d.count - 1));
    }
    out += d.exponent < 0 ? "e-" : "e+";
    int magnitude = std::abs(d.exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// `value` is the number `d` was made from. A whole number is written with its exact digits
// rather than the shortest ones padded with zeros, as std::to_chars does.
std::string Fixed(const Decimal& d, float value) {
    std::string_view digits(d.digits, static_cast<size_t>(d.count));
    if (d.exponent < 0) {
        return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + std::string(digits);
    }
    size_t whole = static_cast<size_t>(d.exponent) + 1;
    if (whole >= digits.size()) {
        char exact[48];
        std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(value));
        return exact;
    }
    return std::string(digits.substr(0, whole)) + '.' + std::string(digits.substr(whole));
}

// Writes the sign and the special values; false when `value` needs digits.
bool Special(float value, std::string& out) {
    if (std::signbit(value) && !std::isnan(value)) out += '-';
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        out += "inf";
    } else {
        return false;
    }
    return true;
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::to_chars_result FloatChars::ToChars(char* first, char* last, float value) {
    std::string out;
    if (Special(value, out)) return Put(first, last, out);
    if (value == 0.0f) return Put(first, last, out + '0');
    Decimal d = Shortest(std::fabs(value));
    std::string fixed = Fixed(d, std::fabs(value));
    std::string scientific = Scientific(d);
    return Put(first, last, out + (fixed.size() <= scientific.size() ? fixed : scientific));
}

std::to_chars_result FloatChars::ToCharsScientific(char* first, char* last, float value) {
    std::string out;
    if (Special(value, out)) return Put(first, last, out);
    if (value == 0.0f) return Put(first, last, out + "0e+00");
    return Put(first, last, out + Scientific(Shortest(std::fabs(value))));
}

std::from_chars_result FloatChars::FromChars(const char* first, const char* last, float& value) {
    // from_chars takes no leading space or plus sign and no hexadecimal prefix; strtof would.
    std::string text(first, last);
    size_t body = !text.empty() && text[0] == '-' ? 1 : 0;
    if (body >= text.size() || std::isspace(static_cast<unsigned char>(text[body])) ||
        text[body] == '+') {
        return {first, std::errc::invalid_argument};
    }
    if (text.size() > body + 1 && text[body] == '0' &&
        (text[body + 1] == 'x' || text[body + 1] == 'X')) {
        text.resize(body + 1);
    }
    errno = 0;
    char* end = nullptr;
    float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // strtof also says ERANGE for subnormal results, which from_chars reads as they are.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0f)) {
        return {stop, std::errc::result_out_of_range};
    }
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace orvo
