// prismfall-bench: the real start-up and frame loop of the application in a window (under Xvfb
// on a machine without a display), vsync off, for a given number of frames and settings. Prints
// one "name value" pair per line: the catalogue build and the pool fill of the start-up, the mean
// frame and body-pass times, the process's CPU time per frame (all threads, which holds on a busy
// machine where wall time does not), and the mean bodies, drawn bodies, batches, vertices and
// listed lens bodies per frame.
//
// With --png FILE it draws one more frame after the timed ones and writes it as a PNG, read back
// once the frame is shown (never inside the timed loop). --clean leaves out the panel and the
// performance HUD, so the frame shows the field as the screensaver does.
//
// With --saver it runs the screensaver instead, full screen on the primary monitor and on every
// other one the display has (--size is not used): the frame then includes the other monitors'.
//
// With --fixed-step S every frame advances the clock by S seconds instead of the measured time,
// so a seeded run draws the same frames on any machine and at any load (the clock shapes aside,
// which show the wall clock); the timings are still measured.
//
// The settings reach the program the way a user's do: written to a settings file in a temporary
// home directory that the start-up then reads. Bloom and vsync are not saved, so they are set on
// the block directly.
#include <GLFW/glfw3.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/app_state.h"
#include "app/window.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "settings/settings.h"
#include "shapes/png_writer.h"
#include "bench/bench_platform.h"

#include "render/gl_api.h"
#include <vector>

using prismfall::app_state;
using prismfall::body_state;
using prismfall::frame_state;
using prismfall::settings;

namespace {

constexpr int DEFAULT_FRAMES = 300; // frames timed when --frames is not given

constexpr double LONGEST_FIXED_STEP = 3600.0; // largest --fixed-step, seconds

constexpr int PNG_ERROR_CAPACITY = 256; // bytes for the PNG writer's reason
constexpr int RGB_CHANNELS = 3;         // bytes per pixel read back and written
// A last key press long before the run, seconds of the GLFW clock: the panel stays faded out.
constexpr double LONG_AGO = -1e9;

struct BenchOptions {
    Settings block;       // the values written to the settings file
    int frames;           // frames run and averaged
    int width;            // window width, screen coordinates
    int height;           // window height, screen coordinates
    long seed;            // random seed
    double fixed_step;    // seconds per frame, or 0 for the measured time
    const char* png_path; // the picture of one more frame, or null; points into argv
    bool clean;           // no panel and no HUD: the field alone
    bool saver;           // the screensaver: full screen on every monitor, no panel
};

const char* const USAGE =
    "usage: prismfall-bench [--density N] [--render-dist R] [--speed S] [--size-min A]\n"
    "                       [--size-max B] [--glow G] [--bloom 0|1] [--lenses M,G,R]\n"
    "                       [--tumble T] [--hue H] [--hue-cycle C] [--multicolor 0|1]\n"
    "                       [--flicker F] [--frames N] [--size WxH] [--seed S]\n"
    "                       [--fixed-step S] [--png FILE] [--clean] [--saver]\n";

bool parse_float(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0';
}

bool parse_int(const char* text, long low, long high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = (int)value;
    return true;
}

// A fixed frame step: positive and finite, at most an hour, seconds.
bool parse_step(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out > 0.0 && out <= LONGEST_FIXED_STEP;
}

bool parse_lenses(const char* text, Settings& block) {
    int m = 0, g = 0, r = 0;
    char tail = 0;
    if (std::sscanf(text, "%d,%d,%d%c", &m, &g, &r, &tail) != 3) return false;
    block.mag_count = m, block.glass_count = g, block.mirror_count = r;
    return true;
}

bool parse_size(const char* text, int& width, int& height) {
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &width, &height, &tail) != 2) return false;
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

// One option and its value; false on an unknown option or a value that does not parse.
bool apply_option(BenchOptions& o, const char* name, const char* value) {
    const std::string n = name;
    Settings& s = o.block;
    int seed = 0;
    if (n == "--density") return parse_int(value, 1, 7200, s.density);
    if (n == "--render-dist") return parse_float(value, s.render_dist);
    if (n == "--speed") return parse_float(value, s.speed);
    if (n == "--size-min") return parse_float(value, s.size_min);
    if (n == "--size-max") return parse_float(value, s.size_max);
    if (n == "--glow") return parse_float(value, s.glow);
    if (n == "--tumble") return parse_float(value, s.tumble);
    if (n == "--hue") return parse_float(value, s.hue);
    if (n == "--hue-cycle") return parse_float(value, s.hue_cycle);
    if (n == "--multicolor") return parse_int(value, 0, 1, s.multicolor);
    if (n == "--flicker") return parse_float(value, s.flicker);
    if (n == "--bloom") return parse_int(value, 0, 1, s.bloom);
    if (n == "--lenses") return parse_lenses(value, s);
    if (n == "--frames") return parse_int(value, 1, 10000000, o.frames);
    if (n == "--size") return parse_size(value, o.width, o.height);
    if (n == "--fixed-step") return parse_step(value, o.fixed_step);
    if (n == "--png") {
        o.png_path = value;
        return *value != '\0';
    }
    if (n == "--seed" && parse_int(value, 0, 2147483647, seed)) {
        o.seed = seed;
        return true;
    }
    return false;
}

bool parse_options(int argc, char** argv, BenchOptions& o) {
    o.block = DEFAULT_SETTINGS;
    o.frames = DEFAULT_FRAMES;
    o.width = APP_WINDOW_WIDTH, o.height = APP_WINDOW_HEIGHT;
    o.seed = 1;
    o.fixed_step = 0.0;
    o.png_path = nullptr;
    o.clean = false;
    o.saver = false;
    for (int i = 1; i < argc; i += 2) {
        const bool clean = std::strcmp(argv[i], "--clean") == 0;
        const bool saver = std::strcmp(argv[i], "--saver") == 0;
        if (clean || saver) {
            o.clean = o.clean || clean;
            o.saver = o.saver || saver;
            i -= 1; // a flag: no value follows
            continue;
        }
        if (i + 1 >= argc || !apply_option(o, argv[i], argv[i + 1])) return false;
    }
    apply_settings_limits(o.block);
    return true;
}

// A temporary home directory holding the bench's settings file; removed with it.
struct BenchHome {
    std::string path;
    std::string file;
    bool make(const Settings& block) {
        path = bench_platform::make_private_folder("prismfall-bench-");
        if (path.empty()) return false;
        file = path + "/.prismfall";
        const Settings kept = settings;
        settings = block;
        const bool saved = save_settings_to(file.c_str());
        settings = kept;
        return saved && bench_platform::set_environment("HOME", path.c_str());
    }
    ~BenchHome() {
        if (path.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The start-up prints the application's banner; the bench's own output stays clean.
int start_up_quietly() {
    bench_platform::SilencedStdout quiet;
    return start_up();
}

struct FrameTotals {
    double frame_ms, body_pass_ms;
    double cpu_ms; // process CPU time over the timed frames
    double bodies, drawn, batches, verts;
    double lenses; // lens bodies listed for the lens passes
};

FrameTotals run_frames(int frames) {
    FrameTotals totals = {};
    const double cpu_start = bench_platform::process_cpu_ms();
    for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        if (!run_frame()) break;
        totals.frame_ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        totals.body_pass_ms += app_state.run_figures.body_pass_ms;
        totals.bodies += body_state.active;
        totals.drawn += frame_state.drawn;
        totals.batches += frame_state.batches;
        totals.verts += frame_state.verts;
        totals.lenses += body_state.magnifiers.count + body_state.glass_balls.count +
                         body_state.mirror_balls.count;
    }
    totals.cpu_ms = bench_platform::process_cpu_ms() - cpu_start;
    return totals;
}

// Draws one more frame and writes it, as shown, to path. Returns false with the reason on
// standard error.
bool save_frame_picture(const char* path) {
    if (!run_frame()) {
        std::fputs("prismfall-bench: the window closed before the picture was drawn\n", stderr);
        return false;
    }
    const int width = frame_state.width;
    const int height = frame_state.height;
    std::vector<uint8_t> pixels((size_t)width * height * RGB_CHANNELS);
    // The frame has been swapped to the front. The software renderer swaps by copying, so the
    // back buffer still holds it; a GLX window's front buffer reads back as black there.
    glFinish();
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glPopClientAttrib();

    char error[PNG_ERROR_CAPACITY];
    PngWriter png;
    if (!begin_png(png, path, width, height, error, sizeof error)) {
        std::fprintf(stderr, "prismfall-bench: %s\n", error);
        return false;
    }
    // GL reads the bottom row first; the picture starts at the top.
    const size_t stride = (size_t)width * RGB_CHANNELS;
    for (int y = height - 1; y >= 0; --y) {
        if (write_png_rows(png, pixels.data() + (size_t)y * stride, 1)) continue;
        abandon_png(png, path);
        std::fprintf(stderr, "prismfall-bench: cannot write '%s'\n", path);
        return false;
    }
    if (finish_png(png)) return true;
    std::remove(path);
    std::fprintf(stderr, "prismfall-bench: cannot finish writing '%s'\n", path);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    if (!parse_options(argc, argv, options)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    BenchHome home;
    if (!home.make(options.block)) {
        std::fputs("prismfall-bench: cannot write a settings file in the temporary folder\n",
                   stderr);
        return 1;
    }
    app_state.screensaver_mode = options.saver ? 1 : 0;
    app_state.forced_seed = options.seed;
    app_state.fixed_frame_step = options.fixed_step;
    settings.bloom = options.block.bloom;
    settings.vsync = 0;
    if (options.clean) settings.perf_hud = 0;
    if (start_up_quietly() != 0) return 1;
    if (!options.saver) glfwSetWindowSize(app_state.main_window, options.width, options.height);
    glfwPollEvents();
    // The panel fades out some seconds after the last key press; one dated long before the run
    // keeps it hidden from the first frame.
    if (options.clean) app_state.last_input_time = LONG_AGO;

    const FrameTotals t = run_frames(options.frames);
    if (options.png_path && !save_frame_picture(options.png_path)) {
        shut_down();
        return 1;
    }
    const double n = options.frames;
    std::printf("catalogue_build_ms %.3f\n", app_state.run_figures.catalogue_ms);
    std::printf("pool_fill_ms %.3f\n", app_state.run_figures.pool_fill_ms);
    std::printf("mean_frame_ms %.3f\n", t.frame_ms / n);
    std::printf("mean_body_pass_ms %.3f\n", t.body_pass_ms / n);
    std::printf("cpu_ms_per_frame %.3f\n", t.cpu_ms / n);
    std::printf("bodies %.0f\n", t.bodies / n);
    std::printf("drawn %.1f\n", t.drawn / n);
    std::printf("batches %.1f\n", t.batches / n);
    std::printf("verts_per_frame %.0f\n", t.verts / n);
    std::printf("lenses %.1f\n", t.lenses / n);
    return shut_down();
}
