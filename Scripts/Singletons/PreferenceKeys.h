#pragma once

namespace orvo {

// Every key the game keeps in the preference store. The names are part of the stored file:
// changing one loses that setting for every player.
namespace PreferenceKeys {
inline constexpr const char* Resolution = "Resolution";
inline constexpr const char* Aspect = "Aspect";
inline constexpr const char* WindowMode = "WindowMode";
inline constexpr const char* VSync = "VSync";
inline constexpr const char* FPS = "FPS";
inline constexpr const char* MasterVol = "MasterVol";
inline constexpr const char* SFXVol = "SFXVol";
inline constexpr const char* MusicVol = "MusicVol";
inline constexpr const char* Autofire = "Autofire";
inline constexpr const char* AimWithMove = "AimWithMove";
// Set once the settings above have been written: without it they are all first-start defaults.
inline constexpr const char* SavedSettings = "SavedSettings";
inline constexpr const char* ScreenShake = "ScreenShake";
}  // namespace PreferenceKeys

}  // namespace orvo
