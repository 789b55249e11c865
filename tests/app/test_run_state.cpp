// The one reset: after a run has changed every kind of run state, reset_run_state puts each piece
// back to its value at process start, so the next start-up in the same process begins as the
// first did.
#include "app/app.h"
#include "app/app_state.h"
#include "app/saver_options.h"
#include "app/screensaver.h"
#include "app/window.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/gl_resources.h"
#include "settings/settings.h"

#include <cstring>
#include <gtest/gtest.h>

using prismfall::app_state;
using prismfall::body_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;

namespace {

// Serves as a non-null address for pointer_moved_by_layout; the test compares that pointer with
// nullptr and never calls the function itself.
bool layout_moved() {
    return true;
}

// Stands in for a window that reset_run_state must forget; never handed to GLFW.
int window_stand_in = 0;
// At namespace scope because app_state.window_icon keeps a pointer to these bytes after
// dirty_every_room has returned.
const unsigned char ICON_PIXELS[4] = {255, 0, 0, 255};

// Every piece of state a run, a test or the screensaver's main may leave changed.
void dirty_every_room() {
    // A value set here must differ from the one at process start, or its check after the reset
    // would pass without proving anything: speed goes to -70 where the default is 35. A new piece
    // of run state needs a line here and a check in the test below.
    settings.speed = -70.0f, settings.glow = 3.0f, settings.mirror_count = 9;
    const char* const args[] = {"prismfall-saver", "-speed", "60", "-fps"};
    // The 4 counts the program name too. The number option and the switch leave separate traces: a
    // row in given, and the answer of saver_options_show_fps.
    app_state.saver_options = read_saver_options(4, args);
    app_state.hack_target = {HackTargetKind::root, 0, {}};
    app_state.screensaver_mode = 1;
    app_state.forced_seed = 42;
    app_state.fixed_frame_step = 0.02;
    app_state.quit_requested = 1;
    app_state.frame_clock = {4.0, 3, 0.1, 30.0f, 33.3f};
    app_state.last_input_time = 7.0;
    app_state.frames_run = 5, app_state.gl_error_count = 2;
    app_state.run_figures = {1.0, 2.0, 3.0};
    app_state.cursor_reference = {1, 10.0, 20.0};
    app_state.pointer_moved_by_layout = layout_moved;
    app_state.main_window = reinterpret_cast<GLFWwindow*>(&window_stand_in);
    app_state.window_icon.count = 1, app_state.window_icon.images[0] = {1, ICON_PIXELS};
    render_state.camera = {3.0f, -4.0f, 10.0f, 20.0f};
    frame_state.now = 12.5, frame_state.dt = 0.02f;
    frame_state.drawn = 7, frame_state.width = 640, frame_state.height = 480;
    body_state.active = 3;
    // This flag starts out true, so false is its changed state.
    body_state.clearance_grid_enabled = false;
    body_state.magnifiers.count = 2, body_state.glass_balls.count = 1,
    body_state.mirror_balls.count = 4;
    body_state.frustum_planes[0][3] = 5.0;
    render_state.buffers_available = 1;
}

} // namespace

// The state is global to the process, so the reset also keeps these values from reaching later
// tests in the same run. The checks are EXPECT, so one leftover does not hide the next.
TEST(RunState, OneResetPutsEveryRoomBackToItsStart) {
    dirty_every_room();
    reset_run_state();

    // Comparing bytes covers the whole block, so a setting added later is checked without a new
    // line here.
    EXPECT_EQ(std::memcmp(&settings, &DEFAULT_SETTINGS, sizeof settings), 0) << "settings";
    EXPECT_FALSE(saver_options_show_fps(app_state.saver_options));
    for (int row = 0; row < SAVER_OPTION_COUNT; ++row)
        EXPECT_EQ(app_state.saver_options.given[row], 0) << "saver option row " << row;
    EXPECT_EQ(app_state.hack_target.kind, HackTargetKind::none);
    EXPECT_EQ(app_state.screensaver_mode, 0);
    EXPECT_EQ(app_state.forced_seed, NO_FORCED_SEED);
    EXPECT_EQ(app_state.fixed_frame_step, 0.0);
    EXPECT_EQ(app_state.quit_requested, 0);
    EXPECT_EQ(app_state.frame_clock.previous_time, 0.0);
    EXPECT_EQ(app_state.frame_clock.frame_counter, 0);
    EXPECT_EQ(app_state.frame_clock.fps, 0.0f);
    EXPECT_EQ(app_state.last_input_time, 0.0);
    // Changed to 5 and 2, so forgetting one of them would leave a sum of 5 or 2.
    EXPECT_EQ(app_state.frames_run + app_state.gl_error_count, 0u);
    EXPECT_EQ(app_state.run_figures.body_pass_ms, 0.0);
    EXPECT_EQ(app_state.cursor_reference.taken, 0);
    EXPECT_EQ(app_state.pointer_moved_by_layout, nullptr);
    EXPECT_EQ(app_state.window_icon.count, 0);
    EXPECT_EQ(render_state.camera.cam_x, 0.0f);
    EXPECT_EQ(render_state.camera.cam_pitch, 0.0f);
    EXPECT_EQ(frame_state.now, 0.0);
    EXPECT_EQ(frame_state.dt, 0.0f);
    EXPECT_EQ(frame_state.drawn, 0u);
    EXPECT_EQ(frame_state.width, 0);
    // Height starts at 1 although width starts at 0; simply zeroing frame_state would fail here.
    EXPECT_EQ(frame_state.height, 1);
    EXPECT_EQ(body_state.active, 0);
    EXPECT_TRUE(body_state.clearance_grid_enabled);
    // The counts were 2, 1 and 4, all positive, so no leftover can cancel another in the sum.
    EXPECT_EQ(body_state.magnifiers.count + body_state.glass_balls.count +
                  body_state.mirror_balls.count,
              0);
    EXPECT_EQ(body_state.frustum_planes[0][3], 0.0);
    EXPECT_EQ(render_state.buffers_available, 0);
    EXPECT_EQ(app_state.main_window, nullptr);
}
