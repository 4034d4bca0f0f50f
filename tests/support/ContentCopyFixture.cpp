/*
 * Lets a test break one piece of text in a copy of the game content and check the error that
 * loading reports. ExpectRefused runs the whole path: fresh copy, replacement, load, then a search
 * in the error text.
 */
#include "support/ContentCopyFixture.h"

#include <fstream>
#include <sstream>

#include "authoring/content/ContentErrors.h"
#include "authoring/content/GameContent.h"

namespace orvo::test {

namespace fs = std::filesystem;

void ContentCopyTest::SetUp() {
    ShippedContentTest::SetUp();
    // Placed beside the data folder, inside the test's own folder, so it is deleted along with
    // that.
    folder_ = fs::path(dataFolder_).parent_path() / "content";
    FreshCopy();
}

void ContentCopyTest::FreshCopy() {
    GameContent::Unload();
    // The old copy must go first, since fs::copy without an overwrite option fails on existing
    // files.
    fs::remove_all(folder_);
    fs::create_directories(folder_.parent_path());
    fs::copy(GameContent::DefaultFolder(), folder_, fs::copy_options::recursive);
}

void ContentCopyTest::Replace(const std::string& file, const std::string& from,
                              const std::string& to) {
    fs::path path = folder_ / file;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << file;
    s.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the change is on disk before a
    // load.
    std::ofstream(path) << s;
}

std::string ContentCopyTest::LoadError() {
    try {
        GameContent::Load(folder_.string());
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

void ContentCopyTest::ExpectRefused(const ContentDamage& damage) {
    SCOPED_TRACE(std::string(damage.file) + ": '" + damage.from + "' -> '" + damage.to + "'");
    FreshCopy();
    Replace(damage.file, damage.from, damage.to);
    std::string error = LoadError();
    EXPECT_NE(error.find(damage.expected), std::string::npos) << error;
}

}  // namespace orvo::test
