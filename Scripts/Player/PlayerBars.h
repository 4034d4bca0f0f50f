#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvo {

class UpgradeButton;

// The in-run health bar (with a short red flash when health drops), experience bar and level,
// and the upgrade menu shown while an upgrade is being chosen.
class PlayerBars : public Component {
  public:
    static constexpr float kFlashThreshold = 0.01f;
    static constexpr float kFlashSeconds = 0.25f;

    Ref<GameObject> HealthBar;
    Ref<GameObject> EXPBar;
    Ref<Text> Level;
    Ref<GameObject> UpgradeMenu;
    std::array<Ref<UpgradeButton>, 3> UpgradeButtons{};

    PlayerBars();

    void Awake() override;
    void Update() override;
    void RestoreHealthbarColor();

  private:
    float LastCalcHealth = 0.0f;
    Ref<Image> HealthbarImage;
    Color HealthbarColor{};
};

}  // namespace orvo
