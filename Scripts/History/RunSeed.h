#pragma once

#include <cstdint>

namespace orvo {

// The moment a recorded or daily run becomes a function of its seed and input alone: right
// after the run has started (its screen is about to load), the random generator is seeded and
// the engine's clock set back to 0, so the run plays the same whatever the process did before.
class RunSeed {
  public:
    static void Begin(uint32_t seed);
    // A seed from the game's generator, for a run that has none of its own.
    static uint32_t Draw();
};

}  // namespace orvo
