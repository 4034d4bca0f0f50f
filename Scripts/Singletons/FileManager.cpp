#include "Scripts/Singletons/FileManager.h"

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

constexpr const char* kLoaded = "Data Loaded";
constexpr const char* kLoadFailed = "Failed to load file or file does not exist";
constexpr const char* kSaved = "Data Saved";
// Far above any real record (a few hundred bytes plus four per stored id); a larger file is
// not a save file of this game and is not read into memory.
constexpr size_t kMaxSaveBytes = 16u << 20;

using Record = ::orvo::SaveFile;

// The fixed message comes last, after one line that tells the developer why.
void LoadFailed(const std::string& detail) {
    Debug::LogWarning("save file " + detail);
    Debug::Log(kLoadFailed);
}

}  // namespace

FileManager::FileManager() {
    Expose("LoadFile", &FileManager::LoadFile);
    Expose("SaveFile", &FileManager::SaveFile);
}

void FileManager::Start() {
    CurrentFile = std::make_unique<Record>();
    datapath = Application::persistentDataPath() + "/Orvo" + version + ".save";
    LoadFile();
}

void FileManager::Update() {
    MenuState state = UIManager::CurrentState();
    if (state == MenuState::GAMEPLAY || state == MenuState::UPGRADESELECT) {
        CurrentFile->Playtime += Time::deltaTime();
    }
    GameManager* game = GameManager::instance();
    if (game && game->BossKilled && !CurrentFile->BeatenGame) CurrentFile->BeatenGame = true;
}

void FileManager::OnApplicationQuit() {
    SaveFile();
}

void FileManager::LoadFile() {
    std::vector<uint8_t> bytes;
    std::string error;
    if (DurableFile::ReadExclusive(datapath, kMaxSaveBytes, bytes, error) !=
        DurableFile::ReadResult::Read) {
        LoadFailed(error);
        return;
    }
    auto stored = std::make_unique<Record>();
    if (!Record::FromStream(bytes, *stored, error)) {
        // The next save replaces the file; what could not be read is kept beside it.
        std::string keep = datapath + ".unreadable";
        std::string keepError;
        bool kept = DurableFile::Replace(keep, bytes, keepError);
        LoadFailed(datapath + ": " + error + (kept ? "; kept as " + keep : ""));
        return;
    }
    CurrentFile = std::move(stored);
    Debug::Log(kLoaded);

    PlayerData* data = PlayerData::instance();
    if (!data) {
        LoadFailed(datapath + ": no progression service to restore the skill points into");
        return;
    }
    data->SkillPoints = CurrentFile->SkillPoints;
    // One entry per stored id and matching upgrade; ids that name no upgrade add nothing and
    // are dropped at the next save.
    for (int32_t id : CurrentFile->SkillUpgradeIDs) {
        for (const Upgrade* upgrade : data->allUpgrades) {
            if (upgrade && upgrade->ID == id) data->skillPointUpgrades.push_back(upgrade);
        }
    }
}

void FileManager::SaveFile() {
    // Before the first frame nothing has been read: writing now would replace the stored
    // progress with a fresh record.
    if (datapath.empty()) {
        Debug::LogWarning("save file: not written before the save service has loaded it");
        return;
    }
    UIManager* ui = UIManager::instance();
    GameObject* saving = ui ? ui->Saving.get() : nullptr;
    if (saving) saving->SetActive(true);

    if (PlayerData* data = PlayerData::instance()) {
        CurrentFile->SkillPoints = data->SkillPoints;
        CurrentFile->SkillUpgradeIDs.clear();
        for (const Upgrade* upgrade : data->skillPointUpgrades) {
            if (upgrade) CurrentFile->SkillUpgradeIDs.push_back(upgrade->ID);
        }
    }

    std::string error;
    if (!DurableFile::Replace(datapath, CurrentFile->ToStream(), error)) {
        // The previous file is intact; the indicator stays on, as after any failed write.
        Debug::LogError("save file not written: " + error);
        return;
    }
    Debug::Log(kSaved);
    if (saving) saving->SetActive(false);
}

}  // namespace orvo
