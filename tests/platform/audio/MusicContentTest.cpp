/*
 * Checks that a track written as JSON becomes the expected score, and that a faulty one is refused
 * with a message naming the field. A case takes the JSON from SmallTrack, edits it and hands it to
 * ReadTrack, which returns the built track together with the problems gathered while reading.
 * Played then reduces the score to the note names of one instrument. The cases address
 * instruments, sections and parts by array index, so they rely on the order inside SmallTrack.
 */
#include "authoring/content/MusicContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring/content/ContentErrors.h"
#include "authoring/content/NoteName.h"

namespace orvo {
namespace {

using nlohmann::json;

// A one-file track with a drum, a bass, a chord voice and a lead, each with a narrow range, that
// a case edits before reading it.
json SmallTrack() {
    // Instruments are indexed 0 kick, 1 bass, 2 keys, 3 lead, and the parts 0 kick, 1 lead; the
    // cases use these numbers directly, so new entries belong at the end. Bass and keys have no
    // part here, which leaves them free for cases that add one. The melody fills its bar exactly:
    // 4 + 4 + 8 = 16 steps.
    return json::parse(R"({
      "name": "Test", "tempo": 120,
      "instruments": [
        { "name": "kick", "drum": [ { "wave": "Sine", "startFrequency": 100, "attack": 0.001, "sustain": 0, "decay": 0.1 } ] },
        { "name": "bass", "low": "C1", "high": "C3", "tone": { "wave": "Sine" } },
        { "name": "keys", "low": "C3", "high": "C6", "tone": { "wave": "Triangle" } },
        { "name": "lead", "low": "C4", "high": "C6", "tone": { "wave": "Square" } }
      ],
      "sections": [
        { "name": "A", "bars": 1, "chords": "Am",
          "parts": [
            { "name": "kick", "instrument": "kick", "play": "hits", "pattern": "x...x...x...x..." },
            { "name": "lead", "instrument": "lead", "play": "melody", "notes": "E5:4 -:4 G5:8" }
          ] }
      ],
      "arrangement": "A"
    })");
}

struct Read {
    MusicContent::Track track;
    std::vector<std::string> problems;
};

Read ReadTrack(const json& doc) {
    ContentErrors errors;
    ContentNode root =
        ContentNode::FromJson(std::make_shared<json>(doc), "content/music/test.json", errors);
    Read r{MusicContent::Read(root), {}};
    // Copied after the read, since reading is what fills errors, and before errors goes out of
    // scope.
    r.problems = errors.problems();
    return r;
}

// The pitches, as note names, that instrument `index` plays, in order.
std::vector<std::string> Played(const MusicContent::Track& t, int index) {
    // The order is that of score.notes, which is not sorted by time: in the first test the second
    // bar of the chords comes before the first bar of the arpeggio.
    std::vector<std::string> out;
    for (const MusicScore::Note& n : t.score.notes) {
        if (n.instrument == index) out.push_back(NoteName::Format(n.pitch));
    }
    return out;
}

TEST(MusicContent, PartsFollowTheChordsTheirPatternsAndTheBarGrid) {
    json doc = SmallTrack();
    doc["sections"][0]["bars"] = 2;
    doc["sections"][0]["chords"] = "Am C/E";
    auto& parts = doc["sections"][0]["parts"];
    parts.push_back({{"name", "bass"},
                     {"instrument", "bass"},
                     {"play", "bass"},
                     {"low", "E1"},
                     {"pattern", "1---5...8...3..."}});
    parts.push_back({{"name", "keys"},
                     {"instrument", "keys"},
                     {"play", "chords"},
                     {"low", "G3"},
                     {"pattern", "x---------------"}});
    // Shares the keys instrument with the part above, so its notes also show up under index 2.
    // With repeat off, the four-step pattern sounds on steps 0 to 3 only, while the 16-step
    // patterns run twice to fill 32 steps.
    parts.push_back({{"name", "arp"},
                     {"instrument", "keys"},
                     {"play", "arp"},
                     {"low", "G3"},
                     {"pattern", "1234"},
                     {"repeat", false}});
    parts[1]["notes"] = "E5:4 -:4 G5:8 | A5:16 |";
    Read r = ReadTrack(doc);
    ASSERT_TRUE(r.problems.empty()) << r.problems[0];
    EXPECT_EQ(r.track.score.totalSteps, 32);
    // Four steps to a beat: 60 / 120 / 4 = 0.125 s a step, and 32 steps give 4 s.
    EXPECT_DOUBLE_EQ(r.track.seconds(), 4.0);
    // Bass: root, fifth, octave, third of Am; then of C over E, climbing from that E.
    EXPECT_EQ(Played(r.track, 1),
              (std::vector<std::string>{"A1", "E2", "A2", "C2", "E1", "G1", "E2", "E1"}));
    // Chords voiced upwards from G3; the arpeggio climbs the voicing once, in the first bar.
    EXPECT_EQ(Played(r.track, 2), (std::vector<std::string>{"A3", "C4", "E4", "G3", "C4", "E4",
                                                            "A3", "C4", "E4", "A4"}));
    EXPECT_EQ(Played(r.track, 3), (std::vector<std::string>{"E5", "G5", "A5"}));
    std::vector<int> kicks;
    for (const MusicScore::Note& n : r.track.score.notes) {
        if (n.instrument == 0) kicks.push_back(n.step);
    }
    EXPECT_EQ(kicks, (std::vector<int>{0, 4, 8, 12, 16, 20, 24, 28}));
    for (const MusicScore::Note& n : r.track.score.notes) {
        if (n.instrument == 1 && n.step == 0) {
            EXPECT_EQ(n.gateSteps, 4) << "held by the dashes";
        }
        if (n.instrument == 3 && n.step == 8) {
            EXPECT_EQ(n.gateSteps, 8);
        }
    }
}

TEST(MusicContent, ASectionTakesAnotherOneOverAndChangesWhatItNames) {
    json doc = SmallTrack();
    // B inherits A's parts, loses the kick and gets a new lead. A part with the name of an
    // inherited one replaces it, or B would play E5 and G5 as well as C5.
    doc["sections"].push_back({{"name", "B"}, {"from", "A"}, {"drop", "kick"}, {"chords", "C"}});
    doc["sections"][1]["parts"] = json::array(
        {{{"name", "lead"}, {"instrument", "lead"}, {"play", "melody"}, {"notes", "C5:16"}}});
    doc["arrangement"] = "A B A";
    Read r = ReadTrack(doc);
    ASSERT_TRUE(r.problems.empty()) << r.problems[0];
    EXPECT_EQ(r.track.score.totalSteps, 48);
    EXPECT_EQ(Played(r.track, 3), (std::vector<std::string>{"E5", "G5", "C5", "E5", "G5"}));
    EXPECT_EQ(Played(r.track, 0).size(), 8u) << "no kicks in B";
}

TEST(MusicContent, BrokenScoresAreRefusedWithTheFieldAndTheReason) {
    struct Case {
        const char* what;
        void (*spoil)(json&);
        const char* expected;
    };
    const Case cases[] = {
        {"a note above its instrument",
         [](json& d) { d["sections"][0]["parts"][1]["notes"] = "E5:4 -:4 D6:8"; },
         "content/music/test.json: sections[0].parts[1].notes: D6 (bar 1) is out of range: "
         "lead plays C4 to C6"},
        {"a chord voiced below the bass's range",
         [](json& d) {
             // The root of Am at or above the part's low of A0 is A0 itself, which lies below the
             // bass instrument's C1.
             d["sections"][0]["parts"].push_back({{"name", "b"},
                                                  {"instrument", "bass"},
                                                  {"play", "bass"},
                                                  {"low", "A0"},
                                                  {"pattern", "1..............."}});
         },
         "A0 (bar 1) is out of range: bass plays C1 to C3"},
        {"a track of zero length", [](json& d) { d["arrangement"] = ""; },
         "content/music/test.json: arrangement: the track has zero length"},
        {"an unknown section", [](json& d) { d["arrangement"] = "A Chorus"; },
         "arrangement: no section named 'Chorus'"},
        {"a pattern that does not fit the bar",
         [](json& d) { d["sections"][0]["parts"][0]["pattern"] = "x....."; },
         "sections[0].parts[0].pattern: lasts 6 steps, which does not divide the section's 16"},
        {"a melody that overruns its bar",
         [](json& d) { d["sections"][0]["parts"][1]["notes"] = "E5:6 -:4 G5:8 |"; },
         "the bar line after bar 2's notes comes 2 steps into a bar of 16"},
        {"a misspelt chord", [](json& d) { d["sections"][0]["chords"] = "Amin"; },
         "sections[0].chords: 'Amin' is not a chord"},
        {"a misspelt note", [](json& d) { d["sections"][0]["parts"][1]["notes"] = "H5:16"; },
         "'H5:16' is not a note"},
        {"a drum asked for a melody",
         [](json& d) { d["sections"][0]["parts"][1]["instrument"] = "kick"; },
         "sections[0].parts[1].instrument: 'kick' is a drum; \"melody\" needs a tone"},
        {"an unknown instrument",
         [](json& d) { d["sections"][0]["parts"][0]["instrument"] = "cowbell"; },
         "no instrument named 'cowbell'"},
        {"a step character the part does not know",
         [](json& d) { d["sections"][0]["parts"][0]["pattern"] = "x...y...x...x..."; },
         "'y' is not a step"},
        {"a section built on one that comes later", [](json& d) { d["sections"][0]["from"] = "Z"; },
         "sections[0].from: no section named 'Z' before this one"},
        {"an instrument setting out of range",
         [](json& d) { d["instruments"][3]["tone"]["sustainLevel"] = 2; },
         "instruments[3].tone: sustainLevel must be between 0 and 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = SmallTrack();
        c.spoil(doc);
        Read r = ReadTrack(doc);
        // Stops the test here if nothing was reported, as the next line indexes problems[0]. Only
        // that first problem is compared, so the spoilt field must be the first one reported.
        ASSERT_FALSE(r.problems.empty());
        EXPECT_NE(r.problems[0].find(c.expected), std::string::npos) << r.problems[0];
    }
}

}  // namespace
}  // namespace orvo
