#pragma once

#include <vector>

#include "Scripts/Upgrades/UpgradeContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orvo {

// The in-run row of the player's owned upgrades: one element per container, 0.5 apart and
// centred on the bar, the first owned upgrade at the positive-x end.
class PlayerUpgradeBar : public Component {
  public:
    explicit PlayerUpgradeBar(const Template* element = nullptr) : UpgradeElement(element) {}

    void Awake() override;

    // Rebuilds the row from a container list. Virtual so that tests can stand in a recorder.
    virtual void Populate(const std::vector<UpgradeContainer>& container);

    const std::vector<Ref<GameObject>>& elements() const { return Elements; }

  private:
    const Template* UpgradeElement;
    std::vector<Ref<GameObject>> Elements;
};

}  // namespace orvo
