// prismfall-catalogue-bench: the cost of the start-up catalogue build (all 532 entries, the
// polytopes' nearest-edge search and the asteroids' hull tests included), and of the two
// per-frame rewrites that keep the clocks and the animated figures current.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "shapes/animated.h"
#include "shapes/catalogue.h"
#include "shapes/clock.h"
#include "shapes/mesh.h"

using prismfall::shape_state;

constexpr unsigned BENCH_SEED = 1;         // rand seed, so every run builds the same rocks
constexpr float FRAME_STEP = 1.0f / 60.0f; // seconds between the animated refreshes timed

static void BM_BuildCatalogue(benchmark::State& state) {
    srand(BENCH_SEED);
    for (auto _ : state) {
        build_catalogue();
        benchmark::DoNotOptimize(shape_state.catalogue.shape_count);
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

static void BM_RefreshClockShapes(benchmark::State& state) {
    build_catalogue();
    for (auto _ : state) {
        refresh_clock_shapes();
        benchmark::DoNotOptimize(
            shape_state.catalogue.meshes[shape_state.clock_shapes[0]].vertex_count);
    }
}
BENCHMARK(BM_RefreshClockShapes)->Unit(benchmark::kMicrosecond);

static void BM_RefreshAnimatedShapes(benchmark::State& state) {
    build_catalogue();
    float t = 0.0f;
    for (auto _ : state) {
        refresh_animated_shapes(t);
        t += FRAME_STEP;
        benchmark::DoNotOptimize(
            shape_state.catalogue.meshes[shape_state.animated_shapes[0].shape].vertex_count);
    }
}
BENCHMARK(BM_RefreshAnimatedShapes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
