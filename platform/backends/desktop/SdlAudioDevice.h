#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/AudioPlayback.h"

namespace orvo {

// The sound device: SDL pulls mixed float samples from the voice mixer on its own thread. When no
// device can be opened the game runs on silently, keeping the sources' state as headless does.
class SdlAudioDevice {
  public:
    ~SdlAudioDevice();
    // Empty on success, else why there is no sound.
    std::string Open();
    bool isOpen() const { return device_ != 0; }

  private:
    static void Callback(void* self, Uint8* stream, int bytes);
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    std::unique_ptr<AudioPlayback> playback_;
};

}  // namespace orvo
