#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// The persisted record of lifetime progress.
class SaveFile {
  public:
    float Playtime = 0.0f;
    int32_t NumberOfRuns = 0;
    float LongestTime = 0.0f;
    int32_t SkillPoints = 250;
    int32_t TotalEnemiesSlain = 0;
    int32_t HighestLevel = 0;
    int32_t TotalExpCollected = 0;
    bool BeatenGame = false;
    std::vector<int32_t> SkillUpgradeIDs;
    std::vector<int32_t> UnlockIDs;

    // The library the record's class is said to come from in the files this program writes.
    // Far above any real record (a few hundred bytes plus four per stored id); a larger file is
    // not a save file of this game and is not read into memory.
    static constexpr size_t kMaxStreamBytes = 16u << 20;
    static constexpr std::string_view kLibraryName =
        "Orvo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    bool operator==(const SaveFile&) const = default;

    // The record as a .NET remoting binary stream whose root object is a "SaveFile" with the
    // ten fields above as members, in declaration order.
    std::vector<uint8_t> ToStream() const;
    // Reads a stream written by this program or by a .NET serialiser (any library name for the
    // class, any object ids and order). Only the known shape is taken: a root "SaveFile" with
    // exactly these ten members of these types, the two lists being lists of Int32. False with a
    // one-line reason, and `record` unchanged, for anything else.
    static bool FromStream(std::span<const uint8_t> bytes, SaveFile& record, std::string& error);
};

}  // namespace orvo
