// Start-up, frames and shutdown on a real window and GL context (Mesa under Xvfb): the clear
// colour, viewport and projection, the frame clock under stalls, hue cycling, and what each mode
// does with the settings file at the end.
#include "app/app.h"
#include "app/app_state.h"
#include "app/screensaver.h"
#include "app/window.h"
#include "app/controls.h"
#include "app/saver_options.h"
#include "render/gl_api.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "support/display.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using prismfall::app_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;

namespace {

// The 1 / tan(half the field of view) of a 60-degree perspective.
const double FOCAL = 1.0 / std::tan(30.0 * std::numbers::pi / 180.0);

struct Matrix {
    GLdouble m[16];
};

Matrix gl_matrix(GLenum which) {
    Matrix matrix = {};
    glGetDoublev(which, matrix.m);
    return matrix;
}

} // namespace

class FrameLoop : public RunStateTest {
  protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        RunStateTest::SetUp();
    }
    // Runs one frame whose raw step is `step` seconds (plus the little real time a frame takes).
    bool frame_after(double step) {
        glfwSetTime(app_state.frame_clock.previous_time + step);
        return run_frame();
    }
    std::string settings_file() const { return home.file(".prismfall"); }
};

TEST_F(FrameLoop, ClearsToTheNearBlackBlue) {
    write_file(settings_file(), "glow=0\n"); // the bloom would brighten the whole frame
    ASSERT_EQ(start_up(), 0);
    ASSERT_TRUE(run_frame());
    // Mesa's software swap copies the back buffer to the window, so it still holds the frame.
    // The random field may cross any one pixel, and a mirror ball among its shapes darkens what
    // it covers; the 50 bodies leave most of the frame bare, so the commonest colour over the
    // frame is the clear colour.
    std::vector<unsigned char> frame(1100 * 760 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1100, 760, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    std::map<uint32_t, int> counts;
    for (size_t i = 0; i < frame.size(); i += 3)
        ++counts[(uint32_t)frame[i] << 16 | (uint32_t)frame[i + 1] << 8 | frame[i + 2]];
    const auto commonest =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const uint32_t rgb = commonest->first;
    const unsigned char pixel[3] = {(unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8),
                                    (unsigned char)rgb};
    EXPECT_NEAR(pixel[0], 0.006 * 255, 1.0);
    EXPECT_NEAR(pixel[1], 0.01 * 255, 1.0);
    EXPECT_NEAR(pixel[2], 0.035 * 255, 1.0);
}

namespace {

// The back buffer of the application window; Mesa's software swap leaves the frame in it.
std::vector<unsigned char> read_frame() {
    std::vector<unsigned char> frame((size_t)APP_WINDOW_WIDTH * APP_WINDOW_HEIGHT * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, APP_WINDOW_WIDTH, APP_WINDOW_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    return frame;
}

} // namespace

TEST_F(FrameLoop, TheBloomDitherIsSpreadOverSinglePixels) {
    // A seeded default frame, bloom on, drawn twice with the field held still: as it is, and with
    // the composite's dither left out (no second texture unit). Where the two differ is what the
    // dither did: it tips about half the pixels of every smooth stretch to the next step, and an
    // ordered dither spreads those over single pixels, so that no block of 2 x 2 pixels or more
    // of it repeats 4 or 8 pixels across or up, as the blocks of an order that fills one quadrant
    // of the pattern before the next would.
    app_state.forced_seed = 1;
    app_state.fixed_frame_step = 0.02;
    ASSERT_EQ(start_up(), 0);
    settings.perf_hud = 0;
    app_state.last_input_time = -1e9; // the panel stays hidden
    for (int f = 0; f < 30; ++f)
        ASSERT_TRUE(run_frame()); // the bodies fade in
    settings.paused = 1;
    const FrameClock clock = app_state.frame_clock;
    srand(7); // the same flicker in both
    ASSERT_TRUE(run_frame());
    const std::vector<unsigned char> dithered = read_frame();
    app_state.frame_clock = clock;
    srand(7);
    render_state.gl.active_texture = nullptr;
    ASSERT_TRUE(run_frame());
    const std::vector<unsigned char> plain = read_frame();
    ASSERT_NE(render_state.bloom_chain.dither_texture, 0u) << "a 16-bit chain with its dither";

    // What the dither changed at each pixel, one code for the three channels' differences.
    const int width = APP_WINDOW_WIDTH, height = APP_WINDOW_HEIGHT;
    std::vector<int> change((size_t)width * height);
    int changed = 0;
    for (size_t i = 0; i < change.size(); ++i) {
        int code = 0;
        for (int k = 0; k < 3; ++k)
            code = code * 16 + (dithered[3 * i + k] - plain[3 * i + k] + 8);
        change[i] = code == 0x888 ? 0 : code;
        changed += change[i] != 0;
    }
    EXPECT_GT(changed, width * height / 4) << "the dither tips pixels";
    // Whether the 2 x 2 pixels at (x, y) all took the same change.
    auto block = [&](int x, int y) {
        const int c = change[(size_t)y * width + x];
        return c != 0 && change[(size_t)y * width + x + 1] == c &&
                       change[(size_t)(y + 1) * width + x] == c &&
                       change[(size_t)(y + 1) * width + x + 1] == c
                   ? c
                   : 0;
    };
    int repeats = 0, first_x = -1, first_y = -1;
    for (int y = 0; y + 1 < height; ++y)
        for (int x = 0; x + 1 < width; ++x) {
            const int c = block(x, y);
            if (c == 0) continue;
            for (int period : {4, 8}) {
                const bool across = x + period + 1 < width && block(x + period, y) == c;
                const bool up = y + period + 1 < height && block(x, y + period) == c;
                if (!across && !up) continue;
                if (repeats++ == 0) first_x = x, first_y = y;
            }
        }
    EXPECT_EQ(repeats, 0) << "of " << changed << " pixels changed; the first block at " << first_x
                          << ", " << first_y;
}

TEST_F(FrameLoop, StartUpSetsTheFixedState) {
    ASSERT_EQ(start_up(), 0);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_TRUE(glIsEnabled(GL_MULTISAMPLE));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    GLint source = 0, destination = 0, hint = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
    EXPECT_EQ(hint, GL_NICEST);
    EXPECT_GT(frame_state.max_line_width, 1.0f);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    EXPECT_EQ(samples, 4);
}

TEST_F(FrameLoop, ViewportProjectionAndCamera) {
    ASSERT_EQ(start_up(), 0);
    settings.render_dist = 300.0f;
    render_state.camera = {10.0f, -4.0f, 0.0f, 0.0f};
    ASSERT_TRUE(run_frame());

    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], APP_WINDOW_WIDTH);
    EXPECT_EQ(viewport[3], APP_WINDOW_HEIGHT);

    const Matrix projection = gl_matrix(GL_PROJECTION_MATRIX);
    const double aspect = (double)APP_WINDOW_WIDTH / APP_WINDOW_HEIGHT;
    const double near_plane = 0.5, far_plane = 380.0;
    EXPECT_NEAR(projection.m[0], FOCAL / aspect, 1e-5);
    EXPECT_NEAR(projection.m[5], FOCAL, 1e-5);
    EXPECT_NEAR(projection.m[10], (far_plane + near_plane) / (near_plane - far_plane), 1e-5);

    const Matrix view = gl_matrix(GL_MODELVIEW_MATRIX);
    EXPECT_NEAR(view.m[12], -10.0, 1e-5);
    EXPECT_NEAR(view.m[13], 4.0, 1e-5);
}

// X refuses a window of height 0, so the minimised case is given to the view step directly.
TEST_F(FrameLoop, HeightZeroFramebufferGetsAOnePixelViewport) {
    ASSERT_EQ(start_up(), 0);
    set_frame_view(800, 0);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 1);
    const Matrix projection = gl_matrix(GL_PROJECTION_MATRIX);
    EXPECT_NEAR(projection.m[0], FOCAL / 800.0, 1e-9);
    EXPECT_TRUE(std::isfinite(projection.m[5]));
}

TEST_F(FrameLoop, TurnedCameraRotatesPitchThenYaw) {
    ASSERT_EQ(start_up(), 0);
    render_state.camera = {0.0f, 0.0f, 90.0f, 0.0f};
    ASSERT_TRUE(run_frame());
    const Matrix view = gl_matrix(GL_MODELVIEW_MATRIX);
    // Yaw 90 degrees about y maps the world x axis onto the eye's -z axis.
    EXPECT_NEAR(view.m[2], -1.0, 1e-6);
    EXPECT_NEAR(view.m[0], 0.0, 1e-6);
}

TEST_F(FrameLoop, FrameClockAveragesOverAQuarterSecond) {
    ASSERT_EQ(start_up(), 0);
    ASSERT_TRUE(frame_after(0.1));
    ASSERT_TRUE(frame_after(0.1));
    EXPECT_EQ(app_state.frame_clock.fps, 0.0f);
    EXPECT_EQ(app_state.frame_clock.frame_ms, 0.0f);
    ASSERT_TRUE(frame_after(0.1)); // closes the window at about 0.3 s over three frames
    EXPECT_NEAR(app_state.frame_clock.fps, 10.0, 0.5);
    EXPECT_NEAR(app_state.frame_clock.frame_ms, 100.0, 5.0);
    EXPECT_EQ(app_state.frame_clock.frame_counter, 0);
}

TEST_F(FrameLoop, StallAdvancesTheHueByTheCappedStepOnly) {
    ASSERT_EQ(start_up(), 0);
    settings.hue = 350.0f;
    settings.hue_cycle = 100.0f;
    ASSERT_TRUE(frame_after(2.0));
    EXPECT_FLOAT_EQ(frame_state.dt, MAX_FRAME_STEP);
    EXPECT_NEAR(settings.hue, 356.0, 1e-3); // 120 degrees per second for 0.05 s
    EXPECT_NEAR(app_state.frame_clock.frame_ms, 2000.0,
                20.0); // the average still counts the whole stall

    ASSERT_TRUE(frame_after(0.04));
    EXPECT_NEAR(frame_state.dt, 0.04, 0.005);
    EXPECT_NEAR(settings.hue, std::fmod(356.0 + 120.0 * frame_state.dt, 360.0),
                1e-3); // wraps past 360

    settings.hue_cycle = 0.0f; // no cycling at all at 0 %
    const float hue = settings.hue;
    ASSERT_TRUE(frame_after(0.04));
    EXPECT_EQ(settings.hue, hue);
}

TEST_F(FrameLoop, CycleHueWrapsIntoTheCircle) {
    EXPECT_NEAR(cycle_hue(359.0f, 100.0f, 0.05f), 5.0f, 1e-4);
    EXPECT_NEAR(cycle_hue(10.0f, 50.0f, 0.05f), 13.0f, 1e-4);
    EXPECT_EQ(cycle_hue(10.0f, 0.001f, 0.05f), 10.0f);
    EXPECT_NEAR(cycle_hue(-30.0f, 100.0f, 0.0f), 330.0f, 1e-4);
}

TEST_F(FrameLoop, EscapeClosesAndSavesTheSettings) {
    ASSERT_EQ(start_up(), 0);
    settings.speed = 20.0f;
    ASSERT_TRUE(run_frame());
    key_callback(app_state.main_window, GLFW_KEY_ESCAPE, 0, GLFW_RELEASE, 0);
    ASSERT_TRUE(run_frame()); // a release does nothing
    EXPECT_FALSE(file_exists(settings_file()));

    key_callback(app_state.main_window, GLFW_KEY_ESCAPE, 0, GLFW_PRESS, 0);
    EXPECT_FALSE(run_frame());
    const std::string saved = read_file(settings_file());
    EXPECT_EQ(saved.rfind(as_saved("# Prismfall settings (auto-saved on exit)\nspeed=20\n"), 0), 0u)
        << saved;
    EXPECT_EQ(shut_down(), 0);
}

TEST_F(FrameLoop, FullscreenSettingSwitchesTheApplicationWindowBeforeTheFirstFrame) {
    write_file(settings_file(), "fullscreen=1\n");
    ASSERT_EQ(start_up(), 0);
    EXPECT_EQ(settings.fullscreen, 1);
    EXPECT_NE(glfwGetWindowMonitor(app_state.main_window), nullptr);
    EXPECT_EQ(settings.windowed_w, APP_WINDOW_WIDTH);
    EXPECT_EQ(settings.windowed_h, APP_WINDOW_HEIGHT);
}

TEST_F(FrameLoop, ScreensaverCoversTheMonitorAndNeverSaves) {
    write_file(settings_file(), "speed=12\n");
    app_state.screensaver_mode = 1;
    ASSERT_EQ(start_up(), 0);
    EXPECT_EQ(settings.speed, 12.0f); // read like the application
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(glfwGetWindowMonitor(app_state.main_window), monitor);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    int width = 0, height = 0;
    glfwGetWindowSize(app_state.main_window, &width, &height);
    EXPECT_EQ(width, mode->width);
    EXPECT_EQ(height, mode->height);
    EXPECT_EQ(glfwGetInputMode(app_state.main_window, GLFW_CURSOR), GLFW_CURSOR_HIDDEN);
    // Minimised when another program takes the focus, it would uncover the screen and run on.
    EXPECT_EQ(glfwGetWindowAttrib(app_state.main_window, GLFW_AUTO_ICONIFY), GLFW_FALSE);

    ASSERT_TRUE(run_frame());
    app_state.quit_requested = 1;
    EXPECT_FALSE(run_frame());
    EXPECT_EQ(read_file(settings_file()), "speed=12\n");
}

TEST_F(FrameLoop, ScreensaverCloseRequestEndsWithoutSaving) {
    app_state.screensaver_mode = 1;
    ASSERT_EQ(start_up(), 0);
    glfwSetWindowShouldClose(app_state.main_window, GLFW_TRUE);
    EXPECT_FALSE(run_frame());
    EXPECT_FALSE(file_exists(settings_file()));
}

// XScreenSaver's frame-rate control: the saver sleeps the -delay after each frame, and the time
// it slept is part of the frame's step like any other.
TEST_F(FrameLoop, ScreensaverSleepsTheDelayAfterEachFrame) {
    app_state.screensaver_mode = 1;
    const char* argv[] = {"prismfall-saver", "-delay", "300000", nullptr};
    app_state.saver_options = read_saver_options(3, argv);
    ASSERT_EQ(start_up(), 0);
    const double before = glfwGetTime();
    EXPECT_TRUE(run_frame());
    EXPECT_GE(glfwGetTime() - before, 0.3);
    EXPECT_TRUE(run_frame());
    EXPECT_GE(frame_state.dt, MAX_FRAME_STEP); // the sleep before this frame, capped like a stall
}
