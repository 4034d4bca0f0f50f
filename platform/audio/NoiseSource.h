#pragma once

#include <cstdint>

namespace orvo {

// A small xorshift generator for synthesised noise. Sounds must not draw from the game's random
// generator, or rendering one would change the game's random sequence; the same seed always
// gives the same noise.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

}  // namespace orvo
