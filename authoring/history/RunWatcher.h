#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Singletons/GameManager.h"
#include "authoring/history/RunStartState.h"
#include "platform/core/Ref.h"
#include "platform/input/InputReplay.h"

namespace orvo {

class GameObject;
class InputSystem;
class SaveFile;
class Text;
class Upgrade;

// Plays a past run's recording back in the running game: the run starts again from the state it
// was recorded from and every frame gets its recorded input and step. The watch runs at 1, 2, 4
// or 8 recorded frames per shown frame, pauses, skips to the boss or to the end without drawing,
// and can be left at any moment. It ends by saying whether the replay reached the recorded end
// state. Everything the run changes in the player's own session (the save record, the save
// file's path, progression, settings, the run manager's counters, the screen size) is put back
// afterwards, and nothing is written meanwhile: the save service writes to a file of the watch's
// own, which is removed.
class RunWatcher {
  public:
    static constexpr int kSpeeds[] = {1, 2, 4, 8};
    enum class Skip { None, Boss, End };
    enum class Outcome { Watching, Reached, Differed, Left };

    RunWatcher();
    ~RunWatcher();

    // False with a reason (damaged, foreign or newer recording; not a played run).
    bool Begin(const std::string& path, std::string& error);
    bool active() const { return active_; }

    // From the real devices, before the replay overwrites them: Submit pauses and resumes,
    // left and right change the speed, up skips to the boss, down to the end, MenuBack leaves.
    void ReadControls(InputSystem& input);
    // One iteration of the frame loop, `realSeconds` after the last: the recorded frames due at
    // the current speed in that real time (none when paused: the scene is only redrawn), the
    // last of them drawn. A machine too slow for the speed shows fewer frames, never a backlog.
    void Advance(double realSeconds = 1.0 / 60.0);
    // At most this many recorded frames run for one shown frame.
    static constexpr int kMaxFramesPerShown = 64;

    void SetSpeed(int speed);
    int speed() const { return speed_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void SkipTo(Skip skip) { skip_ = skip; }
    void Leave();

    // Tools only (a benchmark's keep-alive): runs before every replayed frame, as it ran before
    // every recorded one.
    std::function<void()> beforeEachFrame;

    Outcome outcome() const { return outcome_; }
    // What the watch says at its end, e.g. "The replay reached the recorded end state".
    const std::string& message() const { return message_; }
    const std::string& warning() const { return warning_; }
    int64_t framesPlayed() const { return replay_ ? replay_->framesPlayed() : 0; }
    int64_t frameCount() const { return replay_ ? replay_->frameCount() : 0; }

  private:
    struct LiveState;

    bool PlayOne(bool draw);
    void PlayDue(double realSeconds);
    bool SkipReached() const;
    void Conclude(Outcome outcome);
    void Restore();
    void MakeOverlay();
    void ShowStatus();

    std::unique_ptr<InputReplay> replay_;
    std::unique_ptr<LiveState> live_;
    bool active_ = false;
    bool paused_ = false;
    int speed_ = 1;
    Skip skip_ = Skip::None;
    Outcome outcome_ = Outcome::Watching;
    std::string message_;
    std::string warning_;
    std::string watchSavePath_;
    Ref<GameObject> overlay_;
    Ref<Text> status_;
    int64_t shownKey_ = -1;
    double budget_ = 0.0;
    float lastNavigateX_ = 0.0f;
    float lastNavigateY_ = 0.0f;
};

}  // namespace orvo
