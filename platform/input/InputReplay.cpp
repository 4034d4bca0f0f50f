/*
 * Reads a recording from disk, checks it and hands its frames out one call at a time. Load passes
 * the file's bytes to LoadBytes, which keeps them only when the whole stream checks out and then
 * sets cursor_ to the first frame record. ApplyNext moves on from there until played_ reaches the
 * frame count in end_.
 */
#include "platform/input/InputReplay.h"

#include "platform/input/InputRecordingReader.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

bool InputReplay::Load(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    switch (DurableFile::ReadExclusive(path, InputRecordingFormat::kMaxFileBytes, bytes, error)) {
        case DurableFile::ReadResult::Read:
            return LoadBytes(std::move(bytes), path, error);
        case DurableFile::ReadResult::Missing:
            error = path + ": no such recording";
            return false;
        case DurableFile::ReadResult::TooLarge:
        case DurableFile::ReadResult::Failed:
            return false;  // the reason names the file
    }
    return false;
}

bool InputReplay::LoadBytes(std::vector<uint8_t> bytes, const std::string& name,
                            std::string& error) {
    *this = InputReplay();
    // The whole stream once, so that a fault shows now and not halfway through a replay.
    if (!InputRecordingReader::Check(bytes, name, info_, end_, framesStart_, error)) {
        *this = InputReplay();
        return false;
    }
    bytes_ = std::move(bytes);
    cursor_ = framesStart_;
    return true;
}

bool InputReplay::ApplyNext(InputSystem& input) {
    if (finished()) return false;
    // A record can stand for several frames: a count of 3 applies the same snapshot on three calls
    // before the next record is read.
    if (repeatsLeft_ == 0)
        repeatsLeft_ = InputRecordingReader::NextRecord(bytes_, cursor_, current_);
    --repeatsLeft_;
    ++played_;
    current_.ApplyTo(input);
    return true;
}

}  // namespace orvo
