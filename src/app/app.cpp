// Start-up, the frame loop and shutdown, shared by the application and the screensaver.
//
// One frame: close test, timing and the quarter-second average, viewport (height at least 1),
// dt capped at 50 ms, the held camera keys (application), projection (60 degrees, near 0.5, far
// render distance + 80), camera transform, frustum planes, clear, hue cycling, the body pass with
// its glow and lenses, the on-screen display and HUD (application), swap, poll and the saver's
// -delay sleep. The mode flag only switches the banner, the input callbacks, the camera keys, the
// overlays, the full-screen start, the delay and the save at exit.
#include "app/app.h"

#include "app/app_state.h"
#include "app/controls.h"
#include "app/osd.h"
#include "app/other_monitors.h"
#include "app/saver_options.h"
#include "app/screensaver.h"
#include "app/window.h"
#include "base/print.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/body_pass.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "shapes/mesh.h"

#include <GLFW/glfw3.h>
#include "render/gl_api.h"
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

using prismfall::app_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

namespace prismfall {

AppState app_state = {};

} // namespace prismfall

namespace {

// One cell of a key-list line: a control's keys and what they do, each padded to its width (a
// width of 0 pads nothing, as in a line's last cell).
struct BannerCell {
    KeyControl control; // whose labels; KeyControl::count leaves the cell blank
    int key_width;      // columns of the keys' label
    int text_width;     // columns of the text
};

// One line of the key list: a text of its own, or up to three cells after the indent, then a
// note (formatted with the lens counts' limits).
struct BannerLine {
    const char* text = nullptr;
    BannerCell cells[3] = {};
    const char* note = nullptr;
};

constexpr int BANNER_LINE_CAPACITY = 128; // bytes of one key-list line, terminator included
constexpr const char* BANNER_INDENT = "  ";
constexpr int LEFT_KEYS = 16;  // columns of the left keys
constexpr int LEFT_TEXT = 21;  // columns of the left text
constexpr int RIGHT_KEYS = 18; // columns of the right keys
constexpr BannerCell BLANK_LEFT = {KeyControl::count, LEFT_KEYS, LEFT_TEXT};

constexpr BannerCell left(KeyControl control) {
    return {control, LEFT_KEYS, LEFT_TEXT};
}
constexpr BannerCell last(KeyControl control, int key_width) {
    return {control, key_width, 0};
}

using K = KeyControl;

// The key list printed at application start-up, one row per line.
constexpr BannerLine KEY_BANNER[] = {
    {.text = ""},
    {.text = "PRISMFALL \u2014 vector solids & asteroids tumbling through space"},
    {.text = "------------------------------------------------------------"},
    {.cells = {left(K::move_camera), last(K::turn_camera, RIGHT_KEYS)}},
    {.cells = {last(K::speed, LEFT_KEYS)}},
    {.cells = {BLANK_LEFT, last(K::tumble, RIGHT_KEYS)}},
    {.cells = {left(K::tumble_var), last(K::render_dist, RIGHT_KEYS)}},
    {.cells = {left(K::size_min), last(K::size_max, RIGHT_KEYS)}},
    {.cells = {left(K::hue), last(K::hue_cycle, RIGHT_KEYS)}},
    {.cells = {left(K::glow), last(K::flicker, RIGHT_KEYS)}},
    {.cells = {left(K::mag_count), last(K::glass_count, RIGHT_KEYS)}},
    {.cells = {left(K::mirror_count)}, .note = "(each %d..%d, extra of the density)"},
    {.cells = {left(K::density), {K::multicolor, 3, 8}, last(K::cycle_shapes, 3)}},
    {.cells = {left(K::fullscreen), {K::pause, 6, 8}, last(K::quit, 4)}},
    {.cells = {left(K::perf_hud), last(K::vsync, 6)}},
    {.cells = {last(K::bloom, LEFT_KEYS)}},
    {.text = ""},
    {.text = "  (all settings are also shown in the on-screen display)"},
    {.text = ""},
};

// Appends what format gives at the end of the line, cut where the buffer ends.
template <typename... Values>
void append(char (&line)[BANNER_LINE_CAPACITY], int& used, const char* format, Values... values) {
    if (used >= BANNER_LINE_CAPACITY) return;
    const int length = format_text(line + used, sizeof line - used, format, values...);
    if (length > 0) used += length;
}

void format_banner_line(const BannerLine& banner, char (&line)[BANNER_LINE_CAPACITY]) {
    int used = 0;
    line[0] = '\0';
    if (banner.text) {
        append(line, used, "%s", banner.text);
        return;
    }
    append(line, used, "%s", BANNER_INDENT);
    for (const BannerCell& cell : banner.cells) {
        if (cell.key_width == 0) break;
        const bool blank = cell.control == KeyControl::count;
        const char* keys = blank ? "" : key_labels(cell.control).banner_keys;
        const char* text = blank ? "" : key_labels(cell.control).banner_text;
        append(line, used, "%-*s%-*s", cell.key_width, keys, cell.text_width, text);
    }
    if (banner.note) append(line, used, banner.note, LENS_COUNT_MIN, LENS_COUNT_MAX);
}

} // namespace

#ifndef NDEBUG
static double last_heartbeat = 0.0; // time of the last heartbeat line, seconds
#endif

void reset_run_state() {
    settings = DEFAULT_SETTINGS;
    // The whole record, the icon and the layout hook included, so that no field is missed.
    app_state = {};
    render_state.camera = {};
    frame_state.now = 0.0;
    frame_state.dt = 0.0f;
    frame_state.max_line_width = DEFAULT_MAX_LINE_WIDTH;
    frame_state.drawn = frame_state.batches = frame_state.verts = 0;
    frame_state.width = 0;
    frame_state.height = 1;
    reset_bodies();
    reset_gl_resources();
    reset_other_monitors();
#ifndef NDEBUG
    last_heartbeat = 0.0;
#endif
}

// Milliseconds since an earlier reading of the steady clock.
static double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

static void print_key_banner() {
    char line[BANNER_LINE_CAPACITY];
    for (const BannerLine& banner : KEY_BANNER) {
        format_banner_line(banner, line);
        print_out("%s\n", line);
    }
    fflush(stdout);
}

// The clock at start-up: the window's, or zero when every frame takes the fixed step, so a fixed
// run starts at the same time whatever the window's clock says.
static double frame_start_time() {
    return app_state.fixed_frame_step > 0.0 ? 0.0 : window_time();
}

unsigned start_seed(long long calendar_seconds, long long clock_nanoseconds) {
    // The bits of the fine clock spread over the whole seed (a splitmix step), so seeds a
    // nanosecond apart differ in many bits.
    uint64_t z = (uint64_t)clock_nanoseconds + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return (unsigned)((uint64_t)calendar_seconds ^ z ^ (z >> 32));
}

unsigned clock_seed() {
    const auto since_epoch = std::chrono::high_resolution_clock::now().time_since_epoch();
    return start_seed(
        (long long)time(nullptr),
        (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
}

int start_up() {
    srand(app_state.forced_seed >= 0 ? (unsigned)app_state.forced_seed : clock_seed());
    const auto build_start = std::chrono::steady_clock::now();
    build_catalogue();
    app_state.run_figures.catalogue_ms = milliseconds_since(build_start);
    load_settings();
    if (app_state.screensaver_mode) apply_saver_options(settings, app_state.saver_options);
    if (!app_state.screensaver_mode)
        print_out("Prismfall: %d shape types loaded.\n", shape_state.catalogue.shape_count);

    if (!open_window(app_state.screensaver_mode)) return 1;
    window_swap_interval(settings.vsync);

    // A foreign window belongs to the daemon that ends the run; no input is read from it. The
    // layer-shell window (no GLFW window) reads its own.
    if (!window_is_foreign() && app_state.main_window) {
        if (app_state.screensaver_mode)
            install_screensaver_input(app_state.main_window);
        else
            glfwSetKeyCallback(app_state.main_window, key_callback);
    }

    frame_state.max_line_width = query_max_line_width();
    init_gl_resources_using(window_proc_lookup());
    if (!app_state.screensaver_mode && settings.fullscreen) {
        settings.fullscreen = 0;
        toggle_fullscreen(app_state.main_window);
    }
    if (settings.density < DENSITY_MIN) settings.density = DENSITY_MIN;
    if (settings.density > DENSITY_MAX) settings.density = DENSITY_MAX;
    const auto fill_start = std::chrono::steady_clock::now();
    sync_body_pool();
    app_state.run_figures.pool_fill_ms = milliseconds_since(fill_start);
    if (!app_state.screensaver_mode) print_key_banner();

    set_fixed_gl_state();
    app_state.last_input_time = frame_start_time();
    app_state.frame_clock.previous_time = frame_start_time();
    return 0;
}

void advance_frame_clock(FrameClock& clock, float raw_step) {
    clock.frame_counter += 1;
    clock.accumulator += raw_step;
    if (clock.accumulator < FPS_WINDOW) return;
    clock.fps = (float)(clock.frame_counter / clock.accumulator);
    clock.frame_ms = (float)(clock.accumulator * 1000.0 / clock.frame_counter);
    clock.frame_counter = 0;
    clock.accumulator = 0.0;
}

float cycle_hue(float hue, float hue_cycle, float step) {
    if (!(hue_cycle > HUE_CYCLE_MIN)) return hue;
    return wrap_hue(hue + hue_cycle / 100.0f * HUE_CYCLE_DEGREES * step);
}

#ifndef NDEBUG
// Debug builds: the frame's GL errors are drained and counted, and every heartbeat period a
// line tells a soak run that the loop still advances and how many errors it has seen.
// A context lost mid-run can report errors without end; a frame drains at most this many.
inline constexpr int GL_ERRORS_PER_FRAME_LIMIT = 64;

static void report_heartbeat() {
    print_to(stderr, "prismfall: %llu frames, %llu GL errors\n",
             (unsigned long long)app_state.frames_run,
             (unsigned long long)app_state.gl_error_count);
    fflush(stderr);
}

static void check_frame_gl_errors() {
    for (int i = 0; i < GL_ERRORS_PER_FRAME_LIMIT && glGetError() != GL_NO_ERROR; i++)
        app_state.gl_error_count += 1;
    // A clock behind the last line belongs to a later run in the same process.
    if (frame_state.now >= last_heartbeat &&
        frame_state.now - last_heartbeat < DEBUG_HEARTBEAT_PERIOD)
        return;
    last_heartbeat = frame_state.now;
    report_heartbeat();
}
#endif

// The on-screen display and the HUD of the application, the HUD alone of a saver given -fps.
static void draw_overlays() {
    if (!app_state.screensaver_mode) {
        draw_osd(frame_state.now, frame_state.width, frame_state.height, window_content_scale());
        draw_perf_hud(frame_state.width, frame_state.height, window_content_scale());
    } else if (saver_options_show_fps(app_state.saver_options)) {
        draw_perf_hud(frame_state.width, frame_state.height, window_content_scale());
    }
}

// XScreenSaver's frame-rate control (-delay): a sleep after each frame, so that a machine
// without a GPU need not draw flat out. The frame step measures it like any other time.
static void pause_after_frame() {
    if (!app_state.screensaver_mode || app_state.saver_options.frame_delay_us <= 0) return;
    std::this_thread::sleep_for(std::chrono::microseconds(app_state.saver_options.frame_delay_us));
}

bool run_frame() {
    if (window_should_close()) {
        if (!app_state.screensaver_mode) save_settings();
        return false;
    }
    if (app_state.screensaver_mode && app_state.quit_requested) return false;

    frame_state.now = app_state.fixed_frame_step > 0.0
                          ? app_state.frame_clock.previous_time + app_state.fixed_frame_step
                          : window_time();
    const float raw_step = (float)(frame_state.now - app_state.frame_clock.previous_time);
    advance_frame_clock(app_state.frame_clock, raw_step);
    frame_state.drawn = frame_state.batches = frame_state.verts = 0;
    frame_state.dt = raw_step < MAX_FRAME_STEP ? raw_step : MAX_FRAME_STEP;

    int width = 0;
    int height = 0;
    window_framebuffer_size(width, height);
    if (!app_state.screensaver_mode) apply_held_keys(frame_state.dt, frame_state.now);
    set_frame_view(width, height);
    frame_state.width = width;
    frame_state.height = height < 1 ? 1 : height;
    update_frustum_planes();
    glClearColor(CLEAR_COLOUR[0], CLEAR_COLOUR[1], CLEAR_COLOUR[2], CLEAR_COLOUR[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    settings.hue = cycle_hue(settings.hue, settings.hue_cycle, frame_state.dt);

    const auto pass_start = std::chrono::steady_clock::now();
    update_bodies(frame_state.dt, frame_state.now);
    app_state.run_figures.body_pass_ms = milliseconds_since(pass_start);
    draw_overlays();

#ifndef NDEBUG
    check_frame_gl_errors();
#endif
    window_swap();
    if (app_state.screensaver_mode && !window_is_foreign()) draw_other_monitors();
    window_poll();
    pause_after_frame();
    app_state.frames_run += 1;
    app_state.frame_clock.previous_time = frame_state.now;
    return true;
}

int shut_down() {
#ifndef NDEBUG
    report_heartbeat();
#endif
    return close_window();
}

int run_program() {
    const int status = start_up();
    if (status != 0) return status;
    while (run_frame()) {}
    return shut_down();
}
