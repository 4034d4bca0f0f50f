#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvo {

// What a recorded input stream says about itself: the build that recorded it, the seed of the
// random generator and whatever else the recording session needs to start the same way again
// (named text fields, in order).
struct InputRecordingInfo {
    std::string build;
    uint32_t seed = 0;
    std::vector<std::pair<std::string, std::string>> fields;

    // The value of the named field, or "" when it is absent.
    std::string Field(std::string_view key) const {
        for (const auto& [k, v] : fields) {
            if (k == key) return v;
        }
        return {};
    }
};

}  // namespace orvo
