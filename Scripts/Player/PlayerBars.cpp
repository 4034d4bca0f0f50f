/*
 * Copies the player entity's health, experience and level onto the bars each frame and shows the
 * upgrade menu while that menu state is active. Awake keeps the health image's authored colour so
 * that the delayed RestoreHealthbarColor can put it back after a flash. Update stores the health
 * fraction last, because the flash test needs the previous frame's value.
 */
#include "Scripts/Player/PlayerBars.h"

#include <charconv>

#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/UpgradeButton.h"
#include "platform/math/Mathf.h"

namespace orvo {

PlayerBars::PlayerBars() {
    Expose("RestoreHealthbarColor", &PlayerBars::RestoreHealthbarColor);
}

void PlayerBars::Awake() {
    if (GameObject* bar = HealthBar.get()) {
        HealthbarImage = Ref<Image>(bar->GetComponent<Image>());
        if (Image* image = HealthbarImage.get()) HealthbarColor = image->color;
    }
    if (UIManager* ui = UIManager::instance()) ui->UpgradeButtons = UpgradeButtons;
}

void PlayerBars::Update() {
    UIManager* ui = UIManager::instance();
    if (GameObject* menu = UpgradeMenu.get()) {
        menu->SetActive(ui && ui->menuState == MenuState::UPGRADESELECT);
    }
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (!player) return;

    float maxHP = player->stats.MaxHP;
    // A maximum of zero shows an empty bar instead of dividing by zero.
    float hp = maxHP > 0.0f ? Mathf::Clamp01(player->stats.CurrentHP / maxHP) : 0.0f;
    float xp =
        data->NextLevelUp != 0
            ? Mathf::Clamp01(static_cast<float>(data->EXP) / static_cast<float>(data->NextLevelUp))
            : 1.0f;
    // Compares fractions of full health: 0.80 to 0.75 in one frame flashes, 0.80 to 0.795 doesn't.
    // LastCalcHealth starts at 0, so the first frame can't flash.
    if (LastCalcHealth >= hp + kFlashThreshold) {
        if (Image* image = HealthbarImage.get()) image->color = Color::red();
        Invoke(&PlayerBars::RestoreHealthbarColor, kFlashSeconds);
    }
    if (GameObject* bar = HealthBar.get()) bar->transform().SetLocalScale({hp, 1.0f, 1.0f});
    if (GameObject* bar = EXPBar.get()) bar->transform().SetLocalScale({xp, 1.0f, 1.0f});
    if (Text* level = Level.get()) {
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits, player->stats.Level).ptr;
        // to_chars writes no terminating null, so the length comes from its end pointer.
        level->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    LastCalcHealth = hp;
}

void PlayerBars::RestoreHealthbarColor() {
    if (Image* image = HealthbarImage.get()) image->color = HealthbarColor;
}

}  // namespace orvo
