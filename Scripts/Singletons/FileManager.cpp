#include "Scripts/Singletons/FileManager.h"

namespace orvo {

// Reading and writing the file are being built; until then the record lives in memory only.
void FileManager::Start() {}
void FileManager::Update() {}
void FileManager::OnApplicationQuit() {}
void FileManager::LoadFile() {}
void FileManager::SaveFile() {}

}  // namespace orvo
