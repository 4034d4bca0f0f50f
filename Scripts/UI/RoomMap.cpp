/*
 * Tracks which room the player stands in and paints that on a grid of tiles. Updates first look
 * for the dungeon and try to build the tiles, hidden, until there are some; after that the
 * player's world position is turned into a cell and then a tile index. Colours and visibility
 * change only when that index does.
 */
#include "Scripts/UI/RoomMap.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Map/DungeonManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/PreferenceToggle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace orvo {

namespace {

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

int RoomMap::RoomsSeen() const {
    return static_cast<int>(
        std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.seen; }));
}

void RoomMap::Build(const DungeonManager& dungeon) {
    GameObject* panel = Panel.get();
    const RectTransform* frame = panel ? panel->GetComponent<RectTransform>() : nullptr;
    // Leaving without tiles is no failure: the update calls this again next frame, so a dungeon
    // whose cells are filled in later still gets its map.
    if (!frame || dungeon.Cells.empty()) return;
    int minX = Round(dungeon.Cells.front().x), maxX = minX;
    int minY = Round(dungeon.Cells.front().y), maxY = minY;
    for (Vector2 c : dungeon.Cells) {
        minX = std::min(minX, Round(c.x));
        maxX = std::max(maxX, Round(c.x));
        minY = std::min(minY, Round(c.y));
        maxY = std::max(maxY, Round(c.y));
    }
    // Square tiles, as large as the frame allows for the dungeon's extent, centred in it.
    const int across = std::max(maxX - minX, maxY - minY) + 1;
    // Cells 0 to 4 by 0 to 2 in a 200 x 150 frame give 5 across, a pitch of 30 and, with a gap of
    // 2, tiles of 28; cell (0, 0) lands at (60, 30).
    const float pitch = std::min(frame->size.x, frame->size.y) / static_cast<float>(across);
    const float size = std::max(pitch - TileGap, 1.0f);
    const Vector2 middle{(static_cast<float>(minX + maxX)) * 0.5f,
                         (static_cast<float>(minY + maxY)) * 0.5f};
    // The second special cell is the end room. Without one, a point far outside the grid stands
    // in, so no tile is marked as the end.
    const Vector2 end =
        dungeon.SpecialCells.size() > 1 ? dungeon.SpecialCells[1] : Vector2{1.0e9f, 1.0e9f};
    tiles_.reserve(dungeon.Cells.size());
    for (Vector2 c : dungeon.Cells) {
        GameObject& o = CreateGameObject("MapTile", &panel->transform());
        o.AddComponent<RectTransform>(Vector2{size, size});
        // The map is seen from above with world z going up, as the camera shows it (the camera
        // looks down the world's -z, so up on the screen is -z).
        o.transform().SetLocalPosition(
            {(c.x - middle.x) * pitch * -1.0f, (c.y - middle.y) * pitch * -1.0f, 0.0f});
        Image& image = o.AddComponent<Image>(SeenColor);
        image.raycastTarget = false;
        // A tile stays hidden until the player first enters its room.
        o.SetActive(false);
        tiles_.push_back({Round(c.x), Round(c.y), false,
                          Round(c.x) == Round(end.x) && Round(c.y) == Round(end.y),
                          Ref<Image>(image)});
    }
}

int RoomMap::TileAt(float worldX, float worldZ) const {
    const DungeonManager* dungeon = dungeon_.get();
    if (!dungeon || dungeon->RoomWidth <= 0.0f || dungeon->RoomLength <= 0.0f) return -1;
    // Rounding puts a cell's centre on its multiple of the room size: with a width of 20 and an
    // origin of 0, x = 29 is cell 1 and x = 31 is cell 2.
    const int x = Round((worldX - dungeon->StartingOrigin.x) / dungeon->RoomWidth);
    const int y = Round((worldZ - dungeon->StartingOrigin.y) / dungeon->RoomLength);
    for (size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i].x == x && tiles_[i].y == y) return static_cast<int>(i);
    }
    return -1;
}

void RoomMap::Update() {
    GameObject* panel = Frame.get();
    if (!panel || !Panel) return;
    // Not under the level-up choice, whose panel spans the screen's width.
    const UIManager* ui = UIManager::instance();
    const bool shown = PreferenceToggle::Enabled(kKey, false) &&
                       !(ui && ui->menuState == MenuState::UPGRADESELECT);
    // Only the frame is switched, so tiles keep their own active state while the map is hidden.
    if (panel->activeSelf() != shown) panel->SetActive(shown);
    if (tiles_.empty()) {
        // Looked for once: the search walks the whole scene.
        if (!searched_) {
            dungeon_ = Ref<DungeonManager>(FindObjectOfType<DungeonManager>());
            searched_ = true;
        }
        if (const DungeonManager* dungeon = dungeon_.get()) Build(*dungeon);
        if (tiles_.empty()) return;
    }
    // Rooms count as seen whether or not the map is shown.
    PlayerData* data = PlayerData::instance();
    const GameObject* player = data ? data->PlayerObject.get() : nullptr;
    if (!player) return;
    const Vector3 at = player->transform().position();
    const int here = TileAt(at.x, at.z);
    if (here == here_) return;
    // The room being left gets its resting colour, so the end room turns gold only once the player
    // walks out of it.
    if (here_ >= 0) {
        Tile& left = tiles_[static_cast<size_t>(here_)];
        if (Image* image = left.image.get()) image->color = left.end ? EndColor : SeenColor;
    }
    here_ = here;
    // Outside the known rooms no tile is highlighted; with -1 remembered, stepping back into the
    // same room counts as a change and lights it again.
    if (here < 0) return;
    Tile& tile = tiles_[static_cast<size_t>(here)];
    tile.seen = true;
    if (Image* image = tile.image.get()) {
        image->color = HereColor;
        image->gameObject().SetActive(true);
    }
}

}  // namespace orvo
