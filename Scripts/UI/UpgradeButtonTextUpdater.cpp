/*
 * Fills the labels once per enabling, so an upgrade set while already enabled does not show until
 * the next one; with none set, the labels keep their text.
 */
#include "Scripts/UI/UpgradeButtonTextUpdater.h"

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

void UpgradeButtonTextUpdater::OnEnable() {
    if (!U) return;
    if (Text* name = UpgradeName.get()) name->SetText(U->UpgradeName);
    if (Text* desc = UpgradeDesc.get()) desc->SetText(U->UpgradeDescription);
}

void UpgradeButtonTextUpdater::ResetText() {
    if (Text* name = UpgradeName.get()) name->SetText("");
    if (Text* desc = UpgradeDesc.get()) desc->SetText("");
}

}  // namespace orvo
