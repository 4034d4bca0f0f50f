/*
 * Reads the game's JSON content from one folder, fills the shared content libraries and keeps the
 * shop, screen, sandbox and run panel data in static members. Load first opens the files, then
 * interprets them, with one ContentErrors gathering the faults of both passes. Unload empties the
 * libraries and the members so that Load can run again.
 */
#include "authoring/GameContent.h"

#include "authoring/AttackContent.h"
#include "authoring/CharacterContent.h"
#include "authoring/ContentLibrary.h"
#include "authoring/EffectContent.h"
#include "authoring/SoundContent.h"
#include "authoring/UpgradeContent.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo {

void GameContent::Load(const std::string& folder) {
    // A second call does nothing, even with another folder; Unload has to come first to change the
    // content.
    if (loaded_) return;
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
    // A file that does not parse is reported once; reading its fields would only repeat it.
    if (!errors.empty()) errors.ThrowIfAny();

    EffectContent::Load(effects);
    AttackContent::Load(attacks);
    CharacterContent::Load(player, characters);
    SoundContent::Load(sounds);
    UpgradeContent::Load(upgrades);
    shop_ = ShopContent::Read(shop);
    // Must follow AttackContent::Load: the character cards made here look up their attacks in
    // ContentLibrary.
    screens_ = ScreenContent::Read(screens, characters);
    hud.ExpectOnly({"runPanels", "hud"});
    sandbox_ = SandboxScreen::Read(sandbox, hud.Object("hud"));
    runPanels_ = ServiceBuilder::Read(hud.Object("runPanels"));
    errors.ThrowIfAny();
    // Set last, so a load that threw does not count as loaded.
    loaded_ = true;
}

void GameContent::Unload() {
    ContentLibrary::Get().Clear();
    TemplateLibrary::Clear();
    sandbox_ = {};
    runPanels_ = {};
    screens_ = {};
    shop_ = {};
    loaded_ = false;
}

}  // namespace orvo
