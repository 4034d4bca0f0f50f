/*
 * Draws a motionless grid of identical red meshes and times the two halves of a frame separately:
 * Engine::Frame, then Present. The arguments choose the number of objects, the mesh and the size,
 * so runs can be compared to tell the cost per object from the cost of vertices or covered pixels.
 * The sums over the loop become means afterwards, next to the vertex and triangle counts of the
 * last frame.
 */
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/backends/desktop/SceneRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
namespace orvo { namespace {
void BM(benchmark::State& state) {
    std::string error; DesktopOptions options; options.audio = false; options.allowOffscreen = true;
    auto backend = DesktopBackend::Create(options, error);
    // Without vsync or a frame cap, the times are not padded by waiting for the display.
    Screen::SetVSyncCount(0); Screen::SetTargetFrameRate(-1);
    Engine::Get().Reset();
    GameObject& camera = CreateGameObject("Main Camera"); camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -30});
    CreateGameObject("Sun").AddComponent<Light>();
    int n = state.range(0); auto mesh = static_cast<PrimitiveMesh>(state.range(1));
    // Given in hundredths, because benchmark arguments are integers: 30 means a scale of 0.3.
    float sc = state.range(2) / 100.0f;
    for (int i = 0; i < n; ++i) {
        GameObject& o = CreateGameObject("o");
        o.AddComponent<MeshRenderer>(mesh, Color::red());
        // 64 to a row, 0.5 apart, with the integer division giving the row: i = 130 is column 2 of
        // row 2, at (-15, -8).
        o.transform().SetPosition({(i % 64) * 0.5f - 16.0f, (i / 64) * 0.5f - 9.0f, 0});
        o.transform().SetLocalScale(sc);
    }
    double f = 0, p = 0; int k = 0;
    for (auto _ : state) {
        // Before the first time stamp, so event handling counts in neither half.
        backend->PumpEvents();
        auto a = std::chrono::steady_clock::now();
        Engine::Get().Frame(1.0 / 60.0);
        auto b = std::chrono::steady_clock::now();
        backend->Present();
        auto c = std::chrono::steady_clock::now();
        f += std::chrono::duration<double, std::milli>(b - a).count();
        p += std::chrono::duration<double, std::milli>(c - b).count(); ++k;
    }
    auto& st = backend->sceneRenderer().statsLastFrame();
    state.counters["frame"] = f / k; state.counters["present"] = p / k;
    state.counters["verts"] = st.vertices; state.counters["tris"] = st.triangles;
    // Milliseconds to microseconds, shared among the objects: 2 ms for 4000 gives 0.5. The frame's
    // fixed cost is in it too, so it weighs more when n is small.
    state.counters["us_per_inst"] = f / k * 1000 / n;
    Engine::Get().Reset();
}
BENCHMARK(BM)->Args({4000, 6, 30})->Args({4000, 6, 2})->Args({2000, 6, 30})->Args({2000, 0, 30})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.5);
}}
BENCHMARK_MAIN();
