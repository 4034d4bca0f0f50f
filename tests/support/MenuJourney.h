#pragma once

#include <string>
#include <string_view>

namespace orvo {
class Button;
class GameObject;
}  // namespace orvo

namespace orvo::test {

// What a journey through the real screens needs: the game set up as `orvo` starts it (title
// first) with the save folder in `dataFolder`, and a look at what a player would see.
struct MenuJourney {
    static void Start(const std::string& dataFolder);
    // Drops the content and the screens (between tests).
    static void Finish();
    static std::string Screen();
    static GameObject* Selected();
    // The active button whose object has this name, or none.
    static Button* FindButton(std::string_view name);
    // The active label of this object name, or "".
    static std::string LabelText(std::string_view name);
    // The player's hit points run out, as an enemy's blow would do it.
    static void KillPlayer();
};

}  // namespace orvo::test
