/*
 * Flips each toggle against its own active state once the derived class's IsMet accepts the
 * current save record; without a record the objects stay as authored.
 */
#include "Scripts/RecordGate.h"

#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "platform/core/GameObject.h"

namespace orvo {

void RecordGate::Start() {
    FileManager* files = FileManager::instance();
    const SaveFile* record = files ? files->CurrentFile.get() : nullptr;
    if (!record || !IsMet(*record)) return;
    for (Ref<GameObject>& toggle : toggles) {
        if (GameObject* o = toggle.get()) o->SetActive(!o->activeSelf());
    }
}

}  // namespace orvo
