/*
 * Shows the player's upgrades as a row of instantiated elements with icon and stack count. Awake
 * registers the bar with PlayerData and fills it from what the entity already owns; Populate
 * discards the old row and builds a new one from the list it is given.
 */
#include "Scripts/PlayerUpgradeBar.h"

#include <charconv>

#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/UI/UpgradeUIElement.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Engine.h"

namespace orvo {

void PlayerUpgradeBar::Awake() {
    PlayerData* data = PlayerData::instance();
    if (!data) return;
    data->upgradeBar = Ref<PlayerUpgradeBar>(this);
    if (Entity* player = data->PlayerEntity.get()) Populate(player->Upgrades);
}

void PlayerUpgradeBar::Populate(const std::vector<UpgradeContainer>& container) {
    for (Ref<GameObject>& element : Elements) {
        if (GameObject* e = element.get()) Destroy(*e);
    }
    // Cleared before the empty check, so an empty list also removes the old row.
    Elements.clear();
    size_t n = container.size();
    if (n == 0 || !UpgradeElement) return;
    // Half the row's width, as elements sit 0.5 apart: three start at 0.5 and continue at 0 and
    // -0.5, while a single one sits at 0.
    float x = static_cast<float>(n) * 0.25f - 0.25f;
    for (const UpgradeContainer& entry : container) {
        GameObject& element = Instantiate(*UpgradeElement, &transform());
        element.transform().SetLocalPosition({x, 0.0f, 0.0f});
        Elements.emplace_back(element);
        if (UpgradeUIElement* ui = element.GetComponentInChildren<UpgradeUIElement>(true)) {
            if (Image* icon = ui->UpgradeIcon.get())
                icon->sprite = entry.Upgrade ? entry.Upgrade->UpgradeIcon : nullptr;
            if (Text* amount = ui->UpgradeAmount.get()) {
                char digits[16];
                char* end = std::to_chars(digits, digits + sizeof digits, entry.Stack).ptr;
                amount->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
            }
        }
        x -= 0.5f;
    }
}

}  // namespace orvo
