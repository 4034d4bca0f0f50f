#pragma once

#include <string>
#include <vector>

#include "authoring/content/ContentNode.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicScore.h"

namespace orvo {

// A music track from its content file (content/music/<name>.json): instruments, sections of
// bars with a chord progression and parts (drum hits, a bass line, chords, arpeggios and written
// melodies), and the order the sections play in. Reading checks every field, every note against
// its instrument's range and the length of every pattern against its section.
class MusicContent {
  public:
    static constexpr int kSampleRate = 44100;
    // The longest track a file may describe.
    static constexpr double kMaximumSeconds = 600.0;

    struct Track {
        std::string name;
        std::string key;
        float volume = 0.5f;
        MusicScore score;
        double seconds() const { return score.totalSteps * score.stepSeconds; }
    };

    // Problems are recorded on `root`'s error list; the track is then incomplete.
    static Track Read(const ContentNode& root);
    // Renders the tracks side by side, one thread each (one after the other where there are no
    // threads). A track rendered before in this process
    // (the same score) is not rendered again: its clip is kept for the process.
    static std::vector<const AudioClip*> Render(const std::vector<Track>& tracks);
};

}  // namespace orvo
