#pragma once

namespace orvo {

class AudioSource;

// A sound device that follows the play state of the sources. Without one (headless) the
// sources keep their state alone.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void OnPlay(const AudioSource& source) = 0;
    virtual void OnStop(const AudioSource& source) = 0;
};

}  // namespace orvo
