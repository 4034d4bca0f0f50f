#pragma once

#include "Scripts/CharacterGates.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace orvo {

// The character selection's two gates, re-evaluated every frame: the first gated character opens
// with a longest run of 10 minutes, the second with a highest level of 50. Unlocked, the model
// is shown, the button is interactable and the hint is hidden; locked, the reverse.
class CSSUnlocks : public Component {
  public:
    Ref<GameObject> BramModel;
    Ref<Button> BramButton;
    Ref<GameObject> BramUnlockCondition;
    Ref<GameObject> YsaModel;
    Ref<Button> YsaButton;
    Ref<GameObject> YsaUnlockCondition;

    void Update() override;

  private:
    static void Gate(bool unlocked, GameObject* model, Button* button, GameObject* hint);
};

}  // namespace orvo
