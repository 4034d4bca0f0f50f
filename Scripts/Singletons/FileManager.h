#pragma once

#include <memory>
#include <span>
#include <string>

#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/Singleton.h"
#include "platform/serialization/FileLock.h"

namespace orvo {

// The save service: holds the record of lifetime progress for the whole process, reads it once
// at start-up and writes it at the results screen and at application quit.
class FileManager : public Singleton<FileManager> {
  public:
    std::string datapath;
    std::string version = "1";
    // Where the save of this version lives in the data folder.
    std::string StoredPath() const;
    // The record in memory; other parts read and change its fields in place.
    std::unique_ptr<class SaveFile> CurrentFile = std::make_unique<class SaveFile>();

    FileManager();

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    void LoadFile();
    void SaveFile();

    // Why this session must not write the save file (empty when it may): the stored file could
    // not be read and may hold progress, another copy of the game owns it, or it is
    // write-protected.
    const std::string& writeRefusal() const { return writeRefusal_; }

  private:
    bool ClaimFiles();
    void RefuseStoredFile(const std::string& why, std::span<const uint8_t> bytes, bool readWhole);
    void KeepStoredFile(const std::string& why, const std::string& told);

    FileLock filesLock_;
    std::string writeRefusal_;
};

}  // namespace orvo
