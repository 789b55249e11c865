// prismfall-field-bench: the cost of filling the body pool and of the CPU side of the body pass
// (motion, recycling, culling and the GL calls that queue each body's lines) at 50, 1000 and
// 7200 bodies, in a sparse field (render distance 1520) and a crowded one (7200 bodies within
// 140 units); the fill also with the plain clearance scan the grid replaces.
//
// The body pass needs a GL context: a hidden window on the display (Xvfb here). The GL work
// itself is finished outside the timed part of every iteration.
#include <benchmark/benchmark.h>

#include <GLFW/glfw3.h>
#include <cmath>
#include <cstdlib>

#include "app/app.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/body_pass.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"

using prismfall::body_state;
using prismfall::frame_state;
using prismfall::settings;

constexpr unsigned BENCH_SEED = 1;         // rand seed, so every run fills the same pool
constexpr float FRAME_STEP = 1.0f / 60.0f; // seconds per simulated frame
constexpr int BENCH_WIDTH = 1100;          // framebuffer of the body pass, pixels
constexpr int BENCH_HEIGHT = 760;          // framebuffer of the body pass, pixels

// Settings for about `bodies` ordinary bodies at the render distance.
static void field_settings(int bodies, float render_dist) {
    settings = DEFAULT_SETTINGS;
    settings.render_dist = render_dist;
    settings.density = (int)std::lround(bodies * 140.0 / render_dist);
    if (settings.density < 1) settings.density = 1;
    if (settings.density > 7200) settings.density = 7200;
}

// Arguments: bodies, render distance, grid (1) or plain scan (0).
static void BM_FillPool(benchmark::State& state) {
    static bool built = false;
    if (!built) build_catalogue(), built = true;
    field_settings((int)state.range(0), (float)state.range(1));
    body_state.clearance_grid_enabled = state.range(2) != 0;
    for (auto _ : state) {
        reset_body_pool();
        srand(BENCH_SEED);
        sync_body_pool();
        benchmark::DoNotOptimize(body_state.pool[0].x);
    }
    state.counters["bodies"] = body_state.active;
    body_state.clearance_grid_enabled = true;
}
BENCHMARK(BM_FillPool)
    ->ArgNames({"bodies", "render_dist", "grid"})
    ->ArgsProduct({{50, 1000, 7200}, {1520}, {0, 1}})
    ->Args({7200, 140, 0})
    ->Args({7200, 140, 1})
    ->Unit(benchmark::kMillisecond);

// glfwGetProcAddress returns a plain function pointer; the lookup type hands back an address.
static void* glfw_lookup(const char* name) {
    return reinterpret_cast<void*>(glfwGetProcAddress(name));
}

// A hidden window whose context stays current for the whole program.
static bool open_context() {
    static GLFWwindow* window = nullptr;
    if (window) return true;
    if (!glfwInit()) return false;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    window = glfwCreateWindow(BENCH_WIDTH, BENCH_HEIGHT, "prismfall-field-bench", nullptr, nullptr);
    if (!window) return false;
    glfwMakeContextCurrent(window);
    build_catalogue();
    init_gl_resources_using(glfw_lookup);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    return true;
}

// Arguments: bodies, render distance, grid (1) or plain scan (0) for the recycled bodies. Glow
// off: one batch per drawn body. Full speed, so that bodies recycle every frame.
static void BM_BodyPass(benchmark::State& state) {
    if (!open_context()) {
        state.SkipWithError("no display for a GL context");
        return;
    }
    field_settings((int)state.range(0), (float)state.range(1));
    body_state.clearance_grid_enabled = state.range(2) != 0;
    settings.glow = 0.0f;
    settings.speed = 100.0f;
    reset_body_pool();
    srand(BENCH_SEED);
    set_frame_view(BENCH_WIDTH, BENCH_HEIGHT);
    update_frustum_planes();
    sync_body_pool();
    double time = 0.0;
    for (auto _ : state) {
        frame_state.drawn = frame_state.batches = frame_state.verts = 0;
        update_bodies(FRAME_STEP, time);
        time += FRAME_STEP;
        state.PauseTiming();
        glFinish(); // the rasteriser's share is not the body pass's CPU cost
        glClear(GL_COLOR_BUFFER_BIT);
        state.ResumeTiming();
    }
    state.counters["bodies"] = body_state.active;
    state.counters["drawn"] = frame_state.drawn;
    body_state.clearance_grid_enabled = true;
}
BENCHMARK(BM_BodyPass)
    ->ArgNames({"bodies", "render_dist", "grid"})
    ->ArgsProduct({{50, 1000, 7200}, {1520}, {0, 1}})
    ->Args({7200, 140, 0})
    ->Args({7200, 140, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
