/*
 * Fills the labels from the current save record, formatting durations through DurationText, and
 * shows the boss badge only if the game has been beaten.
 */
#include "Scripts/RecordsScreen.h"

#include <string>

#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/UI/DurationText.h"
#include "platform/core/GameObject.h"

namespace orvo {

namespace {

// An unassigned label is skipped, so a screen may leave some out.
void Show(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->SetText(text);
}

}  // namespace

void RecordsScreen::Start() {
    FileManager* files = FileManager::instance();
    // Stands in when there is no save record, so the labels show a new record's values. Declared
    // ahead of the reference that may bind to it.
    const class SaveFile fresh;
    const class SaveFile& record = files && files->CurrentFile ? *files->CurrentFile : fresh;
    Show(Playtime, DurationText::HoursMinutesSeconds(record.Playtime));
    Show(NumberOfRuns, std::to_string(record.NumberOfRuns));
    Show(LongestRun, DurationText::MinutesSeconds(record.LongestTime));
    Show(HighestLevel, std::to_string(record.HighestLevel));
    Show(EXPCollected, std::to_string(record.TotalExpCollected));
    Show(EnemiesSlain, std::to_string(record.TotalEnemiesSlain));
    if (GameObject* badge = BossDefeated.get()) badge->SetActive(record.BeatenGame);
}

}  // namespace orvo
