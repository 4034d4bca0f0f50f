#pragma once

namespace orvo {

// The speed both walking kinds fix at creation: the base speed varied by up to a fifth either
// way, and half of it more for every completed loop.
struct EnemySpeed {
    static float Draw(float moveSpeed);
};

}  // namespace orvo
