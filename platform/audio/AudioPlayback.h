#pragma once

#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/EngineSystem.h"

namespace orvo {

// Connects the sources to a sound device: every play and stop becomes a command for the
// device's mixer, and once per frame the mixer group levels are published to it. The device
// (SDL on the desktop) only calls mixer().Mix from its own thread.
class AudioPlayback : public AudioOutput, public EngineSystem {
  public:
    explicit AudioPlayback(int deviceSampleRate);
    ~AudioPlayback() override;

    // Starts following the sources and the frame loop; Detach (or destruction) ends it.
    void Attach();
    void Detach();

    VoiceMixer& mixer() { return mixer_; }
    // The device went away while playing (unplugged, its server stopped): the sources carry on
    // alone, as without a device, and the log says so once.
    void DeviceLost(const std::string& why);
    bool deviceLost() const { return lost_; }

    void OnPlay(const AudioSource& source) override;
    void OnStop(const AudioSource& source) override;
    void EndFrame() override;
    void OnEngineReset() override;

  private:
    void Send(const AudioCommand& command);
    VoiceMixer mixer_;
    bool attached_ = false;
    bool lost_ = false;
};

}  // namespace orvo
