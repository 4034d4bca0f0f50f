/*
 * Finds which element of the upgrade row lies under the pointer and uses its index to look up the
 * player's upgrade for the tip. The tip's text is rebuilt only when the index or the stack count
 * changes.
 */
#include "Scripts/UI/UpgradeHoverTip.h"

#include <string>

#include "Scripts/PlayerUpgradeBar.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UILayout.h"

namespace orvo {

int UpgradeHoverTip::Hovered() const {
    const PlayerUpgradeBar* bar = Bar.get();
    const UIManager* ui = UIManager::instance();
    // Only over the running game: the panels of the other states stand where the tip would.
    if (!bar || !ui || ui->menuState != MenuState::GAMEPLAY || InputSystem::Get().isGamepad())
        return -1;
    // The pointer is converted to canvas units first, to be compared with the elements' frames.
    const Vector2 pointer = UILayout::ScreenToCanvas(InputSystem::Get().pointerPosition());
    const std::vector<Ref<GameObject>>& elements = bar->elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        const GameObject* element = elements[i].get();
        UILayout::Frame frame;
        // Hidden elements and those without a frame are passed over; where frames overlap, the
        // first in the row wins.
        if (element && element->activeInHierarchy() && UILayout::FrameOf(*element, frame) &&
            frame.rect.Contains(pointer)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UpgradeHoverTip::Update() {
    GameObject* tip = Tip.get();
    Text* text = TipText.get();
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (!tip || !text) return;
    int index = player ? Hovered() : -1;
    // The row is built from the player's list in order, one element per owned upgrade.
    if (index >= static_cast<int>(player ? player->Upgrades.size() : 0)) index = -1;
    if (tip->activeSelf() != (index >= 0)) tip->SetActive(index >= 0);
    if (index < 0) {
        // Forgetting the index makes the next hover write its text anew, even over the same
        // element.
        shown_ = -1;
        return;
    }
    const UpgradeContainer& owned = player->Upgrades[static_cast<size_t>(index)];
    // The stack is compared too, so a tip held open goes from "x2" to "x3" when the upgrade is
    // gained again.
    if (index == shown_ && owned.Stack == shownStack_) return;
    shown_ = index;
    shownStack_ = owned.Stack;
    std::string line = owned.Upgrade ? owned.Upgrade->UpgradeName : std::string();
    if (owned.Stack > 1) line += " x" + std::to_string(owned.Stack);
    if (owned.Upgrade) line += "\n" + owned.Upgrade->UpgradeShortDescription;
    text->text = std::move(line);
}

}  // namespace orvo
