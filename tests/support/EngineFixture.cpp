/*
 * Gives each engine test its own folder and puts the engine's global state back to a known start.
 * SetUp points the paths there before it reloads preferences and resets the rest; TearDown resets
 * again and deletes the folder.
 */
#include "support/EngineFixture.h"
#include "support/ProcessId.h"

#include <unistd.h>

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo::test {

namespace {

// Process id and counter keep names apart across processes and within one, as in
// "orvo-test-4242-3" for the third test of process 4242. Removing the folder clears leftovers from
// an earlier process with the same id.
std::filesystem::path FreshTestFolder() {
    static int counter = 0;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("orvo-test-" + std::to_string(TestProcessId()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

void EngineTest::SetUp() {
    std::filesystem::path folder = FreshTestFolder();
    dataFolder_ = (folder / "data").string();
    configFolder_ = (folder / "config").string();
    Application::SetPersistentDataPath(dataFolder_);
    Application::SetConfigPath(configFolder_);
    PlayerPrefs::Reload();
    Engine::Get().Reset();
    SceneManager::Clear();
    TemplateLibrary::Clear();
    Debug::Clear();
    Debug::SetEcho(false);
    Random::InitState(12345);
    Application::SetPlatform(RuntimePlatform::Desktop);
    Application::ClearQuitRequest();
    Screen::Reset();
}

void EngineTest::TearDown() {
    Engine::Get().Reset();
    PlayerPrefs::Reload();
    // With an error code, remove_all reports a failed deletion here instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(dataFolder_).parent_path(), ignored);
}

void EngineTest::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Engine::Get().Frame(seconds);
}

}  // namespace orvo::test
