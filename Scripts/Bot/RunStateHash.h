#pragma once

#include <cstdint>

namespace orvo {

// A hash of everything a run's outcome is made of: every object of the scene with its placement,
// the run manager's clock and counters, the menu state, the player's progression, stats and
// upgrades, every combatant's health and the save record. Two sessions that played alike end
// with the same hash; a replay that drifted by one bit does not.
class RunStateHash {
  public:
    static uint64_t Compute();
    // The same without the save record: what a run's own outcome is, wherever in the player's
    // lifetime it was played (the run history's recordings replay on another record).
    static uint64_t ComputeRun();

  private:
    static uint64_t Compute(bool withRecord);
};

}  // namespace orvo
