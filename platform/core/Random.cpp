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
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Lemire's nearly divisionless draw, the way GCC's uniform_int_distribution makes it, written
    // out because each standard library draws differently and a seed must give the same game on
    // every build (the browser's libc++ included).
    uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(Generator()())) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(static_cast<uint32_t>(Generator()())) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

}  // namespace orvo
