#include "platform/core/DataFolder.h"

#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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
#ifdef __EMSCRIPTEN__
    // Under node the program is the script node was given; in a browser the page's data is
    // packed into the virtual file system as an installed tree around /bin.
    char folder[1024] = {};
    EM_ASM(
        {
            var path = "/bin/orvo";
            if (typeof process == "object" && process.argv && process.argv.length > 1)
                path = require("path").resolve(process.argv[1]);
            stringToUTF8(path.substring(0, path.lastIndexOf("/")) || "/", $0, $1);
        },
        folder, sizeof folder);
    return folder;
#else
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path().string();
#endif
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
