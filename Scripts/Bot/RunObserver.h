#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Bot/RunRecord.h"
#include "Scripts/Singletons/MenuState.h"
#include "platform/core/Ref.h"

namespace orvo {

class Upgrade;

// Watches the runs of a session from outside, after every frame, and writes down what each came
// to: time, loops, level, kills, damage, upgrades taken, skill points, how it ended and how fast
// it simulated. It reads the run manager's counters and the progression service and changes
// nothing. It must see every frame from the start of the session: the damage total follows the
// run manager's one-second damage windows frame by frame.
class RunObserver {
  public:
    // Timeline samples are taken every this many seconds of run time.
    static constexpr float kSampleSeconds = 10.0f;

    explicit RunObserver(uint32_t seed);

    // After each frame; `frameMs` is what the frame cost in wall time.
    void AfterFrame(double frameMs);
    // Closes a run still going (the session is ending).
    void Finish();

    const std::vector<RunRecord>& runs() const { return runs_; }
    bool inRun() const { return inRun_; }
    // Every frame the observer has seen.
    int64_t frames() const { return frames_; }

  private:
    struct Owned {
        const Upgrade* upgrade = nullptr;
        int stack = 0;
    };

    void FollowDamageWindow();
    void Begin();
    void Follow(MenuState state, double frameMs);
    void End();
    void FollowUpgradeChoice(MenuState state);
    void TakeOwned(std::vector<Owned>& out) const;
    const Upgrade* ChosenUpgrade() const;
    int64_t damageSoFar() const { return closedDamage_ + lastDamageDealt_; }

    uint32_t seed_;
    std::vector<RunRecord> runs_;
    bool inRun_ = false;
    int64_t frames_ = 0;

    // The run manager's damage window, followed with the same arithmetic.
    float windowTime_ = 0.0f;
    int64_t closedDamage_ = 0;
    int lastDamageDealt_ = 0;
    int64_t damageAtStart_ = 0;

    MenuState lastState_ = MenuState::IDLE;
    int skillPointsInRun_ = 0;
    float nextSample_ = 0.0f;
    std::vector<float> frameMs_;

    // The upgrade choice being made: the offers' owners before it and the button selected.
    std::vector<Owned> ownedBefore_;
    std::vector<Owned> ownedNow_;
    int selectedChoice_ = -1;
};

}  // namespace orvo
