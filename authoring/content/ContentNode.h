#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "authoring/content/ContentErrors.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace orvo {

// A view on one JSON value of a content file, with typed, validated reads. A failed read records
// "<file>: <field path>: <problem>" and returns the default (or a zero value), so that one load
// reports every problem; the loader throws at the end if any was found.
class ContentNode {
  public:
    static constexpr float kNoMin = -std::numeric_limits<float>::infinity();
    static constexpr float kNoMax = std::numeric_limits<float>::infinity();

    // Parses a file; a missing or malformed file is recorded and yields an empty object node.
    static ContentNode LoadFile(const std::string& path, const std::string& label,
                                ContentErrors& errors);
    // A node over an already parsed document (tests, embedded data).
    static ContentNode FromJson(std::shared_ptr<const nlohmann::json> doc, const std::string& label,
                                ContentErrors& errors);

    bool Has(std::string_view key) const;
    bool isObject() const { return value_->is_object(); }

    // A missing key without a default is a problem; so is a value of the wrong type or out of
    // the given range.
    float Float(std::string_view key, std::optional<float> fallback = {}, float min = kNoMin,
                float max = kNoMax) const;
    int Int(std::string_view key, std::optional<int> fallback = {},
            int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    bool Bool(std::string_view key, std::optional<bool> fallback = {}) const;
    std::string String(std::string_view key, std::optional<std::string> fallback = {},
                       bool allowEmpty = false) const;
    // [r, g, b] or [r, g, b, a], each 0..1, or "#rrggbb".
    Color ColorValue(std::string_view key, std::optional<Color> fallback = {}) const;
    Vector3 Vector3Value(std::string_view key, std::optional<Vector3> fallback = {}) const;
    Vector2 Vector2Value(std::string_view key, std::optional<Vector2> fallback = {}) const;
    // One of `choices` (exact text); returns its index.
    int Choice(std::string_view key, std::initializer_list<std::string_view> choices,
               std::optional<int> fallback = {}) const;

    // A child object (missing: a problem unless optional, then an empty object).
    ContentNode Object(std::string_view key, bool optional = false) const;
    // The elements of an array (missing: a problem unless optional).
    std::vector<ContentNode> Array(std::string_view key, bool optional = false) const;
    // Every key other than `known` is reported as unknown (catches misspelt field names).
    void ExpectOnly(std::initializer_list<std::string_view> known) const;
    void ExpectOnly(const std::vector<std::string_view>& known) const;

    // The words of a text field that lists names or notes separated by white space
    // ("menu gameplay_even ..."), in order.
    static std::vector<std::string> Words(const std::string& text);

    // The same node, reporting to `errors`: a second reader of fields another loader owns reads
    // them into a sink of its own, so that each fault is reported once, by its owner.
    ContentNode ReportingTo(ContentErrors& errors) const {
        return ContentNode(doc_, value_, file_, path_, &errors);
    }

    // Records a problem about this node or one of its fields.
    void Fail(std::string_view key, std::string_view problem) const;
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    ContentErrors& errors() const { return *errors_; }

  private:
    ContentNode(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* value,
                std::string file, std::string path, ContentErrors* errors)
        : doc_(std::move(doc)),
          value_(value),
          file_(std::move(file)),
          path_(std::move(path)),
          errors_(errors) {}
    const nlohmann::json* Find(std::string_view key) const;
    // Reads an array of `count` numbers that each fit a 32-bit float, or records why not.
    bool NumberParts(const nlohmann::json& j, std::string_view key, float* parts,
                     size_t count) const;
    std::string FieldPath(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> doc_;
    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
    ContentErrors* errors_;
};

}  // namespace orvo
