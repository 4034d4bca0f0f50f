/*
 * Compares the three offers by their place in the wanted lists, keeping the best one so far.
 */
#include "Scripts/Bot/BotUpgradeChoice.h"

#include <algorithm>
#include <climits>

namespace orvo {

namespace {

// Lower is wanted more; names not in `list` rank after every listed one.
int Rank(const std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? INT_MAX : static_cast<int>(it - list.begin());
}

}  // namespace

int BotUpgradeChoice::Pick(const BotSettings& settings, const std::array<std::string, 3>& shown,
                           float health) {
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        bool hurt = health < settings.hurtBelow;
        // When the player is not hurt, both ranks are INT_MAX and tie, so the general list
        // decides. At health 0.4 with hurtBelow 0.5, any offer in whenHurt beats one that is only
        // in upgradePreference.
        int heal = hurt ? Rank(settings.whenHurt, shown[static_cast<size_t>(i)]) : INT_MAX;
        int bestHeal = hurt ? Rank(settings.whenHurt, shown[static_cast<size_t>(best)]) : INT_MAX;
        if (heal != bestHeal) {
            if (heal < bestHeal) best = i;
            continue;
        }
        // The comparison is strict, so equal ranks keep the button further left.
        if (Rank(settings.upgradePreference, shown[static_cast<size_t>(i)]) <
            Rank(settings.upgradePreference, shown[static_cast<size_t>(best)])) {
            best = i;
        }
    }
    return best;
}

}  // namespace orvo
