/*
 * Carries the state a run starts from between the live services, a recording's text fields and a
 * plain value. Take reads the services, ToInfo turns the value into text, FromInfo checks and
 * parses that text back, and StartRun writes the value into the services and starts the run.
 * ToInfo and FromInfo share their field names only as string literals, so a name changed in one
 * has to change in the other. Numbers are written to read back unchanged, because a replay has to
 * begin from the same values.
 */
#include "authoring/history/RunStartState.h"
#include "Scripts/UI/AccessibilityOptions.h"

#include <charconv>
#include <cmath>

#include "Scripts/History/RunSeed.h"
#include "Scripts/Misc/ScreenShakeOption.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Application.h"
#include "platform/core/FloatChars.h"

namespace orvo {

namespace {

// Shortest text that reads back as the same float.
std::string Exact(float f) {
    // A sign, nine digits, a point and an exponent fit well within 32 characters; "0" stands in if
    // the conversion still reports an error.
    char buffer[32];
    auto [end, ec] = ToChars(buffer, buffer + sizeof buffer, f);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Reads one field as a number and requires the whole text to be used: "12" passes, while "12x" and
// an empty field fail. The error names the key, so a chain of calls that stops at the first
// failure reports the field that caused it.
template <class T>
bool Parse(const InputRecordingInfo& info, const char* key, T& out, std::string& error) {
    std::string v = info.Field(key);
    auto [end, ec] = FromChars(v.data(), v.data() + v.size(), out);
    if (ec == std::errc() && end == v.data() + v.size() && !v.empty()) return true;
    error = std::string("the field ") + key + " is missing or damaged (\"" + v + "\")";
    return false;
}

std::string Ids(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) {
        // The comma goes before each id except the first, so an empty list becomes an empty text,
        // which ParseIds reads back as an empty list.
        if (!out.empty()) out += ',';
        out += std::to_string(id);
    }
    return out;
}

// Reads "3,7" as 3 and 7. In "3,,7" the middle piece has no digits, so the result is false and out
// keeps the ids read up to there.
bool ParseIds(const std::string& text, std::vector<int>& out) {
    out.clear();
    size_t at = 0;
    while (at < text.size()) {
        size_t comma = text.find(',', at);
        // The last id has no comma after it, so the end of the text closes it; at then becomes
        // size + 1 and the loop ends.
        if (comma == std::string::npos) comma = text.size();
        int id = 0;
        auto [end, ec] = std::from_chars(text.data() + at, text.data() + comma, id);
        if (ec != std::errc() || end != text.data() + comma) return false;
        out.push_back(id);
        at = comma + 1;
    }
    return true;
}

}  // namespace

RunStartState RunStartState::Take(uint32_t seed, std::string dailyDate) {
    RunStartState s;
    s.seed = seed;
    s.dailyDate = std::move(dailyDate);
    // A service that is not running leaves its fields at the defaults of the struct.
    if (const PlayerData* data = PlayerData::instance()) {
        s.character = data->CurrentCharacter;
        s.skillPoints = data->SkillPoints;
        for (const Upgrade* u : data->skillPointUpgrades) {
            // Ids are kept rather than pointers, since a pointer means nothing to a later process
            // that loads the recording.
            if (u) s.skillUpgradeIDs.push_back(u->ID);
        }
    }
    if (const SettingsManager* settings = SettingsManager::instance()) {
        s.autofire = settings->Autofire;
        s.aimWithMovement = settings->AimWithMovement;
    }
    s.screenShake = ScreenShakeOption::Enabled();
    s.interfaceScale = AccessibilityOptions::InterfaceScalePercent();
    if (const GameManager* game = GameManager::instance()) {
        s.damageWindowTime = game->DamageWindowTime();
        s.damageDealt = game->DamageDealt;
        s.dps = game->DPS;
        s.hitsDealt = game->HitsDealt;
    }
    return s;
}

InputRecordingInfo RunStartState::ToInfo() const {
    InputRecordingInfo info;
    info.build = Application::version();
    info.seed = seed;
    info.fields = {{"kind", kKind},
                   {"character", std::to_string(character)},
                   {"daily", dailyDate},
                   {"skillUpgrades", Ids(skillUpgradeIDs)},
                   {"skillPoints", std::to_string(skillPoints)},
                   {"autofire", autofire ? "1" : "0"},
                   {"aimWithMovement", aimWithMovement ? "1" : "0"},
                   {"screenShake", screenShake ? "1" : "0"},
                   {"interfaceScale", std::to_string(interfaceScale)},
                   {"damageWindow", Exact(damageWindowTime)},
                   {"damageDealt", std::to_string(damageDealt)},
                   {"dps", std::to_string(dps)},
                   {"hitsDealt", std::to_string(hitsDealt)}};
    return info;
}

bool RunStartState::FromInfo(const InputRecordingInfo& info, RunStartState& out,
                             std::string& error) {
    if (info.Field("kind") != kKind) {
        error =
            "not the recording of a played run (it starts at the title: play it with "
            "orvo --replay)";
        return false;
    }
    // Filled as a local value and moved to out at the very end, so a failure leaves the caller's
    // value untouched.
    RunStartState s;
    s.seed = info.seed;
    s.dailyDate = info.Field("daily");
    // The switches are stored as 1 or 0, so they are read as integers first; a nonzero number
    // counts as on.
    int autofire = 0, aim = 0, shake = 0;
    if (!Parse(info, "character", s.character, error) ||
        !Parse(info, "skillPoints", s.skillPoints, error) ||
        !Parse(info, "autofire", autofire, error) || !Parse(info, "aimWithMovement", aim, error) ||
        !Parse(info, "screenShake", shake, error) ||
        !Parse(info, "interfaceScale", s.interfaceScale, error) ||
        !Parse(info, "damageWindow", s.damageWindowTime, error) ||
        !Parse(info, "damageDealt", s.damageDealt, error) || !Parse(info, "dps", s.dps, error) ||
        !Parse(info, "hitsDealt", s.hitsDealt, error)) {
        return false;
    }
    if (!ParseIds(info.Field("skillUpgrades"), s.skillUpgradeIDs)) {
        error = "the field skillUpgrades is damaged";
        return false;
    }
    const PlayerData* data = PlayerData::instance();
    // The character is an index into PlayerTemplates: with three templates, 0 to 2 pass. Without
    // PlayerData the upper bound cannot be checked and only negative values are refused.
    if (s.character < 0 ||
        (data && s.character >= static_cast<int>(data->PlayerTemplates.size())) ||
        !std::isfinite(s.damageWindowTime)) {
        error = "the recording names a character or a damage window this build does not have";
        return false;
    }
    s.autofire = autofire != 0;
    s.aimWithMovement = aim != 0;
    s.screenShake = shake != 0;
    out = std::move(s);
    return true;
}

// Does nothing when PlayerData or GameManager is absent, and the caller gets no sign of it, so
// check for both first as RunWatcher::Begin does.
void RunStartState::StartRun() const {
    PlayerData* data = PlayerData::instance();
    GameManager* game = GameManager::instance();
    if (!data || !game) return;
    data->CurrentCharacter = character;
    data->SkillPoints = skillPoints;
    data->skillPointUpgrades.clear();
    // Walking the recorded ids on the outside keeps the upgrades in their recorded order. An id
    // that matches no known upgrade is passed over.
    for (int id : skillUpgradeIDs) {
        for (const Upgrade* u : data->allUpgrades) {
            if (u && u->ID == id) data->skillPointUpgrades.push_back(u);
        }
    }
    if (SettingsManager* settings = SettingsManager::instance()) {
        settings->Autofire = autofire;
        settings->AimWithMovement = aimWithMovement;
    }
    // The two option setters are called only on a real difference, so an unchanged option is not
    // set again.
    if (ScreenShakeOption::Enabled() != screenShake) ScreenShakeOption::SetEnabled(screenShake);
    if (AccessibilityOptions::InterfaceScalePercent() != interfaceScale)
        AccessibilityOptions::SetInterfaceScalePercent(interfaceScale);
    game->StartGame();
    game->RestoreDamageWindow(damageWindowTime, damageDealt, dps, hitsDealt);
    // Seeding comes last, so nothing done in the steps above draws from the run's seeded sequence.
    RunSeed::Begin(seed);
}

}  // namespace orvo
