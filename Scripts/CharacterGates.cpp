/*
 * Decides the gates from a record the caller supplies, and can load such a record straight from
 * disk. Both limits are inclusive: a longest run of exactly 600 seconds opens gate 0.
 */
#include "Scripts/CharacterGates.h"

#include <vector>

#include "Scripts/SaveFile.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {}  // namespace

bool CharacterGates::IsOpen(int gate, const SaveFile* record) {
    switch (gate) {
        case 0:
            return record && record->LongestTime >= kLongestTimeGate;
        case 1:
            return record && record->HighestLevel >= kHighestLevelGate;
        default:
            return true;
    }
}

std::unique_ptr<SaveFile> CharacterGates::ReadStored(const std::string& path, std::string& why) {
    std::vector<uint8_t> bytes;
    if (DurableFile::ReadExclusive(path, SaveFile::kMaxStreamBytes, bytes, why) !=
        DurableFile::ReadResult::Read) {
        return nullptr;
    }
    auto record = std::make_unique<SaveFile>();
    // A record that fails to parse is discarded whole, never returned half filled.
    if (!SaveFile::FromStream(bytes, *record, why)) return nullptr;
    return record;
}

}  // namespace orvo
