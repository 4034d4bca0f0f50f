#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Scripts/History/RunSummary.h"
#include "authoring/tools/BotSession.h"
#include "authoring/history/RunHistoryRecorder.h"
#include "support/EngineFixture.h"

namespace orvo::test {

// Runs of the real game kept as the window's play session keeps them: the bot plays from the
// title while a history recorder sees every frame; then, in a fresh game, a watcher plays a
// kept run back.
class PlayedRunTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The bot plays `frames` frames of seed `seed` (or until it is done). `atFrame` runs
    // before each frame with its number and may end the run; a run still going at the end is
    // kept as the window's closing would keep it.
    RunSummary PlayAndKeep(uint32_t seed, int64_t frames,
                           const std::function<void(int64_t)>& atFrame = {});
    // A new game on the title screen, as the player's own would be, with `frames` frames run.
    BotSession& FreshGame(int frames = 3);
    // Every file under `folder` with its bytes.
    static std::map<std::string, std::string> Files(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    std::unique_ptr<RunHistoryRecorder> recorder_;
    std::unique_ptr<BotSession> session_;
};

}  // namespace orvo::test
