#pragma once

#include <cstdint>

namespace orvo {

// How the dungeon's set of occupied cells grows.
enum class GenerationMethods : int32_t {
    OPEN = 0,      // one random adjacent cell at a time
    HALLWAYS = 1,  // straight hallways of random length from random adjacent cells
};

}  // namespace orvo
