#pragma once

#include <string>
#include <string_view>

namespace orvo {

// The preference store: integers, floats and texts by key, kept in memory and written as one
// file in the config folder (`Application::configPath()`). Reads never touch the disk after the
// first access; Save writes the file atomically (a temporary file, then a rename), and the
// application flushes unsaved changes at its end (the hook it gives Application::SetEndHook) and
// the desktop when its window loses focus. A damaged or hand-edited file is read line by line: a
// bad line reads as missing (the first few named in the log, the rest counted), the others are
// kept. Only a regular file of at most a megabyte is read; one that exists but cannot be read (no
// permission, a FIFO or device in its place) is left as it is and not written over. A symbolic
// link is written through to its target.
class PlayerPrefs {
  public:
    static constexpr const char* kFileName = "preferences.txt";

    // A value stored under `key` with another type reads as missing (the fallback).
    static int GetInt(std::string_view key, int fallback = 0);
    // True with the value when `key` holds a value of that type.
    static bool TryGetInt(std::string_view key, int& value);
    static bool TryGetFloat(std::string_view key, float& value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every key now. False (with a log line) when the file cannot be written; the values
    // stay in memory and the next save tries again.
    static bool Save();
    // Writes only when something changed since the last save (application end, focus loss).
    static void Flush();
    static bool hasUnsavedChanges();

    // The file the store reads and writes.
    static std::string filePath();
    // Forgets the loaded values so that the next access reads the file again (tests, and a
    // change of config folder).
    static void Reload();
};

}  // namespace orvo
