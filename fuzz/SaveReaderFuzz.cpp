// Feeds arbitrary bytes to the save stream reader. Whatever it accepts must write out and read
// back to the same stream; anything else must be refused without a crash, a leak, undefined
// behaviour or an unbounded allocation (the sanitizers and libFuzzer's limits catch those).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Scripts/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orvo::SaveFile record;
    std::string error;
    if (!orvo::SaveFile::FromStream(std::span<const uint8_t>(data, size), record, error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    std::vector<uint8_t> written = record.ToStream();
    orvo::SaveFile again;
    if (!orvo::SaveFile::FromStream(written, again, error)) __builtin_trap();
    if (again.ToStream() != written) __builtin_trap();
    return 0;
}
