#pragma once

#include "authoring/content/ScreenContent.h"
#include "authoring/content/ShopContent.h"

namespace orvo {

// The skill point shop: the points available, a scrolling two-column list of permanent upgrades
// (icon, name, effect, stacks owned and next price), refund all and back.
class ShopScreen {
  public:
    static constexpr const char* kName = "SkillPoints";

    static void Build(const ScreenTexts& texts, const ShopCatalogue& shop);
};

}  // namespace orvo
