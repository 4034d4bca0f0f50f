#pragma once

#include <cstddef>
#include <vector>

#include "Scripts/Bot/BotSituation.h"
#include "platform/core/Ref.h"

namespace orvo {

class Enemy;
class GameObject;

// What the bot can see of a run. The enemies and pickups of a screen are found once, when the
// screen is built (the pool makes them all in advance), and searched for again only when objects
// were added; every look reads positions and health and changes nothing.
class BotWorldView {
  public:
    BotWorldView();

    // Fills `out` with this frame's situation. False while there is no player to play.
    bool Look(BotSituation& out);

  private:
    void Scan(GameObject& player);

    Ref<GameObject> scannedFor_;
    size_t scannedObjectCount_ = 0;
    int framesSinceScan_ = 0;
    std::vector<Ref<Enemy>> enemies_;
    std::vector<Ref<GameObject>> experience_;
    std::vector<Ref<GameObject>> hearts_;
};

}  // namespace orvo
