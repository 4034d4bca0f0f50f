/*
 * Reads synthesiser settings and music names from the sound content, renders them to clips and
 * stores the results in the shared ContentLibrary. Load handles effects first, then named clips,
 * then music, and an effect's position in its list becomes its sound id. ReadSynth and ReadLayers
 * turn nodes into parameters for SoundSynth, while ReadSoundId checks ids that other content
 * refers to. Problems are collected on the node and reading mostly carries on, so one load can
 * report several.
 */
#include "authoring/content/SoundContent.h"

#include <algorithm>
#include <sstream>

#include "authoring/content/ContentLibrary.h"
#include "authoring/content/MusicContent.h"
#include "platform/audio/SoundSynth.h"

namespace orvo {

namespace {

// Music file names are plain words: a name must never reach outside the music folder.
bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Reads all track files before rendering any of them, and stops at the first name that is not
// plain, before a path is built from it.
void LoadMusic(const ContentNode& root, const std::string& folder) {
    std::vector<std::string> names = ContentNode::Words(root.String("music"));
    if (names.size() != SoundContent::kTracks) {
        root.Fail("music",
                  "needs exactly 4 tracks: menu, gameplay (even), gameplay (odd), results");
        return;
    }
    std::vector<MusicContent::Track> tracks;
    for (const std::string& name : names) {
        if (!IsPlainName(name)) {
            root.Fail("music", "'" + name + "' is not a plain file name (a-z, 0-9, _ and -)");
            return;
        }
        std::string file = "music/" + name + ".json";
        ContentNode node =
            ContentNode::LoadFile(folder + "/" + file, "content/" + file, root.errors());
        tracks.push_back(MusicContent::Read(node));
    }
    // Looks at the whole error collection, not just the music: a problem with an effect or clip
    // also means no track is rendered. That is why Load calls this last.
    if (!root.errors().empty()) return;
    std::vector<const AudioClip*> clips = MusicContent::Render(tracks);
    // Render's clips are matched to the tracks by index, so both lists must keep the order of the
    // names in the file.
    for (size_t i = 0; i < tracks.size(); ++i) {
        ContentLibrary::Get().musicTracks.push_back({clips[i], tracks[i].volume});
    }
}

}  // namespace

SynthParameters SoundContent::ReadSynth(const ContentNode& node) {
    node.ExpectOnly({"wave",        "startFrequency", "endFrequency", "attack",     "sustain",
                     "decay",       "curve",          "delay",        "squareDuty", "noise",
                     "filter",      "cutoff",         "cutoffEnd",    "resonance",  "vibratoDepth",
                     "vibratoRate", "steps",          "stepSeconds",  "volume",     "seed"});
    SynthParameters p;
    // Choice gives the position in this list, which is cast straight to the enum: the names must
    // stay in the order of SynthWave's values. The same holds for the filter below.
    p.wave = static_cast<SynthWave>(
        node.Choice("wave", {"Square", "Sawtooth", "Sine", "Triangle", "Noise"}));
    p.startFrequency = node.Float("startFrequency", p.startFrequency);
    // Falls back to the start frequency just read, so a sound that gives only startFrequency 440
    // also ends at 440 and does not sweep. cutoffEnd follows cutoff in the same way.
    p.endFrequency = node.Float("endFrequency", p.startFrequency);
    p.attack = node.Float("attack", p.attack, 0.0f);
    p.sustain = node.Float("sustain", p.sustain, 0.0f);
    p.decay = node.Float("decay", p.decay, 0.0f);
    p.curve = node.Float("curve", p.curve);
    p.delay = node.Float("delay", p.delay, 0.0f);
    p.squareDuty = node.Float("squareDuty", p.squareDuty, 0.01f, 0.99f);
    p.noise = node.Float("noise", p.noise, 0.0f, 1.0f);
    p.filter = static_cast<SynthFilter>(
        node.Choice("filter", {"None", "LowPass", "HighPass", "BandPass"}, 0));
    p.cutoff = node.Float("cutoff", p.cutoff);
    p.cutoffEnd = node.Float("cutoffEnd", p.cutoff);
    p.resonance = node.Float("resonance", p.resonance);
    p.vibratoDepth = node.Float("vibratoDepth", p.vibratoDepth);
    p.vibratoRate = node.Float("vibratoRate", p.vibratoRate);
    if (node.Has("steps")) {
        std::istringstream steps(node.String("steps"));
        float s = 0.0f;
        while (steps >> s) p.steps.push_back(s);
        // Extraction stops at the end of the text or at the first thing that is not a number. "0 4
        // 7" reaches the end and gives three steps; "0 4 x" keeps 0 and 4 but stops early and is
        // reported.
        if (!steps.eof())
            node.Fail("steps", "expected semitones separated by spaces, like \"0 4 7\"");
    }
    p.stepSeconds = node.Float("stepSeconds", p.stepSeconds);
    p.volume = node.Float("volume", p.volume, 0.0f, 1.0f);
    // The lower bound of 0 keeps a negative seed from wrapping to a huge value in the unsigned
    // cast.
    p.seed = static_cast<uint32_t>(node.Int("seed", 1, 0));
    // Runs once every field is filled in, so that it judges the complete set of parameters.
    if (std::string problem = SoundSynth::Validate(p); !problem.empty()) node.Fail("", problem);
    return p;
}

std::vector<SynthParameters> SoundContent::ReadLayers(const ContentNode& node,
                                                      std::string_view key) {
    std::vector<SynthParameters> layers;
    for (const ContentNode& layer : node.Array(key)) layers.push_back(ReadSynth(layer));
    // Reports a list that is present but empty; an absent key is not reported here.
    if (layers.empty() && node.Has(key)) node.Fail(key, "needs at least one layer");
    return layers;
}

std::optional<int> SoundContent::ReadSoundId(const ContentNode& node, std::string_view key) {
    if (!node.Has(key)) return std::nullopt;
    int id = node.Int(key, 0);
    int count = static_cast<int>(ContentLibrary::Get().effects.size());
    // Ids are positions in the effect list: with 14 effects, 0 to 13 pass and 14 is refused.
    if (id < 0 || id >= count) {
        node.Fail(key, "sound id " + std::to_string(id) + " is beyond the sound list (ids 0 to " +
                           std::to_string(count - 1) + " in content/sounds.json)");
        return std::nullopt;
    }
    return id;
}

void SoundContent::Load(const ContentNode& root, const std::string& folder) {
    root.ExpectOnly({"effects", "clips", "music"});
    ContentLibrary& library = ContentLibrary::Get();
    std::vector<std::string> names;
    // Shared by effects and clips, so a name must be unique across both lists. A repeated name is
    // reported, but its clip is still rendered and added.
    auto render = [&library, &names](const ContentNode& e) -> const AudioClip& {
        std::string name = e.String("name");
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            e.Fail("name", "a second sound named '" + name + "'");
        }
        names.push_back(name);
        return library.AddClip(SoundSynth::Render(ReadLayers(e, "layers"), name));
    };
    for (const ContentNode& e : root.Array("effects")) {
        e.ExpectOnly({"name", "layers", "volume"});
        const AudioClip& clip = render(e);
        // Effects and clips hold pointers to what AddClip returned, so the library must keep each
        // clip at the same address while more are added.
        library.effects.push_back({&clip, e.Float("volume", 1.0f, 0.0f, 1.0f)});
    }
    if (library.effects.size() < kMinimumEffects) {
        root.Fail("effects", "needs 14 entries (ids 0 to 13); the game plays ids up to 13");
    }
    for (const ContentNode& e : root.Array("clips", true)) {
        e.ExpectOnly({"name", "layers"});
        library.clips.push_back(&render(e));
    }
    LoadMusic(root, folder);
}

}  // namespace orvo
