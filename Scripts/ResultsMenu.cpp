/*
 * Closes a run in a single pass through Start: each figure is put on its label and, where a save
 * record exists, merged into the lifetime values before the file is written. Best values are
 * replaced when beaten, while totals are added to, so running Start twice for one run would count
 * its kills and experience twice. Without a GameManager or PlayerData nothing is shown or saved.
 */
#include "Scripts/ResultsMenu.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/UI/DurationText.h"
#include "platform/core/Debug.h"
#include "platform/core/Template.h"

namespace orvo {

namespace {

// Adds in 64 bits and clamps, so a lifetime total stops at the limit instead of wrapping:
// 2147483640 plus 100 gives 2147483647.
int32_t SaturatedAdd(int32_t a, long long b) {
    long long sum = static_cast<long long>(a) + b;
    sum = std::min<long long>(sum, std::numeric_limits<int32_t>::max());
    sum = std::max<long long>(sum, std::numeric_limits<int32_t>::min());
    return static_cast<int32_t>(sum);
}

// The played character's template name; a selection outside the templates (a hand-edited save
// or content) is logged and shows no name rather than reading past the list.
std::string CharacterName(const PlayerData& data) {
    int index = data.CurrentCharacter;
    int count = static_cast<int>(data.PlayerTemplates.size());
    const Template* templ =
        index >= 0 && index < count ? data.PlayerTemplates[static_cast<size_t>(index)] : nullptr;
    if (templ) return templ->name;
    Debug::LogError("ResultsMenu: character " + std::to_string(index) + " is not one of the " +
                    std::to_string(count) + " character templates");
    return {};
}

}  // namespace

// Sums the thresholds 5, 13, 21 and so on in closed form. Level 3 with 2 experience has passed two
// levels: 2 + 5 * 2 + 4 * 2 * 1 = 20, which is 5 + 13 + 2. A level below 1 counts as 1, and 1LL
// moves the arithmetic to 64 bits.
long long ResultsMenu::ExperienceCollected(int level, int exp) {
    long long passed = std::max(level, 1) - 1LL;
    return exp + 5 * passed + 4 * passed * (passed - 1);
}

void ResultsMenu::Show(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ResultsMenu::Start() {
    GameManager* game = GameManager::instance();
    PlayerData* data = PlayerData::instance();
    FileManager* files = FileManager::instance();
    class SaveFile* record = files ? files->CurrentFile.get() : nullptr;
    if (!game || !data) return;

    Show(ResultsHeader.get(), "RESULTS: " + CharacterName(*data));
    float total = game->currentTime + game->previousTime;
    Show(RunDuration.get(), DurationText::MinutesSeconds(total));
    if (record && record->LongestTime < total) record->LongestTime = total;

    // Has to precede the lines below, which read the awarded amount for the label and copy the new
    // balance into the record.
    data->AwardSkillPoints();
    std::string gain = "+";
    gain.append(std::to_string(data->GetAwardedSkillPointAmount())).append(" Gain!");
    Show(SkillPoints.get(), gain);
    if (record) record->SkillPoints = data->SkillPoints;
    std::string pickedUp = "+";
    pickedUp.append(std::to_string(game->SkillPointsPickedUp));
    Show(PickedUp.get(), pickedUp);
    Show(KilledBy.get(), game->KilledBy.empty() ? SurvivedText : game->KilledBy);

    Show(EnemiesSlain.get(), std::to_string(game->EnemiesSlain));
    if (record)
        record->TotalEnemiesSlain = SaturatedAdd(record->TotalEnemiesSlain, game->EnemiesSlain);
    Show(HighestDamage.get(), std::to_string(game->HighestDamage));

    Entity* player = data->PlayerEntity.get();
    int level = player ? player->stats.Level : 1;
    Show(Level.get(), std::to_string(level));
    if (record && record->HighestLevel < level) record->HighestLevel = level;

    long long collected = ExperienceCollected(level, data->EXP);
    Show(EXP.get(), std::to_string(collected));
    if (record) record->TotalExpCollected = SaturatedAdd(record->TotalExpCollected, collected);

    // Comes last so that the saved file holds every record change made above.
    if (files) files->SaveFile();
}

}  // namespace orvo
