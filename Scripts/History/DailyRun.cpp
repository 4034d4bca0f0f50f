#include "Scripts/History/DailyRun.h"

#include "Scripts/History/RunSeed.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/UIFunctionality.h"
#include "platform/core/WallClock.h"

namespace orvo {

DailyRun::DailyRun() {
    Expose("ChooseDailyRun", &DailyRun::ChooseDailyRun);
    Expose("StartDaily", &DailyRun::StartDaily);
    Expose("Disarm", &DailyRun::Disarm);
}

uint32_t DailyRun::SeedFor(std::string_view date) {
    uint32_t hash = 2166136261u;
    for (char c : date) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The title screen shows again after a daily run or after leaving the selection: the next
// selection is an ordinary one unless the button is pressed again.
void DailyRun::Start() {
    Disarm();
}

void DailyRun::ChooseDailyRun() {
    UIFunctionality* actions = gameObject().GetComponent<UIFunctionality>();
    if (!actions) return;
    actions->GoToCSS();
    armedDate_ = WallClock::Today();
}

void DailyRun::StartDaily(int charid) {
    std::string date = armedDate_.empty() ? WallClock::Today() : armedDate_;
    armedDate_.clear();
    if (PlayerData* data = PlayerData::instance()) data->CurrentCharacter = charid;
    GameManager* game = GameManager::instance();
    if (!game) return;
    game->StartGame();
    startedDate_ = date;
    RunSeed::Begin(SeedFor(date));
}

void DailyRun::Disarm() {
    armedDate_.clear();
}

std::string DailyRun::TakeStartedDate() {
    std::string date = std::move(startedDate_);
    startedDate_.clear();
    return date;
}

}  // namespace orvo
