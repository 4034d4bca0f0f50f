/*
 * Replays a recorded run inside the live game, then gives the player's session back. Begin checks
 * the recording, copies the session into LiveState, points saving at a temporary file and starts
 * the run. The frame loop then calls ReadControls and Advance, which turns real time into recorded
 * frames or, during a skip, plays as many as fit a time slice. The end of the recording and Leave
 * both go through Conclude, which restores the session and hands the result to the history screen
 * through WatchRequest. A non-null live_ means there is still a session to put back.
 */
#include "authoring/history/RunWatcher.h"
#include "Scripts/UI/AccessibilityOptions.h"

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Scripts/Bot/RunStateHash.h"
#include "Scripts/History/WatchRequest.h"
#include "Scripts/Misc/ScreenShakeOption.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/DurationText.h"
#include "authoring/screens/WidgetFactory.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/StateHash.h"
#include "platform/input/InputSystem.h"

namespace orvo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHistoryScreen = "RunHistory";
// A skip draws a frame this often so the window stays alive and the player can leave.
constexpr double kSkipSliceMs = 40.0;
// How far the navigation axis must go, in either direction, to count as a press.
constexpr float kNavigatePress = 0.5f;

// True only on the frame the axis crosses the threshold, with sign choosing the direction. For
// sign -1, going from -0.2 to -0.8 compares 0.2 and 0.8 with 0.5 and counts; staying at -0.8 on
// the next frame does not.
bool Pushed(float now, float before, float sign) {
    return now * sign >= kNavigatePress && before * sign < kNavigatePress;
}

// The run clock of a count of frames, whole seconds.
std::string Clock(int64_t frames) {
    // Counts 60 frames to the second whatever the recorded step, and the integer division drops
    // the rest: 150 frames show as 2 seconds.
    return DurationText::MinutesSeconds(static_cast<float>(frames / 60));
}

}  // namespace

// The player's own session as it stood before the watch.
struct RunWatcher::LiveState {
    // A full copy of the record, since the watched run goes on using the object that CurrentFile
    // points to.
    SaveFile record;
    std::string datapath;
    int skillPoints = 0;
    int character = 0;
    std::vector<const Upgrade*> skillPointUpgrades;
    bool autofire = true;
    bool aimWithMovement = true;
    bool screenShake = true;
    int interfaceScale = 100;
    GameManager::Counters counters{};
    // Kept because PlayOne sets the screen to the recorded size.
    int screenWidth = 0;
    int screenHeight = 0;
};

// Constructor and destructor are defined here, where LiveState is a complete type, as the
// unique_ptr to it requires.
RunWatcher::RunWatcher() = default;

// Destroying a running watch puts the session back but loads no screen and reports no outcome.
RunWatcher::~RunWatcher() {
    if (active_) Restore();
}

// The checks that can refuse a recording come before the first change to the session, so after a
// false result there is nothing to undo.
bool RunWatcher::Begin(const std::string& path, std::string& error) {
    auto replay = std::make_unique<InputReplay>();
    if (!replay->Load(path, error)) return false;
    RunStartState start;
    if (!RunStartState::FromInfo(replay->info(), start, error)) {
        error = path + ": " + error;
        return false;
    }
    FileManager* files = FileManager::instance();
    PlayerData* data = PlayerData::instance();
    GameManager* game = GameManager::instance();
    if (!files || !files->CurrentFile || !data || !game) {
        error = "the game's services are not running";
        return false;
    }
    warning_.clear();
    // Another build is a reason to warn, not to refuse: the text appears in the overlay and again
    // in the closing message.
    if (replay->info().build != Application::version()) {
        warning_ = "Recorded by build " + replay->info().build + ", this is " +
                   Application::version() + ": the replay may differ";
        Debug::LogWarning(path + ": " + warning_);
    }
    // The snapshot has to be complete before the save path is redirected and StartRun overwrites
    // progression and settings; taken later, it would hold the watched run's values.
    live_ = std::make_unique<LiveState>();
    live_->record = *files->CurrentFile;
    live_->datapath = files->datapath;
    live_->skillPoints = data->SkillPoints;
    live_->character = data->CurrentCharacter;
    live_->skillPointUpgrades = data->skillPointUpgrades;
    if (const SettingsManager* settings = SettingsManager::instance()) {
        live_->autofire = settings->Autofire;
        live_->aimWithMovement = settings->AimWithMovement;
    }
    live_->screenShake = ScreenShakeOption::Enabled();
    live_->interfaceScale = AccessibilityOptions::InterfaceScalePercent();
    live_->counters = game->SaveCounters();
    live_->screenWidth = Screen::width();
    live_->screenHeight = Screen::height();
    // Whatever the watched run would write goes to a file of the watch's own.
    watchSavePath_ =
        (fs::temp_directory_path() / ("orvo-watch-" + std::to_string(::getpid()) + ".save"))
            .string();
    // Redirected before StartRun, so a save made as early as the run's start already goes to the
    // temporary file. The process id in its name keeps two running games apart.
    files->datapath = watchSavePath_;

    replay_ = std::move(replay);
    active_ = true;
    paused_ = false;
    speed_ = 1;
    budget_ = 0.0;
    skip_ = Skip::None;
    outcome_ = Outcome::Watching;
    message_.clear();
    start.StartRun();
    MakeOverlay();
    return true;
}

void RunWatcher::MakeOverlay() {
    GameObject& canvas = WidgetFactory::Canvas("WatchOverlay", 100);
    // The overlay has to outlive scene loads during the run; Restore destroys it explicitly.
    DontDestroyOnLoad(canvas);
    Image& band =
        WidgetFactory::Panel(canvas, "Band", {{1920, 56}, {0.5f, 1}, {0.5f, 1}, {0, -120}},
                             Color{0.02f, 0.03f, 0.05f, 0.8f});
    Text& status = WidgetFactory::Label(band.gameObject(), "Status",
                                        {{1880, 52}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}}, "", 28.0f);
    status.color = Color{0.95f, 0.96f, 1.0f, 1};
    // Not part of the watched run: its state hash must come out as the recording's.
    canvas.tag = std::string(StateHash::kUnhashedTag);
    band.gameObject().tag = canvas.tag;
    status.gameObject().tag = canvas.tag;
    overlay_ = Ref<GameObject>(canvas);
    status_ = Ref<Text>(status);
    // Real keys are positive, so -1 makes the first ShowStatus write the text.
    shownKey_ = -1;
    ShowStatus();
}

void RunWatcher::ShowStatus() {
    Text* status = status_.get();
    if (!status) return;
    // Written again only when what it says changes (a second of the clock, the speed, the
    // state), so a watch allocates nothing in most of its frames.
    int64_t shownKey =
        (framesPlayed() / 60) * 64 + speed_ * 4 + static_cast<int>(skip_) + (paused_ ? 32 : 0);
    // Within one second the running speeds give 4, 8, 16 and 32 and the paused ones 36, 40, 48 and
    // 64, plus 0 to 2 for the skip. The next second starts at 68, so no two states share a key. An
    // added speed of 16 would also give 64 and collide with paused 8x.
    if (shownKey == shownKey_) return;
    shownKey_ = shownKey;
    // A skip is named ahead of a pause because Advance also lets the skip run while paused.
    const char* state = skip_ == Skip::Boss  ? "SKIPPING TO THE BOSS"
                        : skip_ == Skip::End ? "SKIPPING TO THE END"
                        : paused_            ? "PAUSED"
                                             : nullptr;
    std::string text = "WATCHING  " + Clock(framesPlayed()) + " / " + Clock(frameCount()) + "  " +
                       (state ? std::string(state) : std::to_string(speed_) + "x") +
                       "     Enter pause  \xE2\x86\x90\xE2\x86\x92 speed  \xE2\x86\x91 boss  "
                       "\xE2\x86\x93 end  Backspace leave";
    if (!warning_.empty()) text += "\n" + warning_;
    status->text = std::move(text);
}

// A speed that is not in kSpeeds is ignored and the current one stays.
void RunWatcher::SetSpeed(int speed) {
    for (int s : kSpeeds) {
        if (s == speed) speed_ = speed;
    }
}

void RunWatcher::ReadControls(InputSystem& input) {
    if (!active_) return;
    if (input.Submit().WasPerformedThisFrame()) paused_ = !paused_;
    Vector2 nav = input.Navigate().ReadValue();
    // Finds the current speed's place in kSpeeds; the 4 here and the 3 below follow the length of
    // that table.
    int at = 0;
    for (int i = 0; i < 4; ++i) {
        if (kSpeeds[i] == speed_) at = i;
    }
    // One push moves one place, so 2x becomes 4x, and at 1x or 8x a push outward changes nothing.
    if (Pushed(nav.x, lastNavigateX_, 1.0f) && at < 3) speed_ = kSpeeds[at + 1];
    if (Pushed(nav.x, lastNavigateX_, -1.0f) && at > 0) speed_ = kSpeeds[at - 1];
    if (Pushed(nav.y, lastNavigateY_, 1.0f)) skip_ = Skip::Boss;
    if (Pushed(nav.y, lastNavigateY_, -1.0f)) skip_ = Skip::End;
    lastNavigateX_ = nav.x;
    lastNavigateY_ = nav.y;
    // Comes last because leaving restores the session and clears the input that the lines above
    // read.
    if (input.MenuBack().WasPressedThisFrame()) Leave();
}

// Plays one recorded frame, or returns false when the replay has none left to apply. The recorded
// input is applied before the engine's frame so that the frame reads it.
bool RunWatcher::PlayOne(bool draw) {
    InputSystem& input = InputSystem::Get();
    if (!replay_->ApplyNext(input)) return false;
    if (beforeEachFrame) beforeEachFrame();
    if (replay_->screenWidth() > 0)
        Screen::NotifyResized(replay_->screenWidth(), replay_->screenHeight());
    Engine& engine = Engine::Get();
    engine.SetRendering(draw);
    engine.Frame(replay_->frameSeconds());
    // Rendering is switched back on after an undrawn frame, so the next Redraw can show the scene.
    engine.SetRendering(true);
    return true;
}

// The recorded frames that fit into `realSeconds` at the current speed; every recorded frame
// lasts its own recorded step.
void RunWatcher::PlayDue(double realSeconds) {
    // Before the first frame there is no recorded step to go by, so 1/60 s is assumed.
    double step = replay_->framesPlayed() > 0 ? replay_->frameSeconds() : 1.0 / 60.0;
    // Written as a negated comparison so that a NaN step is replaced as well as zero and negative
    // ones.
    if (!(step > 0.0)) step = 1.0 / 60.0;
    // Real time that is negative, infinite or NaN adds nothing. At 4x, 1/60 s of real time adds
    // 4/60 s, which pays for four recorded frames of 1/60 s.
    budget_ += (std::isfinite(realSeconds) && realSeconds > 0.0 ? realSeconds : 0.0) * speed_;
    int due = 0;
    // A microsecond of slack: a recorded step rounded to a float is a little longer than the
    // window's own 1/60 s.
    for (double b = budget_; b + 1e-6 >= step && due < kMaxFramesPerShown; b -= step) ++due;
    if (due == 0 || replay_->finished()) {
        Engine::Get().Redraw();
        return;
    }
    for (int i = 0; i < due && !replay_->finished(); ++i) {
        // Only the last due frame is drawn: at 8x seven frames run undrawn before the eighth is
        // shown.
        PlayOne(i + 1 == due);
        budget_ -= step;
        step = replay_->frameSeconds() > 0.0f ? replay_->frameSeconds() : step;
    }
    // What the machine could not play in time is dropped, not owed.
    if (budget_ > step) budget_ = step;
}

// False for a skip to the end, which therefore runs until the replay is finished. A skip to the
// boss stops as soon as the game holds a boss entity, which may be at once.
bool RunWatcher::SkipReached() const {
    if (skip_ != Skip::Boss) return false;
    const GameManager* game = GameManager::instance();
    return game && game->BossEntity.get() != nullptr;
}

void RunWatcher::Advance(double realSeconds) {
    if (!active_) {
        Engine::Get().Redraw();
        return;
    }
    ShowStatus();
    if (skip_ != Skip::None) {
        auto start = std::chrono::steady_clock::now();
        while (!replay_->finished() && !SkipReached()) {
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            // The clock is checked between frames, so one slow frame can run past the slice but
            // cannot be cut short.
            if (ms >= kSkipSliceMs) break;
            PlayOne(false);
        }
        // A skip to the boss also ends with the recording, in case no boss appears.
        if (replay_->finished() || SkipReached()) skip_ = Skip::None;
        ShowStatus();
        Engine::Get().Redraw();
    } else if (paused_) {
        // Time spent paused is thrown away, so resuming does not start with a burst of frames.
        budget_ = 0.0;
        Engine::Get().Redraw();
    } else {
        PlayDue(realSeconds);
    }
    if (active_ && replay_->finished()) {
        // The hash has to be taken while the watched run's state is still in place; Conclude
        // replaces it with the player's own.
        bool same = StateHash::Hex(RunStateHash::ComputeRun()) == replay_->end().endStateHash;
        Conclude(same ? Outcome::Reached : Outcome::Differed);
    }
}

// Does nothing once the watch is over, so a late call cannot replace the outcome already reported.
void RunWatcher::Leave() {
    if (active_) Conclude(Outcome::Left);
}

void RunWatcher::Conclude(Outcome outcome) {
    outcome_ = outcome;
    switch (outcome) {
        case Outcome::Reached:
            message_ = "The replay reached the recorded end state.";
            break;
        case Outcome::Differed:
            message_ = "The replay did not reach the recorded end state.";
            break;
        default:
            message_ = "Left the replay after " + Clock(framesPlayed()) + ".";
            break;
    }
    if (!warning_.empty()) message_ += "\n" + warning_;
    // The session goes back before the history screen is loaded, so that screen opens on the
    // player's own record and settings.
    Restore();
    WatchRequest::outcome = message_;
    WatchRequest::openRun = WatchRequest::runId;
    SceneManager::LoadScene(kHistoryScreen);
}

void RunWatcher::Restore() {
    active_ = false;
    if (GameObject* o = overlay_.get()) Destroy(*o);
    overlay_ = {};
    status_ = {};
    // The snapshot is released at the end of a restore, so a second call stops here.
    if (!live_) return;
    if (FileManager* files = FileManager::instance()) {
        // The record is copied into the existing file object instead of replacing that object.
        if (files->CurrentFile) *files->CurrentFile = live_->record;
        files->datapath = live_->datapath;
    }
    std::error_code ignored;
    // Errors are ignored because the files exist only if something was saved during the watch.
    fs::remove(watchSavePath_, ignored);
    fs::remove(watchSavePath_ + ".tmp", ignored);
    if (PlayerData* data = PlayerData::instance()) {
        data->SkillPoints = live_->skillPoints;
        data->CurrentCharacter = live_->character;
        data->skillPointUpgrades = live_->skillPointUpgrades;
        data->ResetPlayer();
    }
    if (SettingsManager* settings = SettingsManager::instance()) {
        settings->Autofire = live_->autofire;
        settings->AimWithMovement = live_->aimWithMovement;
    }
    if (ScreenShakeOption::Enabled() != live_->screenShake)
        ScreenShakeOption::SetEnabled(live_->screenShake);
    if (AccessibilityOptions::InterfaceScalePercent() != live_->interfaceScale)
        AccessibilityOptions::SetInterfaceScalePercent(live_->interfaceScale);
    if (GameManager* game = GameManager::instance()) {
        game->RestoreCounters(live_->counters);
        // Cancels a victory prompt the watched run may have scheduled, which could otherwise
        // appear after the watch.
        game->CancelInvoke("VictoryPrompt");
    }
    Screen::NotifyResized(live_->screenWidth, live_->screenHeight);
    if (UIManager* ui = UIManager::instance()) ui->menuState = MenuState::IDLE;
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMenuMusic();
    // Drops the last replayed input, so a button held in the recording does not stay held in the
    // menu.
    InputSystem::Get().ClearAll();
    live_.reset();
}

}  // namespace orvo
