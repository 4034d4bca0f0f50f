#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/content/ContentNode.h"
#include "platform/audio/SynthParameters.h"

namespace orvo {

// Sound effects (by id), named clips and the four music tracks from sounds.json and the music
// files it names, rendered by the synthesiser at load.
class SoundContent {
  public:
    // The game plays ids up to 13, so the effect list has at least 14 entries.
    static constexpr size_t kMinimumEffects = 14;
    static constexpr size_t kTracks = 4;

    // `folder` is the content folder; the music files are in its music/ folder.
    static void Load(const ContentNode& root, const std::string& folder);
    static SynthParameters ReadSynth(const ContentNode& node);
    // An array of layers under `key`: at least one.
    static std::vector<SynthParameters> ReadLayers(const ContentNode& node, std::string_view key);
    // A sound id under `key` of `node` (absent: nothing). An id the effect list does not hold is
    // a problem naming the list's range; sounds must be loaded first.
    static std::optional<int> ReadSoundId(const ContentNode& node, std::string_view key);
};

}  // namespace orvo
