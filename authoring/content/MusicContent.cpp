/*
 * Reads a music track written as text patterns into a flat list of timed notes, and renders such
 * tracks into audio clips. Read takes the instruments, then the sections, then walks the
 * arrangement: for each section named there, ChordSteps lays out the chords and an Expander writes
 * the parts' notes into the score. Problems are reported through the content nodes and cut the
 * work short, so a track returned after an error may be incomplete. Render identifies tracks by a
 * fingerprint and keeps finished clips in a process-wide map, so equal tracks share one clip.
 */
#include "authoring/content/MusicContent.h"

#include <cmath>
#include <map>
#include <memory>
#include <thread>
#include <type_traits>

#include "authoring/content/ChordSymbol.h"
#include "authoring/content/NoteName.h"
#include "authoring/content/SoundContent.h"
#include "platform/audio/MusicRenderer.h"

namespace orvo {

namespace {

// ReadPart casts the index of the \"play\" choice to this type, so the order here and the order of
// names there must agree.
enum class PartKind { Hits, Bass, Chords, Arp, Melody };

// What the parts need to know of an instrument while they are read: its position in the score, its
// kind and its playable pitch range. The range is not checked for drums.
struct Instrument {
    int index = 0;
    bool isDrum = false;
    int low = 0;
    int high = 127;
};

// One voice of a section, still as text. It keeps its content node because the text is checked
// only when Expander plays it, and problems must then point at the place where the part was
// written.
struct Part {
    explicit Part(ContentNode n) : node(std::move(n)) {}
    ContentNode node;
    std::string name;
    PartKind kind = PartKind::Hits;
    int instrument = 0;
    std::string pattern;  // hits, bass, chords, arp: one character per step
    std::string fill;     // replaces the last steps of the section
    std::string notes;    // melody
    int defaultLength = 4;
    int low = 48;  // bass, chords, arp: lowest note of the voicing
    int transpose = 0;
    float velocity = 1.0f;
    // false: the pattern plays once from the section's start (a crash, a pick-up) and rests after.
    bool repeat = true;
};

// A section is copied whole when another one names it in \"from\", so a derived section starts
// with the chords, chord node and parts of its base.
struct Section {
    int bars = 0;
    std::vector<std::string> chords;
    // Where the chords were written, for messages.
    std::optional<ContentNode> chordNode;
    std::vector<Part> parts;
};

// State shared by the readers and the Expander. It refers to the root node and the score without
// owning them, so both must outlive it.
struct Context {
    explicit Context(const ContentNode& r) : root(r) {}
    const ContentNode& root;
    int stepsPerBar = 16;
    std::map<std::string, Instrument> instruments;
    // Runs parallel to score->instruments: a part's instrument index finds its name here, and that
    // name finds its pitch range in the map.
    std::vector<std::string> instrumentNames;
    MusicScore* score = nullptr;
};

// Pattern text without the spaces and bar lines that make it readable.
std::string Steps(const std::string& text) {
    // Only spaces and bar lines are dropped: \"x... | x.x.\" becomes \"x...x.x.\", eight steps.
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '|') out += c;
    }
    return out;
}

// Reports text that is not a note and returns nothing. Callers then substitute a number with
// value_or, so reading goes on and can find further problems.
std::optional<int> ReadNote(const ContentNode& node, std::string_view key, const char* fallback) {
    std::string text = node.String(key, std::string(fallback));
    std::optional<int> pitch = NoteName::Parse(text);
    if (!pitch) node.Fail(key, "'" + text + "' is not a note (like C4, F#3 or Bb5)");
    return pitch;
}

// Starts from ToneInstrument's own defaults and passes each one as the fallback, so a tone needs
// to name only the fields it changes.
ToneInstrument ReadTone(const ContentNode& n) {
    n.ExpectOnly({"wave",      "squareDuty", "wave2",        "mix2",        "detune",
                  "interval2", "noise",      "attack",       "decay",       "sustainLevel",
                  "release",   "filter",     "cutoff",       "filterEnv",   "filterDecay",
                  "keyTrack",  "resonance",  "vibratoDepth", "vibratoRate", "vibratoDelay",
                  "volume"});
    ToneInstrument t;
    // The index of the chosen word is cast to SynthWave, so this list must keep the enum's order.
    // The same holds for the filter names below.
    auto wave = [&n](const char* key, SynthWave fallback) {
        return static_cast<SynthWave>(n.Choice(
            key, {"Square", "Sawtooth", "Sine", "Triangle", "Noise"}, static_cast<int>(fallback)));
    };
    t.wave = wave("wave", t.wave);
    // The second wave falls back to the first one as just read, not to the struct's default, so
    // this line must follow the one above.
    t.wave2 = wave("wave2", t.wave);
    t.squareDuty = n.Float("squareDuty", t.squareDuty);
    t.mix2 = n.Float("mix2", t.mix2);
    t.detune = n.Float("detune", t.detune);
    t.interval2 = n.Float("interval2", t.interval2);
    t.noise = n.Float("noise", t.noise);
    t.attack = n.Float("attack", t.attack);
    t.decay = n.Float("decay", t.decay);
    t.sustainLevel = n.Float("sustainLevel", t.sustainLevel);
    t.release = n.Float("release", t.release);
    t.filter = static_cast<SynthFilter>(n.Choice(
        "filter", {"None", "LowPass", "HighPass", "BandPass"}, static_cast<int>(t.filter)));
    t.cutoff = n.Float("cutoff", t.cutoff);
    t.filterEnv = n.Float("filterEnv", t.filterEnv);
    t.filterDecay = n.Float("filterDecay", t.filterDecay);
    t.keyTrack = n.Float("keyTrack", t.keyTrack);
    t.resonance = n.Float("resonance", t.resonance);
    t.vibratoDepth = n.Float("vibratoDepth", t.vibratoDepth);
    t.vibratoRate = n.Float("vibratoRate", t.vibratoRate);
    t.vibratoDelay = n.Float("vibratoDelay", t.vibratoDelay);
    t.volume = n.Float("volume", t.volume);
    // Runs last because it judges the settings together. An empty text means that no problem was
    // found.
    if (std::string problem = MusicRenderer::Validate(t); !problem.empty()) n.Fail("", problem);
    return t;
}

// Fills three places in step: the score's instrument list, the name list and the lookup map. It
// must run before ReadSections, since parts look their instruments up by name.
void ReadInstruments(Context& c) {
    for (const ContentNode& n : c.root.Array("instruments")) {
        n.ExpectOnly({"name", "drum", "tone", "low", "high"});
        MusicScore::Instrument instrument;
        instrument.name = n.String("name");
        // The first instrument of a name stays. Skipping the second keeps the map and both lists
        // matched one to one.
        if (c.instruments.count(instrument.name)) {
            n.Fail("name", "a second instrument named '" + instrument.name + "'");
            continue;
        }
        Instrument info;
        // Taken before the push below, so it equals the position this instrument will get.
        info.index = static_cast<int>(c.score->instruments.size());
        // The two answers are equal when both fields are present or both are missing. The
        // instrument is still registered afterwards, so parts that name it do not cause a second
        // message.
        if (n.Has("drum") == n.Has("tone")) {
            n.Fail(
                "",
                "needs either \"drum\" (layers of a struck sound) or \"tone\" (a pitched voice)");
        } else if (n.Has("drum")) {
            info.isDrum = true;
            instrument.isDrum = true;
            instrument.drumLayers = SoundContent::ReadLayers(n, "drum");
        } else {
            instrument.tone = ReadTone(n.Object("tone"));
            info.low = ReadNote(n, "low", "C0").value_or(0);
            info.high = ReadNote(n, "high", "G9").value_or(127);
            if (info.low > info.high) n.Fail("high", "is below low");
        }
        c.instruments[instrument.name] = info;
        c.instrumentNames.push_back(instrument.name);
        c.score->instruments.push_back(std::move(instrument));
    }
}

// Reads one part and checks that its instrument suits its way of playing. The pattern's characters
// and length are not checked here, because they depend on the section's bars and chords.
Part ReadPart(Context& c, const ContentNode& n) {
    n.ExpectOnly({"name", "instrument", "play", "pattern", "fill", "repeat", "notes", "length",
                  "low", "transpose", "velocity"});
    Part p(n);
    p.name = n.String("name");
    p.kind = static_cast<PartKind>(n.Choice("play", {"hits", "bass", "chords", "arp", "melody"}));
    std::string instrument = n.String("instrument");
    auto found = c.instruments.find(instrument);
    if (found == c.instruments.end()) {
        // The index stays 0 after this message. That does no harm, because Read returns before
        // expanding anything once an error is recorded.
        n.Fail("instrument", "no instrument named '" + instrument + "'");
    } else {
        p.instrument = found->second.index;
        bool wantsDrum = p.kind == PartKind::Hits;
        // Hits need a drum and the other four kinds need a tone, so a mismatch in either direction
        // is reported.
        if (found->second.isDrum != wantsDrum) {
            n.Fail("instrument",
                   "'" + instrument + "' is " + (found->second.isDrum ? "a drum" : "a tone") +
                       "; \"" + n.String("play") + "\" needs " + (wantsDrum ? "a drum" : "a tone"));
        }
    }
    p.velocity = n.Float("velocity", 1.0f, 0.0f, 1.0f);
    if (p.kind == PartKind::Melody) {
        p.notes = n.String("notes");
        p.defaultLength = n.Int("length", 4, 1, 256);
        p.transpose = n.Int("transpose", 0, -36, 36);
    } else {
        // Spaces and bar lines are removed first, so the lengths compared later count steps alone.
        p.pattern = Steps(n.String("pattern"));
        p.fill = Steps(n.String("fill", std::string(), true));
        p.repeat = n.Bool("repeat", true);
        if (p.kind != PartKind::Hits) p.low = ReadNote(n, "low", "C3").value_or(48);
    }
    return p;
}

// Where a note or a step sits, for messages.
std::string BarOf(int step, int stepsPerBar) {
    return "bar " + std::to_string(step / stepsPerBar + 1);
}

// Turns the parts of one section into score notes. One is made for each entry of the arrangement,
// with `start` as the section's first step in the track. It holds references, so the context,
// section and chord list must outlive it, and the chord list must have an entry for each step of
// the section.
class Expander {
  public:
    Expander(Context& c, const Section& s, const std::vector<ChordSymbol>& chordAtStep, int start)
        : c_(c),
          section_(s),
          chords_(chordAtStep),
          start_(start),
          length_(s.bars * c.stepsPerBar) {}

    void Expand(const Part& p) {
        if (p.kind == PartKind::Melody) {
            Melody(p);
            return;
        }
        // Either way the result has one character for each step of the section, or is empty after
        // a reported problem.
        std::string steps = p.repeat ? Repeat(p, p.pattern, "pattern") : Once(p);
        if (steps.empty()) return;
        if (!p.fill.empty()) {
            if (p.fill.size() > steps.size()) {
                p.node.Fail("fill", "is longer than the section");
                return;
            }
            // The fill overwrites the tail after the pattern has been repeated, so it sounds once,
            // at the section's end. With 32 steps and a fill of 4, steps 28 to 31 are replaced.
            steps.replace(steps.size() - p.fill.size(), p.fill.size(), p.fill);
        }
        for (int i = 0; i < length_; ++i) {
            char ch = steps[i];
            // Held steps were already counted into the gate of their strike. In \"1--.\" the
            // strike at step 0 gets gate 3, and steps 1 and 2 are passed over here. A '-' with no
            // strike before it acts as a rest.
            if (ch == '.' || ch == '-') continue;
            int gate = 1;
            while (i + gate < length_ && steps[i + gate] == '-') ++gate;
            // Stopping at the first bad step keeps a repeated pattern from giving the same message
            // at each repeat.
            if (!Strike(p, ch, i, gate)) return;
        }
    }

  private:
    // Repeats a pattern to the section's length, which it must divide: in 2 bars of 16 steps, 16
    // characters are laid down twice, while 12 are refused. The empty test comes first, as it
    // guards the division and the loop below.
    std::string Repeat(const Part& p, const std::string& pattern, const char* field) {
        if (pattern.empty() || length_ % static_cast<int>(pattern.size()) != 0) {
            p.node.Fail(field, "lasts " + std::to_string(pattern.size()) +
                                   " steps, which does not divide the section's " +
                                   std::to_string(length_) + " (" + std::to_string(section_.bars) +
                                   " bars of " + std::to_string(c_.stepsPerBar) + ")");
            return {};
        }
        std::string out;
        while (static_cast<int>(out.size()) < length_) out += pattern;
        return out;
    }

    std::string Once(const Part& p) {
        if (p.pattern.empty() || static_cast<int>(p.pattern.size()) > length_) {
            p.node.Fail("pattern", "lasts " + std::to_string(p.pattern.size()) +
                                       " steps; a pattern played once must fit the section's " +
                                       std::to_string(length_));
            return {};
        }
        // The rest of the section is filled with rests: a 4-step pattern in a 16-step section gets
        // 12 dots.
        return p.pattern + std::string(static_cast<size_t>(length_) - p.pattern.size(), '.');
    }

    // Plays one pattern character at a step counted from the section's start, reading it by the
    // kind of part. Returns false once a problem has been reported, which makes Expand give up on
    // the part.
    bool Strike(const Part& p, char ch, int step, int gate) {
        if (p.kind == PartKind::Hits) {
            // The letter sets the loudness of the hit. The value -1 marks a character that is not
            // a hit.
            float accent = ch == 'X'   ? 1.0f
                           : ch == 'x' ? 0.8f
                           : ch == 'o' ? 0.55f
                           : ch == 'g' ? 0.3f
                                       : -1.0f;
            if (accent < 0.0f) return BadStep(p, ch, "X, x, o, g (hits), . (rest)");
            // Drums are written with pitch 0 and a gate of one step, so a hold after a hit does
            // not lengthen it.
            Add(p, step, 0, 1, accent);
            return true;
        }
        const ChordSymbol& chord = chords_[step];
        if (p.kind == PartKind::Bass) {
            // Chord tones climb from the note the bass rests on.
            const int bottom = ChordSymbol::Place(chord.bass, p.low);
            int pitch = 0;
            switch (ch) {
                case '1':
                    pitch = bottom;
                    break;
                case '8':
                    pitch = bottom + 12;
                    break;
                case '3':
                case '5':
                case '7': {
                    // Positions in the chord's interval list: the third is at 1, the fifth at 2
                    // and the seventh at 3.
                    size_t index = ch == '3' ? 1 : ch == '5' ? 2 : 3;
                    // The remainder brings the tone back into one octave: root 9 plus interval 4
                    // gives 13, which is pitch class 1. A chord without the wanted tone uses its
                    // root instead.
                    int pitchClass = index < chord.intervals.size()
                                         ? (chord.root + chord.intervals[index]) % 12
                                         : chord.root;
                    pitch = ChordSymbol::Place(pitchClass, bottom);
                    // If the substitute root lands on the bottom note, it is raised an octave. So
                    // '7' over a triad resting on its root plays the same note as '8' instead of
                    // repeating '1'.
                    if (pitch == bottom && index >= chord.intervals.size()) pitch += 12;
                    break;
                }
                default:
                    return BadStep(p, ch, "1, 3, 5, 7, 8 (chord tones), - (hold), . (rest)");
            }
            return Add(p, step, pitch, gate, 0.9f);
        }
        std::vector<int> voicing = chord.Voicing(p.low);
        if (p.kind == PartKind::Chords) {
            if (ch != 'x' && ch != 'X')
                return BadStep(p, ch, "x or X (strike), - (hold), . (rest)");
            // A chord becomes one score note for each pitch of its voicing, all with the same step
            // and gate.
            for (int pitch : voicing) {
                if (!Add(p, step, pitch, gate, ch == 'X' ? 1.0f : 0.8f)) return false;
            }
            return true;
        }
        if (ch < '1' || ch > '9')
            return BadStep(p, ch, "1 to 9 (chord tones upwards), - (hold), . (rest)");
        // Digits count up through the voicing and go on an octave higher when it runs out. With
        // three notes, '5' gives index 4, which is the second note plus 12 semitones.
        int index = ch - '1';
        int n = static_cast<int>(voicing.size());
        return Add(p, step, voicing[index % n] + 12 * (index / n), gate, 0.85f);
    }

    bool BadStep(const Part& p, char ch, const char* allowed) {
        p.node.Fail("pattern", std::string("'") + ch + "' is not a step; use " + allowed);
        return false;
    }

    // Reads the whole melody into a list first, then writes it as often as the section needs. Its
    // length is known only at the end, and a faulty melody thus leaves no notes in the score.
    void Melody(const Part& p) {
        int step = 0;
        std::vector<std::pair<int, std::pair<int, int>>> notes;  // step, pitch, length
        for (const std::string& word : ContentNode::Words(p.notes)) {
            if (word == "|") {
                // A bar line takes no time; it only checks the count. With 16 steps to a bar, a
                // line after 14 steps is reported as 14 steps into the bar.
                if (step % c_.stepsPerBar != 0) {
                    p.node.Fail("notes",
                                "the bar line after " + BarOf(step, c_.stepsPerBar) +
                                    "'s notes comes " + std::to_string(step % c_.stepsPerBar) +
                                    " steps into a bar of " + std::to_string(c_.stepsPerBar));
                    return;
                }
                continue;
            }
            std::string name = word;
            int length = p.defaultLength;
            if (size_t colon = word.find(':'); colon != std::string::npos) {
                name = word.substr(0, colon);
                char* end = nullptr;
                long value = std::strtol(word.c_str() + colon + 1, &end, 10);
                // The parse must reach the end of the word, so \"C4:8x\" is refused. \"C4:\" is
                // refused too, because an empty number reads as 0.
                if (*end != '\0' || value < 1 || value > 1024) {
                    p.node.Fail(
                        "notes",
                        "'" + word + "': the length after ':' must be a whole number of steps");
                    return;
                }
                length = static_cast<int>(value);
            }
            // A rest adds no note but still moves the step on below. The transposition applies to
            // the pitch, not to the length.
            if (name != "-") {
                std::optional<int> pitch = NoteName::Parse(name);
                if (!pitch) {
                    p.node.Fail(
                        "notes",
                        "'" + word + "' is not a note (like C4, F#3, Bb5, or - for a rest)");
                    return;
                }
                notes.push_back({step, {*pitch + p.transpose, length}});
            }
            step += length;
        }
        // The zero test guards the remainder and also the loop below, which would not advance with
        // a step of 0. A melody of 32 steps fits a 64-step section twice.
        if (step == 0 || length_ % step != 0) {
            p.node.Fail("notes", "last " + std::to_string(step) +
                                     " steps, which does not divide the section's " +
                                     std::to_string(length_) + " (" +
                                     std::to_string(section_.bars) + " bars of " +
                                     std::to_string(c_.stepsPerBar) + ")");
            return;
        }
        for (int repeat = 0; repeat < length_; repeat += step) {
            for (const auto& [at, note] : notes) {
                if (!Add(p, repeat + at, note.first, note.second, 0.9f)) return;
            }
        }
    }

    // The one place where notes enter the score. It checks the final pitch, after transposition
    // and octave shifts, against the instrument's range, and returns false after a message so that
    // the caller stops.
    bool Add(const Part& p, int step, int pitch, int gate, float accent) {
        const Instrument& instrument = c_.instruments.at(c_.instrumentNames[p.instrument]);
        if (!instrument.isDrum && (pitch < instrument.low || pitch > instrument.high)) {
            p.node.Fail(p.kind == PartKind::Melody ? "notes" : "pattern",
                        NoteName::Format(pitch) + " (" + BarOf(step, c_.stepsPerBar) +
                            ") is out of range: " + c_.instrumentNames[p.instrument] + " plays " +
                            NoteName::Format(instrument.low) + " to " +
                            NoteName::Format(instrument.high));
            return false;
        }
        MusicScore::Note note;
        // Steps are counted from the section's start up to here; adding start_ makes them count
        // from the start of the track.
        note.step = start_ + step;
        note.instrument = p.instrument;
        note.pitch = pitch;
        note.gateSteps = gate;
        // The part's velocity scales the accent of the step: 0.5 with an accent of 0.8 gives 0.4.
        note.velocity = p.velocity * accent;
        c_.score->notes.push_back(note);
        return true;
    }

    Context& c_;
    const Section& section_;
    const std::vector<ChordSymbol>& chords_;
    int start_;
    int length_;
};

// The chord sounding at each step of the section: the progression repeats to fill it.
std::vector<ChordSymbol> ChordSteps(const Context& c, const Section& s) {
    const int length = s.bars * c.stepsPerBar;
    std::vector<std::pair<ChordSymbol, int>> progression;
    int total = 0;
    for (const std::string& word : s.chords) {
        std::string name = word;
        // A chord without a length lasts one bar. With 16 steps to a bar, \"Am F:8 G:8\" lasts 16
        // + 8 + 8 = 32 steps.
        int steps = c.stepsPerBar;
        if (size_t colon = word.find(':'); colon != std::string::npos) {
            name = word.substr(0, colon);
            // Text with no number after the colon reads as 0 and is refused by the check below.
            steps = std::atoi(word.c_str() + colon + 1);
            if (steps < 1) {
                s.chordNode->Fail(
                    "chords",
                    "'" + word + "': the length after ':' must be a whole number of steps");
                return {};
            }
        }
        std::optional<ChordSymbol> chord = ChordSymbol::Parse(name);
        if (!chord) {
            // The chord node is set by the time this runs: a section without \"from\" stores its
            // own, a derived one copies its base's, and an unknown base ends Read before the
            // chords are laid out.
            s.chordNode->Fail("chords",
                              "'" + name +
                                  "' is not a chord (a root such as A, F# or Bb, then one of " +
                                  ChordSymbol::Qualities() + ", then /bass if any)");
            return {};
        }
        progression.push_back({*chord, steps});
        total += steps;
    }
    // The total must divide the section exactly, so the loop below ends with one chord for each
    // step. An empty result therefore means that a problem was reported.
    if (total == 0 || length % total != 0) {
        s.chordNode->Fail("chords", "last " + std::to_string(total) +
                                        " steps, which does not divide the section's " +
                                        std::to_string(length));
        return {};
    }
    std::vector<ChordSymbol> out;
    out.reserve(static_cast<size_t>(length));
    while (static_cast<int>(out.size()) < length) {
        for (const auto& [chord, steps] : progression)
            out.insert(out.end(), static_cast<size_t>(steps), chord);
    }
    return out;
}

// Reads the sections in written order, so \"from\" can name only an earlier one. Each starts as a
// copy of its base, then takes its own bars and chords, then drops parts and last adds or replaces
// parts.
std::map<std::string, Section> ReadSections(Context& c) {
    std::map<std::string, Section> sections;
    for (const ContentNode& n : c.root.Array("sections")) {
        n.ExpectOnly({"name", "from", "bars", "chords", "parts", "drop"});
        std::string name = n.String("name");
        Section s;
        if (n.Has("from")) {
            std::string from = n.String("from");
            auto base = sections.find(from);
            if (base == sections.end()) {
                n.Fail("from", "no section named '" + from + "' before this one");
            } else {
                s = base->second;
            }
        }
        // Bars and chords are read when they are present, or when there is no base to supply them.
        if (n.Has("bars") || !n.Has("from")) s.bars = n.Int("bars", {}, 1, 512);
        if (n.Has("chords") || !n.Has("from")) {
            s.chords = ContentNode::Words(n.String("chords"));
            s.chordNode = n;
        }
        // At this point the list holds only inherited parts, so a drop cannot remove a part that
        // this section adds below.
        for (const std::string& dropped :
             ContentNode::Words(n.String("drop", std::string(), true))) {
            size_t before = s.parts.size();
            std::erase_if(s.parts, [&](const Part& p) { return p.name == dropped; });
            if (s.parts.size() == before) n.Fail("drop", "no part named '" + dropped + "' to drop");
        }
        for (const ContentNode& partNode : n.Array("parts", n.Has("from"))) {
            Part p = ReadPart(c, partNode);
            // A part with a name already in use replaces the earlier one and moves to the end of
            // the list. A derived section can thus change one voice and keep the others.
            std::erase_if(s.parts, [&](const Part& old) { return old.name == p.name; });
            s.parts.push_back(std::move(p));
        }
        if (sections.count(name)) n.Fail("name", "a second section named '" + name + "'");
        sections[name] = std::move(s);
    }
    return sections;
}

}  // namespace

// Builds the score of one track. On a problem it reports and returns what it has so far, so
// callers must look at the errors before using the track.
MusicContent::Track MusicContent::Read(const ContentNode& root) {
    root.ExpectOnly({"name", "key", "tempo", "beatsPerBar", "stepsPerBeat", "swing", "volume",
                     "peak", "echo", "instruments", "sections", "arrangement"});
    Track track;
    track.name = root.String("name");
    track.key = root.String("key", std::string(), true);
    track.volume = root.Float("volume", 0.5f, 0.0f, 1.0f);
    MusicScore& score = track.score;
    score.sampleRate = kSampleRate;
    score.peak = root.Float("peak", 0.8f, 0.1f, 0.95f);
    const float tempo = root.Float("tempo", {}, 20.0f, 300.0f);
    const int beatsPerBar = root.Int("beatsPerBar", 4, 1, 16);
    const int stepsPerBeat = root.Int("stepsPerBeat", 4, 1, 8);
    const float swing = root.Float("swing", 0.0f, 0.0f, 0.5f);
    // At tempo 120 a beat lasts 0.5 seconds; with 4 steps to a beat, a step lasts 0.125 seconds.
    const double beatSeconds = 60.0 / tempo;
    score.stepSeconds = beatSeconds / stepsPerBeat;
    if (root.Has("echo")) {
        ContentNode e = root.Object("echo");
        e.ExpectOnly({"beats", "feedback", "mix", "damping"});
        // The echo delay is written in beats so that it follows the tempo: 0.75 beats at tempo 120
        // gives 0.375 seconds.
        score.echo.seconds = static_cast<float>(e.Float("beats", {}, 0.0625f, 4.0f) * beatSeconds);
        score.echo.feedback = e.Float("feedback", 0.3f, 0.0f, 0.9f);
        score.echo.mix = e.Float("mix", 0.25f, 0.0f, 1.0f);
        score.echo.damping = e.Float("damping", 3000.0f, 200.0f, 20000.0f);
    }
    Context c(root);
    c.stepsPerBar = beatsPerBar * stepsPerBeat;
    c.score = &score;
    ReadInstruments(c);
    std::map<std::string, Section> sections = ReadSections(c);
    // A problem so far would only be repeated for every use of the section.
    if (!root.errors().empty()) return track;

    std::vector<std::string> order =
        ContentNode::Words(root.String("arrangement", std::string(), true));
    int step = 0;
    // A section may be named several times. Each time it is expanded afresh from the current step,
    // which then moves on by the section's length.
    for (const std::string& name : order) {
        auto found = sections.find(name);
        if (found == sections.end()) {
            root.Fail("arrangement", "no section named '" + name + "'");
            return track;
        }
        const Section& s = found->second;
        std::vector<ChordSymbol> chords = ChordSteps(c, s);
        if (chords.empty()) return track;
        Expander expander(c, s, chords, step);
        for (const Part& p : s.parts) expander.Expand(p);
        step += s.bars * c.stepsPerBar;
    }
    // The length comes from the sections' bars and not from the last note, so rests at the end of
    // the track count.
    score.totalSteps = step;
    if (step == 0) root.Fail("arrangement", "the track has zero length: name the sections to play");
    if (track.seconds() > kMaximumSeconds) {
        root.Fail("arrangement", "the track lasts " +
                                     std::to_string(static_cast<int>(track.seconds())) +
                                     " seconds; at most 600 are allowed");
    }
    score.swing = swing;
    return track;
}

namespace {

// Everything the synthesiser reads from a score, as bytes: equal bytes, equal clip.
class Fingerprint {
  public:
    template <class T>
    void Add(const T& value) {
        // Raw bytes identify only types that hold their whole value in place. The assertion stops
        // strings and vectors, whose bytes would include addresses, from coming through here.
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void Add(const std::string& text) {
        // The length goes first so that neighbouring texts cannot run together: \"ab\" then \"c\"
        // differs from \"a\" then \"bc\".
        Add(text.size());
        bytes_ += text;
    }
    // Added field by field because the steps are a list of varying length. A new field that
    // affects the sound must be added here too, or two different sounds would share a clip.
    void Add(const SynthParameters& p) {
        Add(p.wave), Add(p.startFrequency), Add(p.endFrequency), Add(p.attack), Add(p.sustain);
        Add(p.decay), Add(p.curve), Add(p.delay), Add(p.squareDuty), Add(p.noise), Add(p.filter);
        Add(p.cutoff), Add(p.cutoffEnd), Add(p.resonance), Add(p.vibratoDepth);
        Add(p.vibratoRate), Add(p.stepSeconds), Add(p.volume), Add(p.sampleRate), Add(p.seed);
        Add(p.steps.size());
        for (float s : p.steps) Add(s);
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Covers the score and also the name, which is passed to the renderer. The track's volume and key
// are left out, so tracks that differ only in those share a clip.
std::string FingerprintOf(const MusicContent::Track& track) {
    const MusicScore& s = track.score;
    Fingerprint f;
    f.Add(track.name);
    f.Add(s.sampleRate), f.Add(s.stepSeconds), f.Add(s.totalSteps), f.Add(s.swing);
    f.Add(s.peak), f.Add(s.seed), f.Add(s.echo);
    for (const MusicScore::Instrument& i : s.instruments) {
        f.Add(i.name);
        f.Add(i.isDrum);
        f.Add(i.tone);
        f.Add(i.drumLayers.size());
        for (const SynthParameters& p : i.drumLayers) f.Add(p);
    }
    for (const MusicScore::Note& n : s.notes) f.Add(n);
    return f.bytes();
}

// A WebAssembly build without threads renders the tracks one after the other.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kRenderOnThreads = false;
#else
constexpr bool kRenderOnThreads = true;
#endif

// Owns the finished clips for the life of the process. Adding an entry moves neither the others
// nor their clips, so pointers handed out by Render stay valid while the map grows.
std::map<std::string, std::unique_ptr<AudioClip>>& RenderedTracks() {
    static std::map<std::string, std::unique_ptr<AudioClip>> rendered;
    return rendered;
}

}  // namespace

// Returns one clip pointer for each track, in the order given; the map keeps ownership. The tracks
// not yet known are rendered first, then the results are stored and looked up on the calling
// thread.
std::vector<const AudioClip*> MusicContent::Render(const std::vector<Track>& tracks) {
    std::vector<std::string> keys;
    // Sized before any thread starts and not resized after, so each worker writes to its own slot
    // without a lock.
    std::vector<std::unique_ptr<AudioClip>> fresh(tracks.size());
    std::vector<std::thread> workers;
    auto& rendered = RenderedTracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        keys.push_back(FingerprintOf(tracks[i]));
        bool known = rendered.count(keys.back()) != 0;
        // Clips enter the map only after the loop, so an equal track earlier in the same call has
        // to be found among the keys.
        for (size_t j = 0; j < i; ++j) known = known || keys[j] == keys.back();
        if (known) continue;
        // The index is captured by value because the loop changes it while workers run. Tracks and
        // slots are captured by reference and must stay alive until the join.
        auto render = [&tracks, &fresh, i] {
            fresh[i] =
                std::make_unique<AudioClip>(MusicRenderer::Render(tracks[i].score, tracks[i].name));
        };
        if (kRenderOnThreads) {
            workers.emplace_back(render);
        } else {
            render();
        }
    }
    // The slots may be read only after the join, which also makes the workers' results visible to
    // this thread.
    for (std::thread& w : workers) w.join();
    std::vector<const AudioClip*> clips;
    for (size_t i = 0; i < tracks.size(); ++i) {
        // An empty slot means that the clip was known or belongs to an equal, earlier track. That
        // one has already been stored by now, so the lookup below finds its key.
        if (fresh[i]) rendered[keys[i]] = std::move(fresh[i]);
        clips.push_back(rendered.at(keys[i]).get());
    }
    return clips;
}

}  // namespace orvo
