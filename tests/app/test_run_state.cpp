// The one reset: after a run has changed every kind of run state, reset_run_state puts each piece
// back to its value at process start, so the next start-up in the same process begins as the
// first did.
#include "app/app.h"
#include "app/saver_options.h"
#include "app/screensaver.h"
#include "app/window.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/gl_resources.h"
#include "settings/settings.h"

#include <cstring>
#include <gtest/gtest.h>

using prismfall::render_state;

using prismfall::settings;

using prismfall::body_state;

using prismfall::frame_state;

namespace {

// Every piece of state a run, a test or the screensaver's main may leave changed.
void dirty_every_room() {
    settings.speed = -70.0f, settings.glow = 3.0f, settings.mirror_count = 9;
    const char* const args[] = {"prismfall-saver", "-speed", "60", "-fps"};
    saver_options = read_saver_options(4, args);
    hack_target = {HackTargetKind::root, 0, {}};
    screensaver_mode = 1;
    forced_seed = 42;
    fixed_frame_step = 0.02;
    quit_requested = 1;
    render_state.camera = {3.0f, -4.0f, 10.0f, 20.0f};
    frame_state.now = 12.5, frame_state.dt = 0.02f;
    frame_state.drawn = 7, frame_state.width = 640, frame_state.height = 480;
    body_state.active = 3;
    body_state.clearance_grid_enabled = false;
    body_state.magnifiers.count = 2, body_state.glass_balls.count = 1,
    body_state.mirror_balls.count = 4;
    body_state.frustum_planes[0][3] = 5.0;
    render_state.buffers_available = 1;
}

} // namespace

TEST(RunState, OneResetPutsEveryRoomBackToItsStart) {
    dirty_every_room();
    reset_run_state();

    EXPECT_EQ(std::memcmp(&settings, &DEFAULT_SETTINGS, sizeof settings), 0) << "settings";
    EXPECT_FALSE(saver_options_show_fps(saver_options));
    for (int row = 0; row < SAVER_OPTION_COUNT; ++row)
        EXPECT_EQ(saver_options.given[row], 0) << "saver option row " << row;
    EXPECT_EQ(hack_target.kind, HackTargetKind::none);
    EXPECT_EQ(screensaver_mode, 0);
    EXPECT_EQ(forced_seed, NO_FORCED_SEED);
    EXPECT_EQ(fixed_frame_step, 0.0);
    EXPECT_EQ(quit_requested, 0);
    EXPECT_EQ(render_state.camera.cam_x, 0.0f);
    EXPECT_EQ(render_state.camera.cam_pitch, 0.0f);
    EXPECT_EQ(frame_state.now, 0.0);
    EXPECT_EQ(frame_state.dt, 0.0f);
    EXPECT_EQ(frame_state.drawn, 0u);
    EXPECT_EQ(frame_state.width, 0);
    EXPECT_EQ(frame_state.height, 1);
    EXPECT_EQ(body_state.active, 0);
    EXPECT_TRUE(body_state.clearance_grid_enabled);
    EXPECT_EQ(body_state.magnifiers.count + body_state.glass_balls.count +
                  body_state.mirror_balls.count,
              0);
    EXPECT_EQ(body_state.frustum_planes[0][3], 0.0);
    EXPECT_EQ(render_state.buffers_available, 0);
    EXPECT_EQ(main_window, nullptr);
}
