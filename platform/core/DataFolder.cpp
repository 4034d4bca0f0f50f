/*
 * Resolves data files against the running executable's own location rather than the working
 * directory, trying the folder beside it before the shared one.
 */
#include "platform/core/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace orvo {

namespace fs = std::filesystem;

namespace {

// For an executable in /opt/bin, 1 gives /opt/share/orvo/ plus the relative path.
fs::path Place(int which, std::string_view relative) {
    fs::path exe = DataFolder::ExecutableFolder();
    if (which == 0) return exe / relative;
    return exe.parent_path() / "share" / "orvo" / relative;
}

}  // namespace

std::string DataFolder::ExecutableFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path().string();
}

std::string DataFolder::Find(std::string_view relative) {
    // Without this check an empty folder would turn the candidates into paths relative to the
    // working directory.
    if (ExecutableFolder().empty()) return {};
    for (int which = 0; which < 2; ++which) {
        std::error_code error;
        fs::path p = Place(which, relative);
        if (fs::exists(p, error)) return p.lexically_normal().string();
    }
    return {};
}

std::string DataFolder::Candidates(std::string_view relative) {
    return Place(0, relative).lexically_normal().string() + " or " +
           Place(1, relative).lexically_normal().string();
}

}  // namespace orvo
