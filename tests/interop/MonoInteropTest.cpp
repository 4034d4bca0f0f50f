/*
 * Checks that save records pass between the game's SaveFile code and a .NET tool run under Mono,
 * in both directions and over a full round trip. MonoWrites turns a record into command line
 * arguments and lets the tool write the file, which FromStream then reads; the other way, ToStream
 * makes the file and ParseRecord reads back what the tool prints. Each test works in a temporary
 * folder that SetUp creates and TearDown removes, and the tests are skipped when Mono or the tool
 * is absent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/SaveFile.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;

struct InteropCase {
    const char* name;
    SaveFile record;
    int capacity;  // given to both lists by the .NET writer; 0 lets the list grow as it likes
};

// The integer fields all differ, so two swapped fields cannot cancel out. The repeated 3, once
// apart from the others, shows whether order and duplicates survive.
SaveFile Full() {
    SaveFile r;
    r.Playtime = 5025.75f;
    r.NumberOfRuns = 42;
    r.LongestTime = 1199.5f;
    r.SkillPoints = 1234;
    r.TotalEnemiesSlain = 98765;
    r.HighestLevel = 37;
    r.TotalExpCollected = 424242;
    r.BeatenGame = true;
    r.SkillUpgradeIDs = {3, 3, 7, 12, 3};
    r.UnlockIDs = {1, 2};
    return r;
}

std::vector<InteropCase> Cases() {
    SaveFile onlySkills = Full();
    onlySkills.UnlockIDs.clear();
    SaveFile onlyUnlocks = Full();
    onlyUnlocks.SkillUpgradeIDs.clear();
    onlyUnlocks.UnlockIDs = {4, 4, 4};
    // Picks values at the edges: 0.1 has no exact binary form, 3.4e38 is close to the largest
    // float, and the ids span the whole int range. Fields not set here keep their defaults.
    SaveFile extremes;
    extremes.Playtime = 0.1f;
    extremes.NumberOfRuns = INT_MAX;
    extremes.LongestTime = 3.4e38f;
    extremes.SkillPoints = INT_MIN;
    extremes.TotalEnemiesSlain = -1;
    extremes.SkillUpgradeIDs = {INT_MIN, 0, INT_MAX};
    // With capacity 64 the .NET lists hold five and two ids and leave the other slots unused;
    // those slots must not read back as ids.
    return {{"fresh record", SaveFile{}, 0},
            {"full record, repeated ids", Full(), 0},
            {"capacity far above the count", Full(), 64},
            {"second list empty", onlySkills, 0},
            {"first list empty", onlyUnlocks, 0},
            {"extreme values", extremes, 0}};
}

std::string Number(float v) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that parses back to the same float,
    // and it ignores the locale. It adds no terminating zero, so the string ends at r.ptr.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

std::string Ids(const std::vector<int32_t>& ids) {
    // The arguments are positional, and an empty one would vanish in the shell and shift those
    // after it, so a dash stands for an empty list.
    if (ids.empty()) return "-";
    std::string out;
    for (int32_t id : ids) {
        if (!out.empty()) out += ',';
        out += std::to_string(id);
    }
    return out;
}

// Splits at commas, so "3,3,7" gives three ids in that order. Empty text gives an empty list, as
// getline then reads nothing; text that is not a number makes stoi throw.
std::vector<int32_t> ParseIds(const std::string& text) {
    std::vector<int32_t> ids;
    std::istringstream in(text);
    for (std::string id; std::getline(in, id, ',');) ids.push_back(std::stoi(id));
    return ids;
}

// The record as the .NET tool prints it after reading a file.
bool ParseRecord(const std::string& printed, SaveFile& r) {
    std::istringstream in(printed);
    // Ten lines are expected, one per field, so output that leaves a field out is refused. A line
    // without an equals sign or with an unknown key fails at once.
    int fields = 0;
    for (std::string line; std::getline(in, line);) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) return false;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        ++fields;
        if (key == "Playtime")
            r.Playtime = std::stof(value);
        else if (key == "NumberOfRuns")
            r.NumberOfRuns = std::stoi(value);
        else if (key == "LongestTime")
            r.LongestTime = std::stof(value);
        else if (key == "SkillPoints")
            r.SkillPoints = std::stoi(value);
        else if (key == "TotalEnemiesSlain")
            r.TotalEnemiesSlain = std::stoi(value);
        else if (key == "HighestLevel")
            r.HighestLevel = std::stoi(value);
        else if (key == "TotalExpCollected")
            r.TotalExpCollected = std::stoi(value);
        else if (key == "BeatenGame")
            r.BeatenGame = value == "true";
        else if (key == "SkillUpgradeIDs")
            r.SkillUpgradeIDs = ParseIds(value);
        else if (key == "UnlockIDs")
            r.UnlockIDs = ParseIds(value);
        else
            return false;
    }
    return fields == 10;
}

class MonoInteropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both paths are string macros set by the build. A skip here keeps the test body from
        // running, but TearDown still runs.
        if (std::string(ORVO_MONO).empty() || !fs::exists(ORVO_MONO) ||
            !fs::exists(ORVO_INTEROP_TOOL)) {
            GTEST_SKIP() << "Mono (mono and mcs) is not installed; the interop tool was not built";
        }
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("orvo-interop-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The path is still empty after a skip, and then there is nothing to remove.
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // Runs the tool with `arguments` (already quoted); its standard output, and false when it
    // did not exit with 0.
    bool Tool(const std::string& arguments, std::string& output) {
        // The single quotes keep paths with spaces in one piece. Error output is merged into the
        // result, so a failed assertion can show what the tool complained about.
        std::string command =
            std::string("'") + ORVO_MONO + "' '" + ORVO_INTEROP_TOOL + "' " + arguments + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return false;
        output.clear();
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        // pclose returns the wait status, which is 0 only when the command ended normally with
        // exit code 0.
        return ::pclose(pipe) == 0;
    }

    bool MonoWrites(const InteropCase& c, const fs::path& file, std::string& output) {
        const SaveFile& r = c.record;
        std::string args = "write '" + file.string() + "' ";
        // A default record is sent as one word instead of its values, so the tool supplies the
        // fresh record itself and its own defaults are compared with the game's.
        if (r == SaveFile{} && c.capacity == 0) {
            args += "fresh";
        } else {
            // The order of the values is fixed. Full() gives: 5025.75 42 1199.5 1234 98765 37
            // 424242 true 3,3,7,12,3 1,2 0.
            args += Number(r.Playtime) + " " + std::to_string(r.NumberOfRuns) + " " +
                    Number(r.LongestTime) + " " + std::to_string(r.SkillPoints) + " " +
                    std::to_string(r.TotalEnemiesSlain) + " " + std::to_string(r.HighestLevel) +
                    " " + std::to_string(r.TotalExpCollected) + " " +
                    (r.BeatenGame ? "true" : "false") + " " + Ids(r.SkillUpgradeIDs) + " " +
                    Ids(r.UnlockIDs) + " " + std::to_string(c.capacity);
        }
        return Tool(args, output);
    }

    static std::vector<uint8_t> ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // Stream buffer iterators do not skip whitespace, so the bytes arrive unchanged. A file
        // that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

TEST_F(MonoInteropTest, RecordsWrittenByDotNetReadBackWithTheSameValues) {
    for (const InteropCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        fs::path file = folder_ / "mono.save";
        std::string output;
        ASSERT_TRUE(MonoWrites(c, file, output)) << output;
        std::vector<uint8_t> bytes = ReadBytes(file);
        SaveFile read;
        read.SkillPoints = -7;  // anything but the constructor value
        std::string error;
        ASSERT_TRUE(SaveFile::FromStream(bytes, read, error)) << error;
        EXPECT_EQ(read, c.record);
    }
}

TEST_F(MonoInteropTest, RecordsWrittenByTheGameReadBackInDotNet) {
    for (const InteropCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        fs::path file = folder_ / "Orvo1.save";
        std::vector<uint8_t> bytes = c.record.ToStream();
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the tool opens it; a named stream would have to be closed first.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        std::string output;
        ASSERT_TRUE(Tool("read '" + file.string() + "'", output)) << output;
        SaveFile read;
        // A field that is never filled in would keep this value and fail the comparison.
        read.SkillPoints = -7;
        ASSERT_TRUE(ParseRecord(output, read)) << output;
        EXPECT_EQ(read, c.record);
    }
}

// A file the game wrote, read by .NET and written again by it, is still the same record for
// the game: what one side leaves out or adds the other takes.
TEST_F(MonoInteropTest, ARoundTripThroughDotNetKeepsTheRecord) {
    InteropCase c{"full", Full(), 0};
    fs::path file = folder_ / "Orvo1.save";
    std::vector<uint8_t> bytes = c.record.ToStream();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::string output;
    ASSERT_TRUE(Tool("read '" + file.string() + "'", output)) << output;
    SaveFile seen;
    ASSERT_TRUE(ParseRecord(output, seen)) << output;
    // Writes what .NET printed, not the original record, so a value lost on the first leg also
    // shows in the final comparison.
    ASSERT_TRUE(MonoWrites({"again", seen, 0}, folder_ / "again.save", output)) << output;
    SaveFile back;
    std::string error;
    ASSERT_TRUE(SaveFile::FromStream(ReadBytes(folder_ / "again.save"), back, error)) << error;
    EXPECT_EQ(back, c.record);
}

}  // namespace
}  // namespace orvo
