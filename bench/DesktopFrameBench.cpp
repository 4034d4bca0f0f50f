// The frame time of the desktop renderer at 1280 x 720: 1,000 moving objects of three meshes,
// drawn instanced, plus 100 floating labels, frame loop and swap included. Runs on whatever
// display is there (tools/test gives Xvfb with Mesa's llvmpipe); skips without one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/DesktopBenchWindow.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/backends/desktop/SceneRenderer.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace orvo {
namespace {

// Builds a scene of small meshes circling over a floor, then times whole frames of it. Each run
// opens the window first, fills the scene through the shared engine and keeps pointers to the
// moving transforms. Every frame then moves them, pumps window events, steps the engine and
// presents, in that order, during warm-up and measurement alike. Counters for allocations, draw
// calls and frame rate are filled in after the timed loop.
constexpr PrimitiveMesh kMeshes[] = {PrimitiveMesh::Capsule, PrimitiveMesh::Cube,
                                     PrimitiveMesh::Sphere};

// Borrowed pointers: the scene owns the transforms, so they must not be used after the engine is
// reset.
struct Crowd {
    std::vector<Transform*> movers;
};

Crowd BuildScene(int objects, int labels) {
    Engine::Get().Reset();
    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({0.0f, 22.0f, 18.0f});
    camera.transform().SetEulerAngles({50.0f, 180.0f, 0.0f});
    CreateGameObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});
    GameObject& floor = CreateGameObject("Floor");
    floor.AddComponent<MeshRenderer>(PrimitiveMesh::Plane, Color{0.25f, 0.27f, 0.3f});
    floor.transform().SetLocalScale({4.0f, 1.0f, 4.0f});
    Crowd crowd;
    crowd.movers.reserve(static_cast<size_t>(objects));
    for (int i = 0; i < objects; ++i) {
        GameObject& o = CreateGameObject("Enemy");
        // Mesh and tint cycle with periods 3 and 7. Object 8 is a sphere (8 % 3 = 2) with hue 1/7,
        // so red is about 0.49 and blue about 0.86.
        float hue = static_cast<float>(i % 7) / 7.0f;
        o.AddComponent<MeshRenderer>(kMeshes[i % 3], Color{0.4f + 0.6f * hue, 0.3f, 1.0f - hue});
        o.transform().SetLocalScale(0.5f);
        crowd.movers.push_back(&o.transform());
        // Labels hang on the first objects as children and so follow their motion. With no objects
        // there are none, whatever the label count.
        if (i < labels) {
            GameObject& number = CreateGameObject("Damage number", &o.transform());
            number.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
            number.AddComponent<Text>(std::to_string(10 + i)).fontSize = 32.0f;
        }
    }
    return crowd;
}

void Move(Crowd& crowd, float t) {
    for (size_t i = 0; i < crowd.movers.size(); ++i) {
        float a = static_cast<float>(i) * 0.37f + t;
        // 25 rings, with radii from 4 to 20.8. Object 30 falls on ring 5, at radius 7.5 and angle
        // 11.1 + t.
        float r = 4.0f + static_cast<float>(i % 25) * 0.7f;
        crowd.movers[i]->SetPosition({r * std::sin(a), 0.5f, r * std::cos(a)});
    }
}

void BM_DesktopFrame(benchmark::State& state) {
    std::unique_ptr<DesktopBackend> backend = bench::OpenBenchWindow(state);
    if (!backend) return;
    Crowd crowd = BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    float t = 0.0f;
    // Warm-up with motion: buffers reach their size and the GL driver has compiled the shader
    // variants it needs (it allocates while it does).
    for (int i = 0; i < 30; ++i) {
        t += 1.0f / 60.0f;
        Move(crowd, t);
        backend->PumpEvents();
        Engine::Get().Frame(1.0 / 60.0);
        backend->Present();
    }
    // Taken after the warm-up, so its allocations stay out of the per-frame figure.
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        Move(crowd, t);
        backend->PumpEvents();
        Engine::Get().Frame(1.0 / 60.0);
        backend->Present();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["draw_calls"] = backend->sceneRenderer().drawCallsLastFrame();
    // One frame per iteration divided by elapsed time: 600 iterations in 3 s give 200.
    state.counters["fps"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    Engine::Get().Reset();
}
// Arguments are objects, then labels. The second case drops the labels and the third leaves just
// the floor, so the differences show what each part costs. Real time also counts waiting in the
// swap.
BENCHMARK(BM_DesktopFrame)
    ->Args({1000, 100})
    ->Args({1000, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
}  // namespace orvo

BENCHMARK_MAIN();
