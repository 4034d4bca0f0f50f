/*
 * Both Range overloads draw from one generator created on first use, so seeding it restarts the
 * sequence they share.
 */
#include "platform/core/Random.h"

namespace orvo {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

float Random::Range(float min, float max) {
    // 24 random bits map exactly onto floats in [0, 1] with both 0 and 1 reachable.
    constexpr uint32_t kSteps = (1u << 24) - 1u;
    uint32_t bits = Generator()() >> 8;
    float unit = static_cast<float>(bits) / static_cast<float>(kSteps);
    return min + (max - min) * unit;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the difference can exceed int: -2000000000 to 2000000000 gives
    // 4000000000, which still fits uint32_t.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // The distribution includes both ends, hence span - 1: Range(3, 6) draws 0 to 2 and returns 3
    // to 5.
    std::uniform_int_distribution<uint32_t> dist(0, span - 1);
    return static_cast<int>(static_cast<int64_t>(min) + dist(Generator()));
}

}  // namespace orvo
