/*
 * Records each run the player plays and files it in the history when it ends. Around every engine
 * frame, BeforeFrame captures the input and AfterFrame watches the pending scene: a run screen
 * about to load starts a recording, and another screen about to load ends it. Begin fixes the seed
 * and start state, and End gathers the summary, closes the recording and stores both. While
 * suspended, nothing is captured, started or ended. A live recorder_ is the sign that a run is in
 * progress.
 */
#include "authoring/history/RunHistoryRecorder.h"

#include "Scripts/Bot/RunStateHash.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/History/DailyBest.h"
#include "Scripts/History/DailyRun.h"
#include "Scripts/History/RunSeed.h"
#include "Scripts/ResultsMenu.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "authoring/history/RunStartState.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/StateHash.h"
#include "platform/core/WallClock.h"
#include "platform/input/InputSystem.h"

namespace orvo {

namespace {

bool OnRunScreen() {
    return SceneManager::GetActiveScene().name == GameManager::kRunScreen;
}

bool RunScreenPending() {
    return SceneManager::pendingScene().name == GameManager::kRunScreen;
}

// Only death and victory have a cause of their own; a run abandoned from any other state counts as
// left.
const char* CauseOf(MenuState state) {
    switch (state) {
        case MenuState::DEAD:
            return "death";
        case MenuState::VICTORY:
            return "victory";
        default:
            return "left";
    }
}

}  // namespace

RunHistoryRecorder::RunHistoryRecorder(std::string historyFolder, std::string dailyBestPath)
    : history_(std::move(historyFolder)), dailyBestPath_(std::move(dailyBestPath)), observer_(0) {}

void RunHistoryRecorder::BeforeFrame(double frameSeconds) {
    // Must run before the engine's frame, so that the recording holds the input, frame time and
    // screen size that frame is about to use.
    if (suspended_ || !recorder_) return;
    recorder_->Capture(InputSystem::Get(), static_cast<float>(frameSeconds), Screen::width(),
                       Screen::height());
}

void RunHistoryRecorder::AfterFrame() {
    if (suspended_) return;
    // Runs between recordings as well, so the observer follows the game even when no run is being
    // recorded.
    observer_.AfterFrame(0.0);
    if (!recorder_) {
        // A run has just been started: its screen loads at the start of the next frame.
        if (!OnRunScreen() && RunScreenPending()) Begin();
        return;
    }
    // Leaving sets the menu state to IDLE in the same frame: the cause is the state before.
    if (MenuState state = UIManager::CurrentState(); state != MenuState::IDLE) lastState_ = state;
    Scene next = SceneManager::pendingScene();
    // Acts while the next screen is still only pending, so the run's objects are there for End to
    // read. A pending reload of the run screen does not end the recording.
    if (next.IsValid() && next.name != GameManager::kRunScreen) End(CauseOf(lastState_));
}

// Picks the seed, drawn for an ordinary run or derived from the date for a daily one, where an
// empty date means ordinary. The start state is taken before RunSeed::Begin puts the seed into
// effect.
void RunHistoryRecorder::Begin() {
    dailyDate_ = DailyRun::TakeStartedDate();
    seed_ = dailyDate_.empty() ? RunSeed::Draw() : DailyRun::SeedFor(dailyDate_);
    RunStartState start = RunStartState::Take(seed_, dailyDate_);
    RunSeed::Begin(seed_);
    // Without this, a run left early could inherit DEAD or VICTORY from the run before.
    lastState_ = MenuState::GAMEPLAY;
    recorder_ = std::make_unique<InputRecorder>(start.ToInfo());
}

void RunHistoryRecorder::End(const char* cause) {
    RunSummary s;
    s.date = WallClock::UtcDateTime(WallClock::Now());
    s.build = Application::version();
    s.dailyDate = dailyDate_;
    s.seed = seed_;
    s.endCause = cause;
    // The last record the observer holds is taken as the run now ending; without one, these fields
    // keep their defaults.
    if (!observer_.runs().empty()) {
        const RunRecord& r = observer_.runs().back();
        s.characterName = r.characterName;
        s.damageDealt = r.damageDealt;
        s.upgrades = r.upgrades;
        for (const RunRecord::Sample& p : r.timeline)
            s.timeline.push_back({p.time, p.kills, p.level});
    }
    // The figures the results screen shows, from the same sources at the same moment.
    const GameManager* game = GameManager::instance();
    const PlayerData* data = PlayerData::instance();
    if (game) {
        s.timeSurvived = game->TotalTime();
        s.loops = game->Loops;
        s.kills = game->EnemiesSlain;
        s.highestDamage = game->HighestDamage;
    }
    if (data) {
        s.character = data->CurrentCharacter;
        const Entity* player = data->PlayerEntity.get();
        // A player entity that is gone counts as level 1, and the experience below is worked out
        // from that level.
        s.level = player ? player->stats.Level : 1;
        s.experience = ResultsMenu::ExperienceCollected(s.level, data->EXP);
        s.skillPoints = data->GetAwardedSkillPointAmount();
    }
    s.frames = recorder_->frames();
    // Taken before the recorder is finished, so the summary and the recording carry the same frame
    // count and end hash.
    s.endStateHash = StateHash::Hex(RunStateHash::ComputeRun());
    std::vector<uint8_t> bytes = recorder_->Finish({s.frames, s.endStateHash});
    // Clears the sign of a running run, so the next AfterFrame can start a new recording and Close
    // will not end this one twice.
    recorder_.reset();
    std::string error;
    history_.Add(s, bytes, error);
    if (s.daily()) DailyBest(dailyBestPath_).Offer(s.dailyDate, s.timeSurvived);
    // Comes last because the move empties s, which the history and the daily best still read
    // above.
    last_ = std::move(s);
}

// Ends a run still in progress at shutdown, using the last menu state seen. It does nothing while
// suspended or when no run is being recorded.
void RunHistoryRecorder::Close() {
    if (recorder_ && !suspended_) End(CauseOf(lastState_));
}

}  // namespace orvo
