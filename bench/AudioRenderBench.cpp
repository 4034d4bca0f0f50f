// Rendering the shipped music: each track's whole score through the synthesiser, as the content
// load does before play (on one thread per track). The goal is well under a second per track.
// Also the device side while the music plays: mixing one device buffer of a track and a few
// effects, which must not allocate.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring/content/ContentErrors.h"
#include "authoring/content/GameContent.h"
#include "authoring/content/MusicContent.h"
#include "bench/AllocationCounter.h"
#include "platform/audio/MusicRenderer.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/VoiceMixer.h"

namespace orvo {
namespace {

const char* kTracks[] = {"menu", "gameplay_even", "gameplay_odd", "results"};

MusicContent::Track ReadTrack(int index) {
    ContentErrors errors;
    std::string file = std::string("music/") + kTracks[index] + ".json";
    ContentNode node =
        ContentNode::LoadFile(GameContent::DefaultFolder() + "/" + file, file, errors);
    MusicContent::Track track = MusicContent::Read(node);
    errors.ThrowIfAny();
    return track;
}

void BM_RenderTrack(benchmark::State& state) {
    MusicContent::Track track = ReadTrack(static_cast<int>(state.range(0)));
    state.SetLabel(track.name);
    for (auto _ : state) {
        AudioClip clip = MusicRenderer::Render(track.score, track.name);
        benchmark::DoNotOptimize(clip.samples.data());
    }
    // Seconds of music made per second of rendering.
    state.counters["music_s_per_render_s"] = benchmark::Counter(
        track.seconds() * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["track_s"] = track.seconds();
}
BENCHMARK(BM_RenderTrack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MixBufferWhileMusicPlays(benchmark::State& state) {
    MusicContent::Track track = ReadTrack(1);
    AudioClip music = MusicRenderer::Render(track.score, track.name);
    SynthParameters hit;
    hit.decay = 0.3f;
    AudioClip effect = SoundSynth::Render(hit, "hit");
    VoiceMixer mixer(48000);
    auto play = [&mixer](uint32_t id, const AudioClip& clip, bool loop, MixerGroup group) {
        AudioCommand c;
        c.type = AudioCommand::Type::Play;
        c.sourceId = id;
        c.samples = clip.samples.data();
        c.sampleCount = static_cast<uint32_t>(clip.samples.size());
        c.sampleRate = clip.sampleRate;
        c.loop = loop;
        c.group = group;
        mixer.Send(c);
    };
    play(1, music, true, MixerGroup::Music);
    std::vector<float> buffer(512 * 2);
    uint32_t next = 2;
    size_t allocations = 0;
    for (auto _ : state) {
        // A handful of effects start every buffer, as in a busy fight.
        for (int i = 0; i < 4; ++i) play(next++ % 40 + 2, effect, false, MixerGroup::SFX);
        size_t before = bench::AllocationCount();
        mixer.Mix(buffer.data(), 512, 2);
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["allocs_per_buffer"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MixBufferWhileMusicPlays);

}  // namespace
}  // namespace orvo

BENCHMARK_MAIN();
