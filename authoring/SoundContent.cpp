/*
 * Turns the sound content into audio clips owned by ContentLibrary. Load renders each effect from
 * one set of synthesiser parameters, and each music track from a line of notes that RenderMelody
 * renders one by one and joins into a single clip. ReadSynth serves both, as the voice of a track
 * has the same fields as an effect.
 */
#include "authoring/SoundContent.h"

#include <cmath>
#include <sstream>

#include "authoring/ContentLibrary.h"
#include "platform/audio/SoundSynth.h"

namespace orvo {

namespace {

// "C4", "F#3", "Bb5" or "-" (a rest) to a frequency in hertz; 0 for a rest, -1 when unreadable.
float NoteFrequency(const std::string& note) {
    if (note == "-") return 0.0f;
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return -1.0f;
    int semitone = kSemitone[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#') {
        ++semitone;
        ++i;
    } else if (note[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one digit from 0 to 8 must be left. "C#" arrives with i = 2 and a size of 2, so it
    // fails on the length before any digit is looked at.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return -1.0f;
    int octave = note[i] - '0';
    // Semitones from A4, which is 440 Hz. C4 gives 0 + 0 - 9 = -9, about 261.6 Hz; Bb5 gives 12 +
    // 10 - 9 = 13, about 932.3 Hz. Cb4 gives -10, the same as B3.
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

AudioClip RenderMelody(const ContentNode& track, const std::string& name) {
    SynthParameters voice = SoundContent::ReadSynth(track.Object("voice"));
    // Seconds per beat: a tempo of 120 gives 0.5.
    float beat = 60.0f / track.Float("tempo", {}, 20.0f, 400.0f);
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = voice.sampleRate;
    std::istringstream notes(track.String("notes"));
    std::string note;
    while (notes >> note) {
        // "E4:2" holds the note for two beats.
        float beats = 1.0f;
        if (size_t colon = note.find(':'); colon != std::string::npos) {
            beats = std::strtof(note.c_str() + colon + 1, nullptr);
            note.resize(colon);
        }
        float freq = NoteFrequency(note);
        // strtof gives 0 when no number follows the colon, so "E4:" ends here. The negated
        // comparison also catches a NaN, which "beats <= 0" would let through.
        if (freq < 0.0f || !(beats > 0.0f)) {
            track.Fail("notes", "'" + note + "' is not a note (like C4, F#3, Bb5 or - for a rest)");
            break;
        }
        size_t length = static_cast<size_t>(beats * beat * static_cast<float>(clip.sampleRate));
        if (freq == 0.0f) {
            clip.samples.insert(clip.samples.end(), length, 0.0f);
            continue;
        }
        SynthParameters p = voice;
        p.startFrequency = p.endFrequency = freq;
        // The sustain fills what attack and decay leave: a note of 0.5 s with 0.01 and 0.1
        // sustains for 0.39 s. A note shorter than the two gets no sustain.
        p.sustain = std::max(0.0f, beats * beat - p.attack - p.decay);
        AudioClip n = SoundSynth::Render(p, name);
        // Cuts or pads the note to its exact length, so that a long decay or rounding in the
        // synthesiser cannot shift the notes after it.
        n.samples.resize(length, 0.0f);
        clip.samples.insert(clip.samples.end(), n.samples.begin(), n.samples.end());
    }
    return clip;
}

}  // namespace

SynthParameters SoundContent::ReadSynth(const ContentNode& node) {
    node.ExpectOnly({"wave", "startFrequency", "endFrequency", "attack", "sustain", "decay",
                     "squareDuty", "noise", "volume", "seed"});
    SynthParameters p;
    // The position in this list is cast to the enum, so the names must stay in the order of
    // SynthWave.
    p.wave = static_cast<SynthWave>(
        node.Choice("wave", {"Square", "Sawtooth", "Sine", "Triangle", "Noise"}));
    p.startFrequency = node.Float("startFrequency", p.startFrequency);
    // Falls back to the start frequency just read, so a sound without this field keeps its pitch.
    p.endFrequency = node.Float("endFrequency", p.startFrequency);
    p.attack = node.Float("attack", p.attack, 0.0f);
    p.sustain = node.Float("sustain", p.sustain, 0.0f);
    p.decay = node.Float("decay", p.decay, 0.0f);
    p.squareDuty = node.Float("squareDuty", p.squareDuty, 0.01f, 0.99f);
    p.noise = node.Float("noise", p.noise, 0.0f, 1.0f);
    p.volume = node.Float("volume", p.volume, 0.0f, 1.0f);
    p.seed = static_cast<uint32_t>(node.Int("seed", 1, 0));
    if (std::string problem = SoundSynth::Validate(p); !problem.empty()) node.Fail("", problem);
    return p;
}

void SoundContent::Load(const ContentNode& root) {
    root.ExpectOnly({"effects", "music"});
    ContentLibrary& library = ContentLibrary::Get();
    for (const ContentNode& e : root.Array("effects")) {
        e.ExpectOnly({"name", "synth", "volume"});
        std::string name = e.String("name");
        const AudioClip& clip =
            library.AddClip(SoundSynth::Render(ReadSynth(e.Object("synth")), name));
        // Keeps the clip's address, so clips in the library must not move when more are added.
        library.effects.push_back({&clip, e.Float("volume", 1.0f, 0.0f, 1.0f)});
    }
    // An effect's id is its place in the array; more than 14 entries are accepted.
    if (library.effects.size() < 14) {
        root.Fail("effects", "needs 14 entries (ids 0 to 13); the game plays ids up to 13");
    }
    std::vector<ContentNode> music = root.Array("music");
    if (music.size() != 4)
        root.Fail("music",
                  "needs exactly 4 tracks: menu, gameplay (even), gameplay (odd), results");
    for (const ContentNode& m : music) {
        m.ExpectOnly({"name", "tempo", "voice", "notes", "volume"});
        std::string name = m.String("name");
        const AudioClip& clip = library.AddClip(RenderMelody(m, name));
        library.musicTracks.push_back({&clip, m.Float("volume", 0.3f, 0.0f, 1.0f)});
    }
}

}  // namespace orvo
