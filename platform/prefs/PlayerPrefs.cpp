/*
 * Keeps the player's settings as typed values in one in-memory store and mirrors them in a text
 * file under the application's configuration path. The first read, change or save of a setting
 * loads the file through Loaded(); later ones work on memory alone. Changes only mark the store
 * dirty, and they reach the disk when Save() runs, or Flush() if something is dirty. Reload()
 * drops the memory so that the next use reads the file again.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <span>
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PreferenceText.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

using PrefValue = PreferenceText::Value;

// Far above any real preference file (a dozen short lines); a larger one is not read into
// memory.
constexpr size_t kMaxFileBytes = size_t{1} << 20;

struct Store {
    PreferenceText::Values values;
    bool loaded = false;
    bool dirty = false;
    // Set when the file exists but could not be read: it may hold the player's settings, so it
    // is not written over this session.
    std::string keepFile;
    // Keeps the refusal in Save() to one warning until Reload(), however often a save is tried.
    bool refusalLogged = false;
};

// Gives the store without reading the file, for callers that only need its flags or reset it.
Store& State() {
    static Store store;
    return store;
}

void ReportDamage(const PreferenceText::Parsed& parsed, const std::string& path) {
    for (int line : parsed.firstDamaged) {
        Debug::LogWarning("preferences: " + path + " is damaged at line " + std::to_string(line) +
                          "; that line reads as missing");
    }
    // The parser may list fewer lines than it counted: with 12 damaged and 10 listed, 10 warnings
    // name a line and one more reports the other 2.
    int more = parsed.damagedLines - static_cast<int>(parsed.firstDamaged.size());
    if (more > 0) {
        Debug::LogWarning("preferences: " + path + " has " + std::to_string(more) +
                          " more damaged lines; they read as missing");
    }
}

Store& Loaded() {
    Store& store = State();
    if (store.loaded) return store;
    // Set before the read, so that a missing or unreadable file is tried once and not again at
    // each lookup.
    store.loaded = true;
    std::string path = PlayerPrefs::filePath();
    std::vector<uint8_t> bytes;
    std::string error;
    switch (DurableFile::ReadExclusive(path, kMaxFileBytes, bytes, error)) {
        case DurableFile::ReadResult::Missing:
            return store;  // first start: nothing stored yet
        case DurableFile::ReadResult::TooLarge:
            Debug::LogWarning("preferences: " + error + "; every setting reads as missing");
            return store;
        case DurableFile::ReadResult::Failed:
            Debug::LogWarning("preferences: " + error +
                              "; every setting reads as missing and the file is left as it is");
            // Save() only tests whether this is empty; the text was already logged above.
            store.keepFile = error;
            return store;
        case DurableFile::ReadResult::Read:
            break;
    }
    PreferenceText::Parsed parsed = PreferenceText::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ReportDamage(parsed, path);
    store.values = std::move(parsed.values);
    return store;
}

// Null when the key is missing or holds another type: nothing is converted, so a value stored as
// int 3 reads as missing through GetFloat. The pointer leads into the store, so callers copy the
// value at once.
template <class T>
const T* Find(std::string_view key) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

// A new value replaces the old one even when its type differs. The store becomes dirty even if the
// value is the same.
template <class T>
void Put(std::string_view key, T value) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) {
        store.values.emplace(std::string(key), PrefValue(std::move(value)));
    } else {
        it->second = PrefValue(std::move(value));
    }
    store.dirty = true;
}

// The one place the preference file is written: through a temporary file, flushed, then
// renamed over the old one (a link is written through to its target).
bool WriteAtomically(const std::string& path, const std::string& content, std::string& error) {
    return DurableFile::Replace(
        path, std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()), error);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
}

bool PlayerPrefs::TryGetInt(std::string_view key, int& value) {
    const int* v = Find<int>(key);
    if (v) value = *v;
    return v != nullptr;
}

bool PlayerPrefs::TryGetFloat(std::string_view key, float& value) {
    const float* v = Find<float>(key);
    if (v) value = *v;
    return v != nullptr;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // NaN and infinities are turned away before Put(), so the earlier value and the dirty flag
    // stay as they were.
    if (!std::isfinite(value)) {
        Debug::LogWarning("preferences: refusing a non-finite value for " + std::string(key));
        return;
    }
    Put(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = Loaded();
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    // Deleting an absent key leaves the store clean, so it causes no write at the next Flush().
    if (it == store.values.end()) return;
    store.values.erase(it);
    store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    store.values.clear();
    store.dirty = true;
}

bool PlayerPrefs::Save() {
    // Loading first matters even with nothing changed: saving an unread store would replace the
    // file with an empty set, and keepFile would not be known yet.
    Store& store = Loaded();
    std::string path = filePath();
    if (!store.keepFile.empty()) {
        if (!store.refusalLogged) {
            Debug::LogWarning("preferences: not written, to keep " + path + " as it is");
            store.refusalLogged = true;
        }
        return false;
    }
    std::string error;
    if (!WriteAtomically(path, PreferenceText::Serialise(store.values), error)) {
        Debug::LogError("preferences: cannot write " + path + ": " + error);
        return false;
    }
    // Reached only after a successful write; after a failure the store stays dirty and the next
    // Flush() tries again.
    store.dirty = false;
    return true;
}

void PlayerPrefs::Flush() {
    // State() is enough here: each change goes through Loaded() before it sets dirty, so a store
    // that was never read is never dirty and Flush() does not touch the file.
    if (State().dirty) Save();
}

bool PlayerPrefs::hasUnsavedChanges() {
    return State().dirty;
}

std::string PlayerPrefs::filePath() {
    return (std::filesystem::path(Application::configPath()) / kFileName).string();
}

// Changes not yet saved are lost. Clearing keepFile lets saving work again if the next read
// succeeds.
void PlayerPrefs::Reload() {
    Store& store = State();
    store.values.clear();
    store.loaded = false;
    store.dirty = false;
    store.keepFile.clear();
    store.refusalLogged = false;
}

}  // namespace orvo
