/*
 * Writes the label on each enabling, and leaves it alone if manager, label or killer is absent.
 */
#include "Scripts/UI/DeathCauseText.h"

#include "Scripts/Singletons/GameManager.h"

namespace orvo {

void DeathCauseText::OnEnable() {
    GameManager* game = GameManager::instance();
    Text* label = Label.get();
    if (!game || !label || game->KilledBy.empty()) return;
    label->SetText(Prefix + game->KilledBy);
}

}  // namespace orvo
