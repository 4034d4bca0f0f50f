#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace orvo {

class DungeonManager;

// A small map of the dungeon's rooms the player has stood in, in a corner of the run while the
// "ShowMinimap" option is on (and no level-up choice is open): one tile per room seen, the room the
// player is in brighter, the end room gold once found. The tiles are made once, when the dungeon
// has been laid out.
class RoomMap : public Component {
  public:
    static constexpr const char* kKey = "ShowMinimap";

    Ref<GameObject> Frame;  // shown while the map is
    Ref<GameObject> Panel;  // the tiles' area inside the frame; the tiles are its children
    float TileGap = 2.0f;
    Color SeenColor{0.55f, 0.6f, 0.7f, 0.9f};
    Color HereColor{0.37f, 0.83f, 1.0f, 1.0f};
    Color EndColor{1.0f, 0.85f, 0.35f, 1.0f};

    void Update() override;

    // Rooms seen so far (tests and the bot read it).
    int RoomsSeen() const;

  private:
    struct Tile {
        int x, y;
        bool seen = false;
        bool end = false;
        Ref<Image> image;
    };
    void Build(const DungeonManager& dungeon);
    // The index of the tile of the room at this world point, or -1.
    int TileAt(float worldX, float worldZ) const;

    std::vector<Tile> tiles_;
    Ref<DungeonManager> dungeon_;
    int here_ = -1;
    bool searched_ = false;
};

}  // namespace orvo
