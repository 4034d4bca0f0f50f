#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/AudioPlayback.h"
#include "platform/core/EngineSystem.h"

namespace orvo {

// The sound device: SDL pulls mixed float samples from the voice mixer on its own thread. When no
// device can be opened, or the device goes away while playing, the game runs on silently,
// keeping the sources' state as headless does.
class SdlAudioDevice : public EngineSystem {
  public:
    ~SdlAudioDevice();
    // Empty on success, else why there is no sound.
    std::string Open();
    bool isOpen() const { return device_ != 0; }
    // Once a frame: notices a device that SDL reports stopped.
    void EndFrame() override;

  private:
    static void Callback(void* self, Uint8* stream, int bytes);
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    std::unique_ptr<AudioPlayback> playback_;
    bool watching_ = false;
};

}  // namespace orvo
