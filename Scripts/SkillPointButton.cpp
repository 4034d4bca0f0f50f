/*
 * Sells one upgrade for skill points, stack by stack. Start counts the stacks already owned in the
 * player data's list, which holds one entry per stack; buying and refunding then change that list,
 * the point balance and Stack together. The price is worked out from Stack, so whether Stack
 * changes before or after the price is read decides the sum charged or returned. Update keeps the
 * label in step with both figures.
 */
#include "Scripts/SkillPointButton.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

void AppendNumber(std::string& out, int value) {
    // An int needs at most 11 characters with its sign, so the conversion fits and ec needs no
    // check.
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

}  // namespace

SkillPointButton::SkillPointButton() {
    Expose("AddToUpgradeList", &SkillPointButton::AddToUpgradeList);
    Expose("RefundUpgrade", &SkillPointButton::RefundUpgrade);
    line_.reserve(64);
}

void SkillPointButton::Start() {
    if (!AssignedUpgrade) {
        Debug::LogError("SkillPointButton '" + gameObject().name + "' sells no upgrade");
        return;
    }
    if (Text* text = UpgradeText.get()) text->SetText(AssignedUpgrade->UpgradeShortDescription);
    if (Image* icon = UpgradeIcon.get()) icon->sprite = AssignedUpgrade->UpgradeIcon;
    Stack = 0;
    if (PlayerData* data = PlayerData::instance()) {
        Stack = static_cast<int>(std::count(data->skillPointUpgrades.begin(),
                                            data->skillPointUpgrades.end(), AssignedUpgrade));
    }
}

void SkillPointButton::Update() {
    WriteStackCost();
}

void SkillPointButton::WriteStackCost() {
    Text* label = StackCostText.get();
    if (!label) return;
    int cost = GetScaledCost();
    // Rebuilt only when a figure changed; the buffer keeps its room, so no frame allocates.
    if (cost == shownCost_ && Stack == shownStack_) return;
    line_.assign("Stack: <color=white>");
    AppendNumber(line_, Stack);
    line_.append("</color> \nNext Cost: ");
    AppendNumber(line_, cost);
    label->text.assign(line_);
    shownCost_ = cost;
    shownStack_ = Stack;
}

int SkillPointButton::GetScaledCost() const {
    // With Cost 500 and a factor of 0.05, no stacks give exponent 1 and price 500, one stack gives
    // 1.05 and 682, two give 1.1 and 931.
    float scaled = CostScaleFactor * static_cast<float>(Stack);
    float exponent = scaled + 1.0f;
    float price = Mathf::Round(Mathf::Pow(static_cast<float>(Cost), exponent));
    // 2^31 is exactly representable; anything at or past it (or NaN) is held at the maximum.
    if (!(price < 2147483648.0f)) return std::numeric_limits<int>::max();
    if (price < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(price);
}

void SkillPointButton::AddToUpgradeList() {
    PlayerData* data = PlayerData::instance();
    if (!data) return;
    if (!AssignedUpgrade) {
        Debug::LogError("SkillPointButton '" + gameObject().name +
                        "' sells no upgrade; nothing is bought");
        return;
    }
    // The price is read before Stack grows; read afterwards, it would be that of the following
    // stack. A balance equal to the price is enough.
    int price = GetScaledCost();
    if (data->SkillPoints < price) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(kClickSound);
    data->SkillPoints -= price;
    data->skillPointUpgrades.push_back(AssignedUpgrade);
    Stack += 1;
}

void SkillPointButton::RefundUpgrade() {
    PlayerData* data = PlayerData::instance();
    if (!data || !AssignedUpgrade) return;
    // Walks a snapshot: the owned list shrinks as stacks are given back.
    std::vector<const Upgrade*> snapshot = data->skillPointUpgrades;
    for (const Upgrade* owned : snapshot) {
        if (owned != AssignedUpgrade) continue;
        // Stack drops first so that GetScaledCost gives the price this stack was bought at: two
        // stacks bought for 500 and 682 return 682, then 500.
        Stack -= 1;
        // Summed in 64 bits because an int could overflow; the balance is then held at the int
        // maximum.
        long long points = static_cast<long long>(data->SkillPoints) + GetScaledCost();
        data->SkillPoints =
            static_cast<int>(std::min<long long>(points, std::numeric_limits<int>::max()));
        // Entries for the same upgrade are equal pointers, so erasing the first match gives back
        // exactly one stack.
        auto first = std::find(data->skillPointUpgrades.begin(), data->skillPointUpgrades.end(),
                               AssignedUpgrade);
        if (first != data->skillPointUpgrades.end()) data->skillPointUpgrades.erase(first);
    }
}

}  // namespace orvo
