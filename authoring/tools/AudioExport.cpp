/*
 * Dumps the loaded sounds into one folder and lists what was written. WriteAll goes through
 * effects, clips and music tracks in that order, names each file by its group and the stem of the
 * clip's name, and records its path, length and loudest sample. The first failure throws, so the
 * list comes back only when everything was written; files from before the failure stay on disk.
 */
#include "authoring/tools/AudioExport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "authoring/content/ContentErrors.h"
#include "authoring/content/ContentLibrary.h"
#include "platform/audio/WavWriter.h"

namespace orvo {

namespace fs = std::filesystem;

namespace {

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    // The absolute value counts swings below zero too: 0.2 and -0.7 give 0.7. An empty clip gives
    // 0.
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

std::string Numbered(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

std::string AudioExport::FileStem(const std::string& name) {
    std::string stem;
    for (char c : name) {
        // Each stretch of other characters becomes one underscore, and none at the start: "!Boss
        // -- Roar!" gives "boss_roar_", whose tail is cut after the loop.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            stem += c;
        } else if (c >= 'A' && c <= 'Z') {
            stem += static_cast<char>(c - 'A' + 'a');
        } else if (!stem.empty() && stem.back() != '_') {
            stem += '_';
        }
    }
    while (!stem.empty() && stem.back() == '_') stem.pop_back();
    return stem.empty() ? "sound" : stem;
}

std::vector<AudioExport::Written> AudioExport::WriteAll(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw ContentError("cannot create " + folder + ": " + error.message());
    const ContentLibrary& library = ContentLibrary::Get();
    std::vector<Written> written;
    auto write = [&](const AudioClip& clip, const std::string& stem) {
        std::string path = (fs::path(folder) / (stem + ".wav")).string();
        if (std::string problem = WavWriter::Write(clip, path); !problem.empty()) {
            throw ContentError(problem);
        }
        written.push_back({path, clip.length(), Peak(clip)});
    };
    // The index keeps effects whose clips share a name in separate files, as in
    // effect_07_enemy_hit.wav.
    for (size_t id = 0; id < library.effects.size(); ++id) {
        const AudioClip& clip = *library.effects[id].clip;
        write(clip, "effect_" + Numbered(static_cast<int>(id)) + "_" + FileStem(clip.name));
    }
    for (const AudioClip* clip : library.clips) write(*clip, "clip_" + FileStem(clip->name));
    for (size_t i = 0; i < library.musicTracks.size(); ++i) {
        const AudioClip& clip = *library.musicTracks[i].clip;
        write(clip, "music_" + std::to_string(i) + "_" + FileStem(clip.name));
    }
    return written;
}

}  // namespace orvo
