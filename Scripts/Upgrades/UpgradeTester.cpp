/*
 * Exposes Assign by name, and each call applies one randomly drawn upgrade to the target entity,
 * or logs a warning if there is nothing to draw or no target.
 */
#include "Scripts/Upgrades/UpgradeTester.h"

#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"

namespace orvo {

UpgradeTester::UpgradeTester() {
    Expose("Assign", &UpgradeTester::Assign);
}

void UpgradeTester::Assign() {
    Entity* target = toApplyTo.get();
    if (PossibleUpgrades.empty() || !target) {
        Debug::LogWarning(
            "UpgradeTester: needs upgrades in PossibleUpgrades and a toApplyTo entity");
        return;
    }
    // Relies on the integer Range leaving out its upper bound; a null entry can be drawn and then
    // nothing is applied.
    int index = Random::Range(0, static_cast<int>(PossibleUpgrades.size()));
    if (const Upgrade* upgrade = PossibleUpgrades[static_cast<size_t>(index)])
        upgrade->Apply(*target);
}

}  // namespace orvo
