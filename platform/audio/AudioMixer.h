#pragma once

#include <string_view>

namespace orvo {

enum class MixerGroup { Master = 0, Music = 1, SFX = 2 };

// The mixer: three groups whose exposed volume parameters "MasterVol", "MusicVol" and "SFXVol"
// are in decibels. -80 dB and below is silence; 0 dB is full level.
class AudioMixer {
  public:
    static constexpr float kSilenceDb = -80.0f;

    // False for an unknown parameter name (nothing changes).
    static bool SetFloat(std::string_view parameter, float decibels);
    static bool GetFloat(std::string_view parameter, float& decibels);
    static float DecibelsToGain(float decibels);
    // The gain a source routed to `group` plays at: its group's level times the master level.
    static float GroupGain(MixerGroup group);
    static void Reset();

  private:
    static int IndexOf(std::string_view parameter);
    static inline float levels_[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace orvo
