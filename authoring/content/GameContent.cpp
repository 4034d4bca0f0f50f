/*
 * Parses the content files, then hands them to the loaders in dependency order and keeps the
 * screen layouts in static members. Problems gather in one error list that is checked twice, after
 * parsing and after reading. Unload empties the libraries and layouts so that Load can run again.
 */
#include "authoring/content/GameContent.h"

#include "authoring/content/AttackContent.h"
#include "authoring/content/CharacterContent.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/EffectContent.h"
#include "authoring/content/EnemyContent.h"
#include "authoring/content/PickupContent.h"
#include "authoring/content/SoundContent.h"
#include "authoring/content/UpgradeContent.h"
#include "platform/core/DataFolder.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo {

std::string GameContent::DefaultFolder() {
    return DataFolder::Find("content");
}

void GameContent::Load(const std::string& folder) {
    if (loaded_) return;
    if (folder.empty()) {
        throw ContentError("no content folder found (looked in " +
                           DataFolder::Candidates("content") + ")");
    }
    // The nodes are loaded with this list, so one throw can report the problems of several files
    // together.
    ContentErrors errors;
    auto file = [&](const char* name) {
        return ContentNode::LoadFile(folder + "/" + name, std::string("content/") + name, errors);
    };
    ContentNode effects = file("effects.json");
    ContentNode attacks = file("attacks.json");
    ContentNode player = file("player.json");
    ContentNode characters = file("characters.json");
    ContentNode sounds = file("sounds.json");
    ContentNode hud = file("hud.json");
    ContentNode sandbox = file("sandbox.json");
    ContentNode upgrades = file("upgrades.json");
    ContentNode shop = file("shop.json");
    ContentNode screens = file("screens.json");
    ContentNode dungeon = file("dungeon.json");
    ContentNode rooms = file("rooms.json");
    ContentNode walls = file("walls.json");
    ContentNode pickups = file("pickups.json");
    ContentNode enemies = file("enemies.json");
    // A file that does not parse is reported once; reading its fields would only repeat it.
    if (!errors.empty()) errors.ThrowIfAny();

    // Sounds come first: the objects built after them may name sound ids.
    SoundContent::Load(sounds, folder);
    EffectContent::Load(effects);
    AttackContent::Load(attacks);
    CharacterContent::Load(player, characters);
    UpgradeContent::Load(upgrades);
    shop_ = ShopContent::Read(shop);
    screens_ = ScreenContent::Read(screens, characters);
    PickupContent::Load(pickups);  // before the enemies, which name their experience drops
    EnemyContent::Load(enemies);
    hud.ExpectOnly({"runPanels", "hud"});
    // The sandbox must be read before the gameplay layout, which reuses its HUD.
    sandbox_ = SandboxScreen::Read(sandbox, hud.Object("hud"));
    runPanels_ = ServiceBuilder::Read(hud.Object("runPanels"));
    gameplay_ = GameplayScreen::Read(dungeon, rooms, walls, sandbox_.hud);
    // The flag is set after this check, so a load that throws here leaves loaded_ false and a
    // later call tries again.
    errors.ThrowIfAny();
    loaded_ = true;
}

// Resetting loaded_ matters as much as the clearing: while it is true, Load returns at once and
// the layouts would stay empty.
void GameContent::Unload() {
    ContentLibrary::Get().Clear();
    TemplateLibrary::Clear();
    sandbox_ = {};
    runPanels_ = {};
    screens_ = {};
    shop_ = {};
    gameplay_ = {};
    loaded_ = false;
}

}  // namespace orvo
