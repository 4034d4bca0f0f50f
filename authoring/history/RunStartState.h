#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputRecordingInfo.h"

namespace orvo {

// What a run of the history starts from besides its seed: the character, the permanent upgrades
// and skill points the player brought, the control settings that steer the player and the
// camera, and the run manager's one-second damage window, which runs on across runs. Taken as a
// run starts and written into its recording; put back before a watch starts the same run again.
struct RunStartState {
    static constexpr const char* kKind = "history";

    int character = 0;
    uint32_t seed = 0;
    std::string dailyDate;
    std::vector<int> skillUpgradeIDs;
    int skillPoints = 0;
    bool autofire = true;
    bool aimWithMovement = true;
    bool screenShake = true;
    // The in-run display's scale: it places the upgrade choice buttons the pointer clicks.
    int interfaceScale = 100;
    float damageWindowTime = 0.0f;
    int damageDealt = 0;
    int dps = 0;
    int hitsDealt = 0;

    // From the services, just after the run's start (its screen not yet loaded).
    static RunStartState Take(uint32_t seed, std::string dailyDate);
    InputRecordingInfo ToInfo() const;
    // False with a reason when the recording is not one of a history run or a field is damaged.
    static bool FromInfo(const InputRecordingInfo& info, RunStartState& out, std::string& error);

    // Starts the run again: the progression and settings as they were, the run's start, the
    // damage window, then the seed and the clock.
    void StartRun() const;
};

}  // namespace orvo
