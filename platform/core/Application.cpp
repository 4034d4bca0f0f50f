/*
 * Works out the program's data and config folders from environment variables and creates each one
 * on first use. Both paths live in one function-local state, where a ready flag per path tells
 * whether creation has been tried. Setting a path clears its flag, so the next getter call creates
 * the new folder.
 */
#include "platform/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Debug.h"

namespace orvo {

namespace {

std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* xdg = std::getenv(variable);
    std::filesystem::path base;
    // A relative or empty variable is ignored in favour of the home folder; without HOME the path
    // starts at the working directory.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / fallbackUnderHome;
    }
    return (base / "orvo").string();
}

// A failure is only logged. The getters set the ready flag anyway, so creation is not retried on
// later calls.
const std::string& EnsureFolder(std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Debug::LogError("cannot create folder " + path + ": " + ec.message());
    return path;
}

struct Paths {
    std::string data;
    std::string config;
    bool dataReady = false;
    bool configReady = false;
};

Paths& State() {
    static Paths paths;
    return paths;
}

}  // namespace

const std::string& Application::persistentDataPath() {
    Paths& p = State();
    if (!p.dataReady) {
        if (p.data.empty()) p.data = XdgFolder("XDG_DATA_HOME", ".local/share");
        EnsureFolder(p.data);
        p.dataReady = true;
    }
    return p.data;
}

void Application::SetPersistentDataPath(std::string path) {
    State().data = std::move(path);
    State().dataReady = false;
}

const std::string& Application::configPath() {
    Paths& p = State();
    if (!p.configReady) {
        if (p.config.empty()) p.config = XdgFolder("XDG_CONFIG_HOME", ".config");
        EnsureFolder(p.config);
        p.configReady = true;
    }
    return p.config;
}

void Application::SetConfigPath(std::string path) {
    State().config = std::move(path);
    State().configReady = false;
}

}  // namespace orvo
