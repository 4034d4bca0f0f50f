/*
 * Builds the complete file image in one byte vector, a 44-byte header and then the samples as
 * 16-bit integers, and only then hands it to DurableFile::Replace. The Put helpers append low byte
 * first, the order RIFF asks for, so the result does not depend on the host's byte order.
 */
#include "platform/audio/WavWriter.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

void Put16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

void PutText(std::vector<char>& out, const char* four) {
    out.insert(out.end(), four, four + 4);
}

}  // namespace

std::string WavWriter::Write(const AudioClip& clip, const std::string& path) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutText(bytes, "RIFF");
    // Counts everything after this field: one second at 44100 Hz has 88200 data bytes, so 88236
    // goes here and the file is 88244 bytes long.
    Put32(bytes, 36 + dataBytes);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 1);  // mono
    Put32(bytes, rate);
    Put32(bytes, rate * 2);
    Put16(bytes, 2);
    Put16(bytes, 16);
    PutText(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : clip.samples) {
        // NaN and infinities become silence, since lround has no defined result for them. 1.0
        // gives 32767 and -1.0 gives -32767.
        float clamped = std::isfinite(s) ? (s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s)) : 0.0f;
        Put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    // Through a temporary file: a full disk or a failed write leaves no cut-off WAV that a
    // player would take for a whole one, and the reason comes back.
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, meaning the current directory, so there is no folder
    // to check.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        return "cannot create " + path + ": there is no folder " + folder.string();
    }
    std::string error;
    if (!DurableFile::Replace(
            path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error))
        return error;
    return {};
}

}  // namespace orvo
