#pragma once

#include <cstdint>
#include <random>

namespace orvo {

// The one global random generator. Unseeded (seeded from the system) unless InitState is called,
// as `--seed` and the tests do.
class Random {
  public:
    static void InitState(uint32_t seed);
    // Uniform in [min, max], both ends included (and reachable).
    static float Range(float min, float max);
    // Uniform in [min, max), upper end excluded. An empty range (max <= min) yields min, so
    // Range(0, 0) is 0.
    static int Range(int min, int max);
    // Uniform in [0, 1], both ends included.
    static float value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937& Generator();
};

}  // namespace orvo
