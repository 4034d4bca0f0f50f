/*
 * Holds three decibel levels in static storage, set and read by parameter name, and turns them
 * into linear gains only when asked.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace orvo {

int AudioMixer::IndexOf(std::string_view parameter) {
    if (parameter == "MasterVol") return 0;
    if (parameter == "MusicVol") return 1;
    if (parameter == "SFXVol") return 2;
    return -1;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    int i = IndexOf(parameter);
    if (i < 0 || std::isnan(decibels)) return false;
    levels_[i] = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) {
    int i = IndexOf(parameter);
    if (i < 0) return false;
    decibels = levels_[i];
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Negated so that NaN also ends in silence; above the floor, -20 dB gives a gain of 0.1.
    if (!(decibels > kSilenceDb)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GroupGain(MixerGroup group) {
    float master = DecibelsToGain(levels_[0]);
    if (group == MixerGroup::Master) return master;
    // The enum values serve as indices here, so they must agree with the numbers IndexOf returns.
    return master * DecibelsToGain(levels_[static_cast<int>(group)]);
}

void AudioMixer::Reset() {
    levels_[0] = levels_[1] = levels_[2] = 0.0f;
}

}  // namespace orvo
