#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace orvo {

// One look at a run, as the bot decides from it: where the player stands, how hurt it is, and
// where the live enemies and the pickups are.
struct BotSituation {
    struct Threat {
        Vector3 position;
        float weight = 1.0f;
        // Killing it ends the loop: it is aimed at first.
        bool boss = false;
    };

    Vector3 player{};
    // Current over maximum health, 0..1.
    float health = 1.0f;
    std::vector<Threat> threats;
    std::vector<Vector3> experience;
    std::vector<Vector3> hearts;

    void Clear() {
        threats.clear();
        experience.clear();
        hearts.clear();
    }
};

}  // namespace orvo
