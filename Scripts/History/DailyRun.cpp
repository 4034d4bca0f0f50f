/*
 * Arms and starts the daily run through two static dates that outlive the scene's components.
 * ToggleDailyRun sets or clears the armed date and reloads the scene; StartDaily turns it into the
 * started date, which TakeStartedDate hands out once.
 */
#include "Scripts/History/DailyRun.h"

#include "Scripts/History/RunSeed.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/UIFunctionality.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WallClock.h"

namespace orvo {

DailyRun::DailyRun() {
    Expose("ToggleDailyRun", &DailyRun::ToggleDailyRun);
    Expose("StartDaily", &DailyRun::StartDaily);
}

uint32_t DailyRun::SeedFor(std::string_view date) {
    uint32_t hash = 2166136261u;
    for (char c : date) {
        // The cast keeps a negative char from spreading its sign over the upper bits; the product
        // below wraps modulo 2^32.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

void DailyRun::ToggleDailyRun() {
    UIFunctionality::Click();
    if (armed()) {
        Disarm();
    } else {
        armedDate_ = WallClock::Today();
    }
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void DailyRun::StartDaily(int charid) {
    // The date is copied before disarming; when nothing is armed, today's is used.
    std::string date = armedDate_.empty() ? WallClock::Today() : armedDate_;
    armedDate_.clear();
    if (PlayerData* data = PlayerData::instance()) data->CurrentCharacter = charid;
    GameManager* game = GameManager::instance();
    if (!game) return;
    game->StartGame();
    startedDate_ = date;
    RunSeed::Begin(SeedFor(date));
}

std::string DailyRun::TakeStartedDate() {
    std::string date = std::move(startedDate_);
    startedDate_.clear();
    return date;
}

}  // namespace orvo
