/*
 * Reads JSON content files through small views that validate each field. LoadFile parses a
 * document, and Object and Array hand out child nodes that share ownership of it, point at their
 * part and carry a field path. The typed reads go through Find, and a fault goes through Fail into
 * the shared ContentErrors while the read still returns a usable value. Reading therefore runs on
 * after a fault, and the caller has to check the error list before relying on the results.
 */
#include "authoring/content/ContentNode.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace orvo {

namespace {

// Static, so that a node for an absent object can point at it for as long as it likes: this value
// does not belong to the node's document.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// The words carry their article because they are placed straight after "found" in the messages.
// Signed, unsigned and floating values all reach the default case.
const char* TypeName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a text";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        default:
            return "a number";
    }
}

// Accepts exactly "#" and six hex digits of either case, and leaves `out` untouched on failure.
// "#FF8000" becomes 0xFF8000, which splits into 255, 128 and 0, so red 1, green about 0.502 and
// blue 0; alpha is set to 1.
bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < 7; ++i) {
        char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        value = value * 16 + digit;
    }
    out = {static_cast<float>((value >> 16) & 0xFF) / 255.0f,
           static_cast<float>((value >> 8) & 0xFF) / 255.0f,
           static_cast<float>(value & 0xFF) / 255.0f, 1.0f};
    return true;
}

// Where the parser stopped (`byte` counts from 1), in a designer's terms: the line, the column
// and the text found there.
std::string SyntaxProblem(const std::string& text, size_t byte) {
    size_t at = byte > 0 ? byte - 1 : 0;
    if (at >= text.size()) return "the file ends before the JSON in it is complete";
    // npos + 1 is 0: the first line starts the text.
    size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    auto line =
        1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n');
    // The excerpt stops at the end of the line and after 20 bytes at most. When `at` is itself a
    // newline it is empty, which the message words as the end of the line.
    size_t lineEnd = std::min(text.find('\n', at), text.size());
    std::string found = text.substr(at, std::min<size_t>(20, lineEnd - at));
    return "unexpected text at line " + std::to_string(line) + ", column " +
           std::to_string(at - lineStart + 1) + ": " +
           (found.empty() ? std::string("the end of the line") : "'" + found + "'") +
           " (a missing or extra comma, bracket, brace or quote before it?)";
}

// A stream is used because it shortens large values: 1e39 prints as 1e+39, where std::to_string
// would write out every digit.
std::string OutOfFloatRange(double v) {
    std::ostringstream msg;
    msg << v << " is out of range (at most " << std::numeric_limits<float>::max() << " either way)";
    return msg.str();
}

// A number that fits a 32-bit float; anything else is named with its value.
bool FiniteFloat(const nlohmann::json& j, float& out) {
    double v = j.get<double>();
    out = static_cast<float>(v);
    // Judged after narrowing: 1e39 is finite as a double but becomes infinite as a float.
    return std::isfinite(out);
}

}  // namespace

ContentNode ContentNode::LoadFile(const std::string& path, const std::string& label,
                                  ContentErrors& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.Add(label + ": cannot open the file (" + path + ")");
        // The empty object lets the caller go on reading; each required field it asks for is then
        // recorded as missing as well.
        return FromJson(std::make_shared<nlohmann::json>(nlohmann::json::object()), label, errors);
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::object());
    try {
        *doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/true,
                                     /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        errors.Add(label + ": not valid JSON: " + SyntaxProblem(text.str(), e.byte));
        *doc = nlohmann::json::object();
    }
    // Catches valid JSON with another root, such as an array. After a syntax error the document is
    // already an empty object, so that fault is not reported twice here.
    if (!doc->is_object()) {
        errors.Add(label + ": the file must hold one JSON object, found " + TypeName(*doc));
        *doc = nlohmann::json::object();
    }
    return FromJson(doc, label, errors);
}

ContentNode ContentNode::FromJson(std::shared_ptr<const nlohmann::json> doc,
                                  const std::string& label, ContentErrors& errors) {
    // Taken before `doc` is moved from. The node keeps only a pointer to `errors`, so the
    // collector must outlive the node and all children made from it.
    const nlohmann::json* root = doc.get();
    return ContentNode(std::move(doc), root, label, "", &errors);
}

// Joins with a dot: path "waves[2]" and key "rate" give "waves[2].rate". An empty key names the
// node itself, and both are empty only for the root.
std::string ContentNode::FieldPath(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    if (key.empty()) return path_;
    return path_ + "." + std::string(key);
}

void ContentNode::Fail(std::string_view key, std::string_view problem) const {
    std::string where = FieldPath(key);
    errors_->Add(file_ + ": " + (where.empty() ? std::string("(top level)") : where) + ": " +
                 std::string(problem));
}

const nlohmann::json* ContentNode::Find(std::string_view key) const {
    // Looking up a key on a non-object, such as a number inside an array, counts as absent rather
    // than throwing.
    if (!value_->is_object()) return nullptr;
    auto it = value_->find(std::string(key));
    // A key whose value is null is still found, so the typed reads report "found null" instead of
    // quietly using the default.
    return it == value_->end() ? nullptr : &*it;
}

bool ContentNode::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

// The fallback silences only a missing key. A wrong type or a bad range is recorded even when a
// fallback is given, and the fallback itself is not checked against the range.
float ContentNode::Float(std::string_view key, std::optional<float> fallback, float min,
                         float max) const {
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected a number)");
        return fallback.value_or(0.0f);
    }
    if (!j->is_number()) {
        Fail(key, std::string("expected a number, found ") + TypeName(*j));
        return fallback.value_or(0.0f);
    }
    float v = 0.0f;
    if (!FiniteFloat(*j, v)) {
        Fail(key, OutOfFloatRange(j->get<double>()));
        return fallback.value_or(0.0f);
    }
    if (v < min || v > max) {
        std::ostringstream msg;
        msg << v << " is out of range";
        // The infinite bounds mean "no limit", so only a bound the caller really set is named.
        if (min != kNoMin && max != kNoMax)
            msg << " (" << min << " to " << max << ")";
        else if (min != kNoMin)
            msg << " (at least " << min << ")";
        else if (max != kNoMax)
            msg << " (at most " << max << ")";
        Fail(key, msg.str());
        // Without a fallback the nearer bound is returned: 1.5 in a range of 0 to 1 yields 1.
        return fallback.value_or(v < min ? min : max);
    }
    return v;
}

int ContentNode::Int(std::string_view key, std::optional<int> fallback, int min, int max) const {
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected a whole number)");
        return fallback.value_or(0);
    }
    // Decided by how the number is written: 3 passes, while 3.0 is parsed as floating point and
    // reported as a fraction.
    if (!j->is_number_integer()) {
        Fail(key, std::string("expected a whole number, found ") +
                      (j->is_number() ? "a fraction" : TypeName(*j)));
        return fallback.value_or(0);
    }
    const std::string range =
        " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
    // Above the largest signed value the number would wrap to a negative one.
    if (j->is_number_unsigned() &&
        j->get<unsigned long long>() > static_cast<unsigned long long>(max)) {
        Fail(key, std::to_string(j->get<unsigned long long>()) + range);
        return fallback.value_or(max);
    }
    // Read as 64 bits so that a value beyond int, such as -3000000000, is still compared and
    // reported as written.
    long long v = j->get<long long>();
    if (v < min || v > max) {
        Fail(key, std::to_string(v) + range);
        return fallback.value_or(v < min ? min : max);
    }
    // The value lies between two ints here, so the cast loses nothing.
    return static_cast<int>(v);
}

bool ContentNode::Bool(std::string_view key, std::optional<bool> fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected true or false)");
        return fallback.value_or(false);
    }
    // Only true and false pass; 0, 1 and the text "true" are recorded as faults.
    if (!j->is_boolean()) {
        Fail(key, std::string("expected true or false, found ") + TypeName(*j));
        return fallback.value_or(false);
    }
    return j->get<bool>();
}

std::string ContentNode::String(std::string_view key, std::optional<std::string> fallback,
                                bool allowEmpty) const {
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected a text)");
        return fallback.value_or("");
    }
    if (!j->is_string()) {
        Fail(key, std::string("expected a text, found ") + TypeName(*j));
        return fallback.value_or("");
    }
    std::string s = j->get<std::string>();
    // An empty text is recorded but still returned as it is; the fallback does not replace it.
    if (s.empty() && !allowEmpty) Fail(key, "must not be empty");
    return s;
}

Color ContentNode::ColorValue(std::string_view key, std::optional<Color> fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected a colour)");
        return fallback.value_or(Color::white());
    }
    Color c;
    // A text that is not a valid hex colour falls through to the shared message at the end, which
    // names both accepted forms.
    if (j->is_string() && ParseHexColor(j->get<std::string>(), c)) return c;
    if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
        // Alpha starts at 1, so a three-channel colour is opaque.
        float parts[4] = {0, 0, 0, 1};
        bool ok = true;
        for (size_t i = 0; i < j->size(); ++i) {
            const auto& e = (*j)[i];
            // Once one element fails, `ok` stays false and the type test comes first, so get is
            // never called on a non-number.
            ok = ok && e.is_number() && e.get<float>() >= 0.0f && e.get<float>() <= 1.0f;
            if (ok) parts[i] = e.get<float>();
        }
        if (ok) return {parts[0], parts[1], parts[2], parts[3]};
    }
    Fail(key,
         "expected a colour: [r, g, b] or [r, g, b, a] each channel from 0 to 1, or \"#rrggbb\"");
    return fallback.value_or(Color::white());
}

Vector3 ContentNode::Vector3Value(std::string_view key, std::optional<Vector3> fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected [x, y, z])");
        return fallback.value_or(Vector3{});
    }
    float parts[3] = {};
    // On any fault the whole fallback is returned, never a mix of read and default components.
    if (NumberParts(*j, key, parts, 3)) return {parts[0], parts[1], parts[2]};
    return fallback.value_or(Vector3{});
}

Vector2 ContentNode::Vector2Value(std::string_view key, std::optional<Vector2> fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected [x, y])");
        return fallback.value_or(Vector2{});
    }
    float parts[2] = {};
    if (NumberParts(*j, key, parts, 2)) return {parts[0], parts[1]};
    return fallback.value_or(Vector2{});
}

// `count` must be 2 or 3: the messages and the axis names cover no other size. `parts` may be
// partly filled when this returns false, so callers must ignore it then.
bool ContentNode::NumberParts(const nlohmann::json& j, std::string_view key, float* parts,
                              size_t count) const {
    const char* shape = count == 3 ? "[x, y, z]" : "[x, y]";
    bool numbers = j.is_array() && j.size() == count;
    // The loop condition tests `numbers` first, so a value that is no array or has the wrong
    // length is never indexed.
    for (size_t i = 0; numbers && i < count; ++i) numbers = j[i].is_number();
    if (!numbers) {
        Fail(key, std::string("expected ") + (count == 3 ? "three" : "two") + " numbers " + shape);
        return false;
    }
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    // A second pass, so that a shape fault is reported before any range and a range fault can name
    // its axis.
    for (size_t i = 0; i < count; ++i) {
        if (!FiniteFloat(j[i], parts[i])) {
            Fail(key, std::string(kAxes[i]) + ": " + OutOfFloatRange(j[i].get<double>()));
            return false;
        }
    }
    return true;
}

// The index follows the order of `choices`, so reordering that list changes what callers get. With
// "low, mid, high" the text "mid" gives 1 and "Mid" is a fault, as case counts.
int ContentNode::Choice(std::string_view key, std::initializer_list<std::string_view> choices,
                        std::optional<int> fallback) const {
    // Built up front because both the missing and the mismatch messages quote it.
    std::string list;
    for (std::string_view c : choices) {
        if (!list.empty()) list += ", ";
        list.append(c);
    }
    const nlohmann::json* j = Find(key);
    if (!j) {
        if (!fallback) Fail(key, "missing (expected one of " + list + ")");
        return fallback.value_or(0);
    }
    if (j->is_string()) {
        int i = 0;
        for (std::string_view c : choices) {
            if (j->get<std::string>() == c) return i;
            ++i;
        }
        std::string problem = j->get<std::string>();
        problem.insert(problem.begin(), '\'');
        problem.append("' is not one of ").append(list);
        Fail(key, problem);
    } else {
        Fail(key, std::string("expected one of ") + list + ", found " + TypeName(*j));
    }
    return fallback.value_or(0);
}

ContentNode ContentNode::Object(std::string_view key, bool optional) const {
    const nlohmann::json* j = Find(key);
    std::string childPath = FieldPath(key);
    if (!j || !j->is_object()) {
        if (j)
            Fail(key, std::string("expected an object, found ") + TypeName(*j));
        else if (!optional)
            Fail(key, "missing (expected an object)");
        return ContentNode(doc_, &EmptyObject(), file_, childPath, errors_);
    }
    return ContentNode(doc_, j, file_, childPath, errors_);
}

// A missing or mistyped array gives an empty list, so callers can loop without a check. The
// elements' own types are not tested here; their reads or ExpectOnly do that.
std::vector<ContentNode> ContentNode::Array(std::string_view key, bool optional) const {
    std::vector<ContentNode> out;
    const nlohmann::json* j = Find(key);
    if (!j || !j->is_array()) {
        if (j)
            Fail(key, std::string("expected an array, found ") + TypeName(*j));
        else if (!optional)
            Fail(key, "missing (expected an array)");
        return out;
    }
    std::string base = FieldPath(key);
    for (size_t i = 0; i < j->size(); ++i) {
        // The index goes into the path, so the first element of "waves" reports as "waves[0]".
        // Each element shares ownership of the document, which keeps the value it points to alive.
        out.push_back(
            ContentNode(doc_, &(*j)[i], file_, base + "[" + std::to_string(i) + "]", errors_));
    }
    return out;
}

void ContentNode::ExpectOnly(std::initializer_list<std::string_view> known) const {
    // The explicit vector selects the other overload; passing `known` on directly would call this
    // one again without end.
    ExpectOnly(std::vector<std::string_view>(known));
}

void ContentNode::ExpectOnly(const std::vector<std::string_view>& known) const {
    if (!value_->is_object()) {
        // Stops after this one problem, since a non-object has no keys to compare.
        Fail("", std::string("expected an object, found ") + TypeName(*value_));
        return;
    }
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || it.key() == k;
        // Does not stop at the first unknown key, so one load lists them all.
        if (!ok) Fail(it.key(), "unknown field (misspelt?)");
    }
}

// Extraction skips runs of white space, line breaks included, so no word is empty and a blank text
// gives an empty list.
std::vector<std::string> ContentNode::Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

}  // namespace orvo
