/*
 * Each frame compares the point balance with the one last written, and rewrites the label only on
 * a change. For gamepad users off mobile platforms it also scrolls the list to the selected
 * button. Refunding is left to the buttons, each of which returns its own stacks.
 */
#include "Scripts/SkillPointsMenu.h"

#include <charconv>

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/UI/MenuSelection.h"
#include "platform/core/Application.h"

namespace orvo {

void SkillPointsMenu::Update() {
    WritePoints();
    if (GameManager::UsingGamepad() && !Application::isMobilePlatform()) FollowSelection();
}

void SkillPointsMenu::WritePoints() {
    Text* label = SkillPointsText.get();
    PlayerData* data = PlayerData::instance();
    if (!label || !data) return;
    // The separate flag forces the first write even if the balance happens to equal the starting
    // value of shownPoints_.
    if (shown_ && data->SkillPoints == shownPoints_) return;
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, data->SkillPoints);
    line_.assign("Skill Points Available: <color=white>");
    line_.append(digits, end);
    line_.append("</color>");
    label->text.assign(line_);
    shownPoints_ = data->SkillPoints;
    shown_ = true;
}

void SkillPointsMenu::FollowSelection() {
    Scrollbar* bar = MenuSlider.get();
    GameObject* selected = MenuSelection::Selected();
    if (!bar || !selected) return;
    for (size_t i = 0; i < Buttons.size(); ++i) {
        SkillPointButton* button = Buttons[i].get();
        if (button && &button->gameObject() == selected) {
            // The bar jumps between its two ends: indexes 0 to 7 set 0, index 8 and up set 1.
            bar->value = static_cast<int>(i) < kVisibleButtons ? 0.0f : 1.0f;
        }
    }
}

void SkillPointsMenu::RefundButton() {
    for (Ref<SkillPointButton>& button : Buttons) {
        if (SkillPointButton* b = button.get()) b->RefundUpgrade();
    }
}

}  // namespace orvo
