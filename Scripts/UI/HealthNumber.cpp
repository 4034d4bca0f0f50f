/*
 * Polls the player's health each frame and rewrites the label only when one of the two rounded
 * numbers differs from those last shown.
 */
#include "Scripts/UI/HealthNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Scripts/Singletons/PlayerData.h"

namespace orvo {

void HealthNumber::Awake() {
    if (Text* label = Label.get()) label->text.reserve(32);
}

void HealthNumber::Update() {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    Text* label = Label.get();
    if (!player || !label) return;
    // Rounded up, so that a player still alive never reads 0.
    const int hp = static_cast<int>(std::ceil(std::max(player->stats.CurrentHP, 0.0f)));
    // Rounded like the current value, so full health reads the same on both sides: 99.5 of 99.5
    // shows 100 / 100.
    const int max = static_cast<int>(std::ceil(std::max(player->stats.MaxHP, 0.0f)));
    if (hp == shownHP_ && max == shownMax_) return;
    shownHP_ = hp;
    shownMax_ = max;
    char buffer[32];
    // A 32-bit integer takes 11 characters at most, so both numbers and the separator fit the 32
    // bytes.
    char* end = std::to_chars(buffer, buffer + 12, hp).ptr;
    *end++ = ' ';
    *end++ = '/';
    *end++ = ' ';
    end = std::to_chars(end, buffer + sizeof buffer, max).ptr;
    label->text.assign(buffer, static_cast<size_t>(end - buffer));
}

}  // namespace orvo
