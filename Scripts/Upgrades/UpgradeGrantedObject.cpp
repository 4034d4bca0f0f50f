/*
 * Enters the object in the player data's list on enable and takes it out on disable, while a
 * shared count of existing objects sizes that list ahead of time.
 */
#include "Scripts/Upgrades/UpgradeGrantedObject.h"

#include <algorithm>

#include "Scripts/Singletons/PlayerData.h"

namespace orvo {

void UpgradeGrantedObject::Awake() {
    // Counted even without PlayerData, so that a later Awake still reserves for the earlier
    // objects.
    existing += 1;
    if (PlayerData* data = PlayerData::instance()) data->UpgradeGrantedObjects.reserve(existing);
}

void UpgradeGrantedObject::OnDestroy() {
    existing -= 1;
}

void UpgradeGrantedObject::OnEnable() {
    if (PlayerData* data = PlayerData::instance()) {
        data->UpgradeGrantedObjects.emplace_back(gameObject());
    }
}

void UpgradeGrantedObject::OnDisable() {
    PlayerData* data = PlayerData::instance();
    if (!data) return;
    auto& granted = data->UpgradeGrantedObjects;
    // Matched by address; an object that was never listed leaves the list unchanged.
    auto first = std::find_if(granted.begin(), granted.end(), [this](const Ref<GameObject>& o) {
        return o.get() == &gameObject();
    });
    if (first != granted.end()) granted.erase(first);
}

}  // namespace orvo
