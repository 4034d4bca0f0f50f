/*
 * Puts the random generator and engine clock into a known state for a run, and builds 32-bit seeds
 * from generator draws.
 */
#include "Scripts/History/RunSeed.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace orvo {

void RunSeed::Begin(uint32_t seed) {
    Random::InitState(seed);
    Engine::Get().RebaseClock();
}

uint32_t RunSeed::Draw() {
    // The upper bound is excluded, so each half is 0 to 65535 and fits its 16 bits.
    uint32_t high = static_cast<uint32_t>(Random::Range(0, 1 << 16));
    uint32_t low = static_cast<uint32_t>(Random::Range(0, 1 << 16));
    return high << 16 | low;
}

}  // namespace orvo
