#pragma once

#include <cstddef>

#include "platform/core/Component.h"

namespace orvo {

// Keeps the progression service's list of live objects granted by upgrades: an object is listed
// while it is active, so the list holds exactly the live orbitals and sigils.
class UpgradeGrantedObject : public Component {
  public:
    // Makes room in the list for every granted object that exists, so that listing one on
    // activation during play never allocates.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Granted objects created and not yet destroyed: the most the list can ever hold.
    static inline size_t existing = 0;
};

}  // namespace orvo
