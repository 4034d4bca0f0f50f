#pragma once

#include <memory>
#include <string>

#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/Singleton.h"

namespace orvo {

// The save service: holds the record of lifetime progress for the whole process, reads it once
// at start-up and writes it at the results screen and at application quit.
class FileManager : public Singleton<FileManager> {
  public:
    std::string datapath;
    std::string version = "1";
    // The record in memory; other parts read and change its fields in place.
    std::unique_ptr<class SaveFile> CurrentFile = std::make_unique<class SaveFile>();

    FileManager();

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    void LoadFile();
    void SaveFile();
};

}  // namespace orvo
