#include "platform/prefs/PlayerPrefs.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/DurableWrites.h"
#include "platform/core/FloatChars.h"

namespace orvo {

namespace {

// One stored value; the alternative is the type it was stored with.
using PrefValue = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, PrefValue, std::less<>> values;
    bool loaded = false;
    bool dirty = false;
};

Store& State() {
    static Store store;
    return store;
}

constexpr std::string_view kHeader = "# orvo preferences: type, key and value separated by tabs";

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
    auto [ptr, ec] = FromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Parses one entry line; false when it is not a valid entry.
bool ParseEntry(std::string_view line, std::string& key, PrefValue& value) {
    size_t firstTab = line.find('\t');
    if (firstTab == std::string_view::npos) return false;
    size_t secondTab = line.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos) return false;
    std::string_view type = line.substr(0, firstTab);
    std::string_view rawKey = line.substr(firstTab + 1, secondTab - firstTab - 1);
    std::string_view rawValue = line.substr(secondTab + 1);
    if (!Unescape(rawKey, key) || key.empty()) return false;
    if (type == "int") {
        int i = 0;
        if (!ParseWhole(rawValue, i)) return false;
        value = i;
        return true;
    }
    if (type == "float") {
        float f = 0.0f;
        if (!ParseWhole(rawValue, f) || !std::isfinite(f)) return false;
        value = f;
        return true;
    }
    if (type == "text") {
        std::string s;
        if (!Unescape(rawValue, s)) return false;
        value = std::move(s);
        return true;
    }
    return false;
}

// Reads every entry; a line that is not one (a hand edit gone wrong) is skipped with a warning,
// so the values around it are kept. A last line without its line break was cut off while being
// written, so it counts as damaged too.
void ParseFile(const std::string& content, const std::string& path, Store& store) {
    size_t pos = 0;
    int lineNumber = 0;
    std::string key;
    while (pos < content.size()) {
        ++lineNumber;
        size_t end = content.find('\n', pos);
        bool complete = end != std::string::npos;
        std::string_view line(content.data() + pos, (complete ? end : content.size()) - pos);
        pos = complete ? end + 1 : content.size();
        if (complete && (line.empty() || line.front() == '#')) continue;
        PrefValue value;
        if (!complete || !ParseEntry(line, key, value)) {
            Debug::LogWarning("preferences: " + path + " is damaged at line " +
                              std::to_string(lineNumber) + "; that line reads as missing");
            continue;
        }
        store.values[key] = std::move(value);
    }
}

Store& Loaded() {
    Store& store = State();
    if (store.loaded) return store;
    store.loaded = true;
    std::string path = PlayerPrefs::filePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) return store;  // first start: nothing stored yet
    std::ostringstream content;
    content << in.rdbuf();
    ParseFile(content.str(), path, store);
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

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

std::string Serialise(const Store& store) {
    std::string out(kHeader);
    out += '\n';
    char number[32];
    for (const auto& [key, value] : store.values) {
        if (const int* i = std::get_if<int>(&value)) {
            auto r = std::to_chars(number, number + sizeof number, *i);
            out += "int\t" + Escape(key) + '\t' + std::string(number, r.ptr);
        } else if (const float* f = std::get_if<float>(&value)) {
            auto r = FloatChars::ToChars(number, number + sizeof number, *f);
            out += "float\t" + Escape(key) + '\t' + std::string(number, r.ptr);
        } else {
            out += "text\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value));
        }
        out += '\n';
    }
    return out;
}

bool WriteAtomically(const std::string& path, const std::string& content) {
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = std::fflush(file) == 0 && ok;
    // The rename must not reach the disk before the data it points to.
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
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
    Store& store = Loaded();
    std::string path = filePath();
    if (!WriteAtomically(path, Serialise(store))) {
        Debug::LogError("preferences: cannot write " + path);
        return false;
    }
    store.dirty = false;
    DurableWrites::Written();
    return true;
}

void PlayerPrefs::Flush() {
    if (State().dirty) Save();
}

bool PlayerPrefs::hasUnsavedChanges() {
    return State().dirty;
}

std::string PlayerPrefs::filePath() {
    return (std::filesystem::path(Application::configPath()) / kFileName).string();
}

void PlayerPrefs::Reload() {
    Store& store = State();
    store.values.clear();
    store.loaded = false;
    store.dirty = false;
}

}  // namespace orvo
