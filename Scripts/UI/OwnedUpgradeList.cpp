/*
 * Builds the whole list as one rich-text string when the object is enabled, then sizes the panel
 * from the line breaks in that string.
 */
#include "Scripts/UI/OwnedUpgradeList.h"

#include <algorithm>
#include <string>

#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

void OwnedUpgradeList::OnEnable() {
    Text* label = Label.get();
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (!label) return;
    std::string text = "<color=#ffd95a>" + Heading + "</color>";
    // Without a player the count is zero, so the loop never touches the null pointer.
    const int count = player ? static_cast<int>(player->Upgrades.size()) : 0;
    if (count == 0) text += "\n" + NoneText;
    // With more entries than lines, the last line counts the rest.
    const int listed = count > MaxLines ? MaxLines - 1 : count;
    // With 15 upgrades and 12 lines, 11 are listed and the last line counts 4.
    for (int i = 0; i < listed; ++i) {
        const UpgradeContainer& c = player->Upgrades[static_cast<size_t>(i)];
        if (!c.Upgrade) continue;
        text += "\n" + c.Upgrade->UpgradeName;
        if (c.Stack > 1) text += " x" + std::to_string(c.Stack);
        text += "<color=#9aa3b8>  " + c.Upgrade->UpgradeShortDescription + "</color>";
    }
    if (listed < count) {
        std::string more = MoreText;
        const size_t at = more.find("{0}");
        if (at != std::string::npos) more.replace(at, 3, std::to_string(count - listed));
        text += "\n" + more;
    }
    if (RectTransform* panel = Panel.get()) {
        // The one is the heading's line: with three one-line upgrades, 4 * 30 + 30 gives a height
        // of 150.
        const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
        panel->size.y = static_cast<float>(lines) * LineHeight + Padding;
    }
    label->text = std::move(text);
}

}  // namespace orvo
