#include "Scripts/Singletons/FileManager.h"

#include <filesystem>

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/NoticeBanner.h"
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
// Held for the whole session beside the save: the save itself is replaced by a rename at every
// write, so a lock on it would not outlast the first save.
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kLeftAsItIs = "; left as it is, and this session's progress is not saved";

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

std::string FileManager::StoredPath() const {
    return Application::persistentDataPath() + "/Orvo" + version + ".save";
}

void FileManager::Start() {
    CurrentFile = std::make_unique<Record>();
    datapath = StoredPath();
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
    writeRefusal_.clear();
    if (!ClaimFiles()) return;
    std::vector<uint8_t> bytes;
    std::string error;
    switch (DurableFile::ReadExclusive(datapath, SaveFile::kMaxStreamBytes, bytes, error)) {
        case DurableFile::ReadResult::Missing:
            // First start: the first save creates the file.
            LoadFailed(error);
            return;
        case DurableFile::ReadResult::Failed:
            // What the file holds is unknown (no permission, locked, not a file, an I/O
            // error): it may be the player's whole progress, so it is left exactly as it is.
            LoadFailed(error + kLeftAsItIs);
            KeepStoredFile(error, "Your save file could not be read, so it is left as it is.");
            return;
        case DurableFile::ReadResult::TooLarge:
            RefuseStoredFile(error, bytes, false);
            return;
        case DurableFile::ReadResult::Read:
            break;
    }
    auto stored = std::make_unique<Record>();
    if (!Record::FromStream(bytes, *stored, error)) {
        RefuseStoredFile(datapath + ": " + error, bytes, true);
        return;
    }
    CurrentFile = std::move(stored);
    Debug::Log(kLoaded);
    if (DurableFile::IsWriteProtected(datapath)) {
        Debug::LogWarning("save file " + datapath + " is write-protected" + kLeftAsItIs);
        KeepStoredFile(datapath + " is write-protected",
                       "Your save file is write-protected: it was read, but not changed.");
    }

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

bool FileManager::ClaimFiles() {
    std::string error;
    switch (filesLock_.Acquire(datapath + kLockSuffix, error)) {
        case FileLock::Result::Acquired:
            return true;
        case FileLock::Result::HeldElsewhere:
            // Another copy of the game is running on these files: its progress must not be
            // written over by this one, nor its file read halfway through a write.
            LoadFailed(error + kLeftAsItIs);
            KeepStoredFile(error, "Another copy of the game is using your save file.");
            return false;
        case FileLock::Result::Failed:
            // No lock can be made here (a read-only folder, say): the file can still be read,
            // but nothing would keep a second copy from writing over this one's progress.
            Debug::LogWarning("save file " + error + kLeftAsItIs);
            KeepStoredFile(error,
                           "Your save file cannot be locked against other copies of the game.");
            return true;
    }
    return false;
}

void FileManager::RefuseStoredFile(const std::string& why, std::span<const uint8_t> bytes,
                                   bool readWhole) {
    // The file was examined and is no save of this game: play from a fresh record and let the
    // next save replace it, but only once its bytes are safe under another name.
    std::string keptAs, keepError;
    if (!DurableFile::KeepAside(datapath, bytes, readWhole, keptAs, keepError)) {
        LoadFailed(why + "; it cannot be kept aside (" + keepError + ")" + kLeftAsItIs);
        KeepStoredFile(keepError,
                       "Your save file could not be read or copied, so it is left as it is.");
        return;
    }
    LoadFailed(why + "; kept as " + keptAs);
    NoticeBanner::Post("Your save file could not be read. It was kept as " +
                       std::filesystem::path(keptAs).filename().string() +
                       " and a fresh record begins.");
}

void FileManager::KeepStoredFile(const std::string& why, const std::string& told) {
    writeRefusal_ = why;
    NoticeBanner::Post(told + " Progress made now will not be saved.");
}

void FileManager::SaveFile() {
    // Before the first frame nothing has been read: writing now would replace the stored
    // progress with a fresh record.
    if (datapath.empty()) {
        Debug::LogWarning("save file: not written before the save service has loaded it");
        return;
    }
    if (!writeRefusal_.empty()) {
        // The reason was logged and shown at start-up; the progress stays in memory only.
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
