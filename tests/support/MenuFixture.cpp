/*
 * Extends the service fixture so that navigation actions have somewhere to go: the menu screens
 * are registered with empty builders, and the actions object is kept alive across screen loads.
 * ScreenAfterLoad then runs a frame and reports which screen became active.
 */
#include "support/MenuFixture.h"

#include "platform/core/SceneManager.h"

namespace orvo::test {

void MenuTest::SetUp() {
    GameTest::SetUp();
    for (const char* screen :
         {"TitleScreen", "CSS", "Results", "SkillPoints", "Records", "Credits", "Options"}) {
        SceneManager::Register(screen, [] {});
    }
    // The vector gets its full size before addresses into it are handed out below; growing it
    // later could move the templates and leave PlayerTemplates dangling.
    templates_.resize(3);
    playerData().PlayerTemplates.clear();
    for (size_t i = 0; i < templates_.size(); ++i) {
        templates_[i].name = "Hero " + std::to_string(i);
        playerData().PlayerTemplates.push_back(&templates_[i]);
    }
    GameObject& holder = CreateGameObject("Menus");
    DontDestroyOnLoad(holder);
    actions_ = Ref<UIFunctionality>(holder.AddComponent<UIFunctionality>());
}

std::string MenuTest::ScreenAfterLoad() {
    RunFrames(1);
    return SceneManager::GetActiveScene().name;
}

}  // namespace orvo::test
