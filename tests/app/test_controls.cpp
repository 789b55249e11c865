// The application's keyboard controls: the key callback driven with GLFW key codes on a hidden
// window (steps and limits, the density and size rules, the hue wrap, toggles, Esc, the
// full-screen switch), and the held camera keys over given frame steps.
#include "app/app.h"
#include "app/app_state.h"
#include "app/window.h"
#include "app/controls.h"
#include "bodies/pool.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "support/display.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <string>

using prismfall::app_state;
using prismfall::body_state;
using prismfall::render_state;
using prismfall::settings;

namespace {

// Names the fields in which two settings blocks differ (exact comparison).
testing::AssertionResult same_settings(const Settings& got, const Settings& want) {
    std::string diff;
#define PRISMFALL_COMPARE(field)                                                                   \
    if (!(got.field == want.field))                                                                \
        diff += " " #field " (" + std::to_string(got.field) + " vs " +                             \
                std::to_string(want.field) + ")";
    PRISMFALL_COMPARE(speed)
    PRISMFALL_COMPARE(tumble)
    PRISMFALL_COMPARE(tumble_var)
    PRISMFALL_COMPARE(render_dist)
    PRISMFALL_COMPARE(density)
    PRISMFALL_COMPARE(size_min)
    PRISMFALL_COMPARE(size_max)
    PRISMFALL_COMPARE(hue)
    PRISMFALL_COMPARE(hue_cycle)
    PRISMFALL_COMPARE(multicolor)
    PRISMFALL_COMPARE(cycle_shapes)
    PRISMFALL_COMPARE(glow)
    PRISMFALL_COMPARE(flicker)
    PRISMFALL_COMPARE(mag_count)
    PRISMFALL_COMPARE(glass_count)
    PRISMFALL_COMPARE(mirror_count)
    PRISMFALL_COMPARE(fullscreen)
    PRISMFALL_COMPARE(bloom)
    PRISMFALL_COMPARE(perf_hud)
    PRISMFALL_COMPARE(vsync)
    PRISMFALL_COMPARE(paused)
    PRISMFALL_COMPARE(windowed_x)
    PRISMFALL_COMPARE(windowed_y)
    PRISMFALL_COMPARE(windowed_w)
    PRISMFALL_COMPARE(windowed_h)
#undef PRISMFALL_COMPARE
    if (diff.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "differs in" << diff;
}

constexpr int WINDOW_WIDTH = 640;  // test window, screen coordinates
constexpr int WINDOW_HEIGHT = 480; // test window, screen coordinates

// Defaults, an empty pool and a hidden window whose close flag and monitor the keys act on.
class ControlsKeys : public RunStateTest {
  protected:
    static void SetUpTestSuite() { build_catalogue(); }

    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_NE(gl.window, nullptr) << "no GL window on the display";
        RunStateTest::SetUp();
        app_state.last_input_time = -1.0; // a time no key callback can produce
    }

    void TearDown() override {
        app_state.main_window = nullptr; // the suite's window, which outlives the test
        RunStateTest::TearDown();
    }

    void press(int key, int times = 1, int action = GLFW_PRESS) {
        for (int i = 0; i < times; ++i)
            key_callback(gl.window, key, 0, action, 0);
    }

    // Two presses of a stepping key from its start value; nothing else may change.
    template <typename Case> void press_twice(const Case& c) {
        settings = DEFAULT_SETTINGS;
        settings.*c.field = c.start;
        Settings want = settings;
        press(c.key);
        want.*c.field = c.after_one;
        EXPECT_TRUE(same_settings(settings, want)) << c.name << ", first press";
        press(c.key);
        want.*c.field = c.after_two;
        EXPECT_TRUE(same_settings(settings, want)) << c.name << ", second press";
    }

    HiddenGlWindow gl{WINDOW_WIDTH, WINDOW_HEIGHT, 0};
};

class ControlsFullscreen : public ControlsKeys {};

// Two presses of one key on a float setting: the first an ordinary step, the second past the
// limit (or across the hue circle's end).
struct FloatKeyCase {
    const char* name;
    int key;
    float Settings::*field;
    float start;
    float after_one;
    float after_two;
};

const FloatKeyCase FLOAT_KEY_CASES[] = {
    {"PgUp", GLFW_KEY_PAGE_UP, &Settings::speed, 96.0f, 98.5f, 100.0f},                    // PgUp
    {"PgDn", GLFW_KEY_PAGE_DOWN, &Settings::speed, -96.0f, -98.5f, -100.0f},               // PgDn
    {"E", GLFW_KEY_E, &Settings::tumble, 96.0f, 98.5f, 100.0f},                            // E
    {"Q", GLFW_KEY_Q, &Settings::tumble, 4.0f, 1.5f, 0.0f},                                // Q
    {"T", GLFW_KEY_T, &Settings::tumble_var, 92.0f, 97.0f, 100.0f},                        // T
    {"Y", GLFW_KEY_Y, &Settings::tumble_var, 8.0f, 3.0f, 0.0f},                            // Y
    {"X", GLFW_KEY_X, &Settings::render_dist, 1505.0f, 1515.0f, 1520.0f},                  // X
    {"Z", GLFW_KEY_Z, &Settings::render_dist, 55.0f, 45.0f, 40.0f},                        // Z
    {"C", GLFW_KEY_C, &Settings::hue_cycle, 92.0f, 97.0f, 100.0f},                         // C
    {"V", GLFW_KEY_V, &Settings::hue_cycle, 8.0f, 3.0f, 0.0f},                             // V
    {"O", GLFW_KEY_O, &Settings::glow, 92.0f, 97.0f, 100.0f},                              // O
    {"L", GLFW_KEY_L, &Settings::glow, 8.0f, 3.0f, 0.0f},                                  // L
    {"G", GLFW_KEY_G, &Settings::flicker, 92.0f, 97.0f, 100.0f},                           // G
    {"H", GLFW_KEY_H, &Settings::flicker, 8.0f, 3.0f, 0.0f},                               // H
    {"] wraps 357 to 3", GLFW_KEY_RIGHT_BRACKET, &Settings::hue, 351.0f, 357.0f, 3.0f},    // ]
    {"[ wraps 2 to 356", GLFW_KEY_LEFT_BRACKET, &Settings::hue, 8.0f, 2.0f, 356.0f},       // [
    {"] reaching 360 is 0", GLFW_KEY_RIGHT_BRACKET, &Settings::hue, 348.0f, 354.0f, 0.0f}, // ]
    {"[ from 6 stays at 0", GLFW_KEY_LEFT_BRACKET, &Settings::hue, 12.0f, 6.0f, 0.0f},     // [
};

// The same for the lens counts.
struct CountKeyCase {
    const char* name;
    int key;
    int Settings::*field;
    int start;
    int after_one;
    int after_two;
};

const CountKeyCase COUNT_KEY_CASES[] = {
    {"B", GLFW_KEY_B, &Settings::mag_count, 999, 1000, 1000},    // B
    {"P", GLFW_KEY_P, &Settings::mag_count, 1, 0, 0},            // P
    {"1", GLFW_KEY_1, &Settings::glass_count, 999, 1000, 1000},  // 1
    {"2", GLFW_KEY_2, &Settings::glass_count, 1, 0, 0},          // 2
    {"3", GLFW_KEY_3, &Settings::mirror_count, 999, 1000, 1000}, // 3
    {"4", GLFW_KEY_4, &Settings::mirror_count, 1, 0, 0},         // 4
};

} // namespace

TEST_F(ControlsKeys, FloatStepsAndTheirLimits) {
    for (const FloatKeyCase& c : FLOAT_KEY_CASES)
        press_twice(c);
}

TEST_F(ControlsKeys, LensCountStepsAndTheirLimits) {
    for (const CountKeyCase& c : COUNT_KEY_CASES)
        press_twice(c);
}

TEST_F(ControlsKeys, SpeedRunsThroughZeroBothWays) {
    settings.speed = 0.0f;
    press(GLFW_KEY_PAGE_DOWN);
    EXPECT_EQ(settings.speed, -2.5f); // the bodies now recede
    settings.speed = -100.0f;
    press(GLFW_KEY_PAGE_UP, 40);
    EXPECT_EQ(settings.speed, 0.0f);
}

TEST_F(ControlsKeys, DensityKeysStepTheShownFigure) {
    struct DensityCase {
        const char* name;
        int key;
        float render_dist;
        int start;
        int after_one;
        int after_two;
    };
    const DensityCase cases[] = {
        {"= at the reference distance", GLFW_KEY_EQUAL, 140.0f, 50, 60, 70},   // +10 each
        {"- at the reference distance", GLFW_KEY_MINUS, 140.0f, 50, 40, 30},   // -10 each
        {"= at 1520 shows 10 more", GLFW_KEY_EQUAL, 1520.0f, 50, 51, 52},      // 543, 554, 565
        {"= stops at 7200", GLFW_KEY_EQUAL, 140.0f, 7195, 7200, 7200},         // top
        {"- stops at 1", GLFW_KEY_MINUS, 140.0f, 15, 5, 1},                    // bottom
        {"- at 1520 rounds to 0, kept 1", GLFW_KEY_MINUS, 1520.0f, 1, 1, 1},   // shown 11 -> 1
        {"= at 40 past 7200 stored", GLFW_KEY_EQUAL, 40.0f, 7200, 7200, 7200}, // 2067 x 3.5
        {"= at 40 from a shown 0", GLFW_KEY_EQUAL, 40.0f, 1, 39, 74},          // 1 -> 11 -> 21
    };
    for (const DensityCase& c : cases) {
        settings = DEFAULT_SETTINGS;
        settings.render_dist = c.render_dist;
        settings.density = c.start;
        press(c.key);
        EXPECT_EQ(settings.density, c.after_one) << c.name << ", first press";
        press(c.key);
        EXPECT_EQ(settings.density, c.after_two) << c.name << ", second press";
        EXPECT_EQ(settings.render_dist, c.render_dist) << c.name;
    }
    EXPECT_EQ(effective_density(50, 1520.0f), 543);
    EXPECT_EQ(effective_density(51, 1520.0f), 554);
}

TEST_F(ControlsKeys, EqualsKeyFitsThePoolAtOnce) {
    ASSERT_EQ(body_state.active, 0);
    settings.mag_count = 3;
    press(GLFW_KEY_EQUAL);
    EXPECT_EQ(settings.density, 60);
    EXPECT_EQ(body_state.active, 63);
}

TEST_F(ControlsKeys, SizeRule) {
    struct SizeCase {
        const char* name;
        int key;
        float min_start, max_start;
        float min_after, max_after;
    };
    const SizeCase cases[] = {
        {"U at 53.9 passes 54 alone", GLFW_KEY_U, 53.9f, 54.0f, 54.1f, 54.0f}, // U
        {"U past 54 grows alone", GLFW_KEY_U, 60.0f, 54.0f, 60.2f, 54.0f},     // U
        {"U pushes size_max up", GLFW_KEY_U, 4.5f, 4.6f, 4.7f, 4.7f},          // U
        {"J stops at 0.4", GLFW_KEY_J, 0.5f, 4.6f, 0.4f, 4.6f},                // J
        {"J leaves size_max", GLFW_KEY_J, 4.5f, 4.6f, 4.3f, 4.6f},             // J
        {"I stops at 54", GLFW_KEY_I, 1.4f, 53.9f, 1.4f, 54.0f},               // I
        {"I steps", GLFW_KEY_I, 1.4f, 4.6f, 1.4f, 4.8f},                       // I
        {"K stops at size_min", GLFW_KEY_K, 2.0f, 2.1f, 2.0f, 2.0f},           // K
        {"K lifts a low size_min first", GLFW_KEY_K, 0.3f, 0.45f, 0.4f, 0.4f}, // K
    };
    for (const SizeCase& c : cases) {
        settings = DEFAULT_SETTINGS;
        settings.size_min = c.min_start;
        settings.size_max = c.max_start;
        press(c.key);
        EXPECT_FLOAT_EQ(settings.size_min, c.min_after) << c.name;
        EXPECT_FLOAT_EQ(settings.size_max, c.max_after) << c.name;
    }
    // The edge sequence in one go: U then K from 53.9 and 54.
    settings.size_min = 53.9f;
    settings.size_max = 54.0f;
    press(GLFW_KEY_U);
    press(GLFW_KEY_K);
    EXPECT_FLOAT_EQ(settings.size_min, 54.1f);
    EXPECT_EQ(settings.size_max, 54.0f);
}

TEST_F(ControlsKeys, TogglesFlipOnEachPress) {
    struct ToggleCase {
        int key;
        int Settings::*field;
    };
    const ToggleCase cases[] = {
        {GLFW_KEY_SPACE, &Settings::paused},   // Space
        {GLFW_KEY_M, &Settings::multicolor},   // M
        {GLFW_KEY_N, &Settings::cycle_shapes}, // N
        {GLFW_KEY_F1, &Settings::perf_hud},    // F1
        {GLFW_KEY_F2, &Settings::vsync},       // F2
        {GLFW_KEY_F3, &Settings::bloom},       // F3
    };
    for (const ToggleCase& c : cases) {
        settings = DEFAULT_SETTINGS;
        Settings want = settings;
        press(c.key);
        want.*c.field = !(DEFAULT_SETTINGS.*c.field);
        EXPECT_TRUE(same_settings(settings, want)) << "key " << c.key << ", first press";
        press(c.key, 1, GLFW_REPEAT);
        want.*c.field = (DEFAULT_SETTINGS.*c.field);
        EXPECT_TRUE(same_settings(settings, want)) << "key " << c.key << ", repeat";
    }
}

TEST_F(ControlsKeys, ShapeCycleKeyRestartsTheCycle) {
    settings.cycle_shapes = 1;
    body_state.shape_cycle_counter = 17;
    press(GLFW_KEY_N);
    EXPECT_EQ(settings.cycle_shapes, 0);
    EXPECT_EQ(body_state.shape_cycle_counter, 0);
    body_state.shape_cycle_counter = 5;
    press(GLFW_KEY_N);
    EXPECT_EQ(settings.cycle_shapes, 1);
    EXPECT_EQ(body_state.shape_cycle_counter, 0);
}

TEST_F(ControlsKeys, EscapeAsksTheWindowToClose) {
    EXPECT_FALSE(glfwWindowShouldClose(gl.window));
    press(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(glfwWindowShouldClose(gl.window));
    EXPECT_TRUE(same_settings(settings, DEFAULT_SETTINGS));
}

TEST_F(ControlsKeys, ReleasesChangeNothing) {
    const int keys[] = {
        GLFW_KEY_SPACE,
        GLFW_KEY_PAGE_UP,
        GLFW_KEY_PAGE_DOWN,
        GLFW_KEY_E,
        GLFW_KEY_Q,
        GLFW_KEY_T,
        GLFW_KEY_Y,
        GLFW_KEY_X,
        GLFW_KEY_Z,
        GLFW_KEY_EQUAL,
        GLFW_KEY_MINUS,
        GLFW_KEY_U,
        GLFW_KEY_J,
        GLFW_KEY_I,
        GLFW_KEY_K,
        GLFW_KEY_RIGHT_BRACKET,
        GLFW_KEY_LEFT_BRACKET,
        GLFW_KEY_C,
        GLFW_KEY_V,
        GLFW_KEY_O,
        GLFW_KEY_L,
        GLFW_KEY_G,
        GLFW_KEY_H,
        GLFW_KEY_B,
        GLFW_KEY_P,
        GLFW_KEY_1,
        GLFW_KEY_2,
        GLFW_KEY_3,
        GLFW_KEY_4,
        GLFW_KEY_M,
        GLFW_KEY_N,
        GLFW_KEY_F,
        GLFW_KEY_F11,
        GLFW_KEY_F1,
        GLFW_KEY_F2,
        GLFW_KEY_F3,
        GLFW_KEY_ESCAPE,
        GLFW_KEY_W,
    };
    body_state.shape_cycle_counter = 9;
    for (int key : keys)
        press(key, 1, GLFW_RELEASE);
    EXPECT_TRUE(same_settings(settings, DEFAULT_SETTINGS));
    EXPECT_EQ(app_state.last_input_time, -1.0);
    EXPECT_EQ(body_state.shape_cycle_counter, 9);
    EXPECT_EQ(body_state.active, 0);
    EXPECT_FALSE(glfwWindowShouldClose(gl.window));
    EXPECT_EQ(glfwGetWindowMonitor(gl.window), nullptr);
}

TEST_F(ControlsKeys, EveryPressOrRepeatCountsAsInput) {
    // W is bound only as a held camera key, so its press changes nothing but the input time.
    for (int action : {GLFW_PRESS, GLFW_REPEAT}) {
        for (int key : {GLFW_KEY_W, GLFW_KEY_PAGE_UP}) {
            settings = DEFAULT_SETTINGS;
            app_state.last_input_time = -1.0;
            const double before = glfwGetTime();
            press(key, 1, action);
            const double after = glfwGetTime();
            EXPECT_GE(app_state.last_input_time, before) << "key " << key << ", action " << action;
            EXPECT_LE(app_state.last_input_time, after) << "key " << key << ", action " << action;
            Settings want = DEFAULT_SETTINGS;
            if (key == GLFW_KEY_PAGE_UP) want.speed = 37.5f;
            EXPECT_TRUE(same_settings(settings, want)) << "key " << key << ", action " << action;
        }
    }
}

TEST_F(ControlsKeys, HeldKeyPollWithNothingHeldStillKeepsTheLimits) {
    app_state.main_window = gl.window;
    render_state.camera = {500.0f, -181.0f, 725.0f, -400.0f};
    apply_held_keys(0.05f, 12.0);
    EXPECT_EQ(render_state.camera.cam_x, 180.0f);
    EXPECT_EQ(render_state.camera.cam_y, -180.0f);
    EXPECT_EQ(render_state.camera.cam_yaw, 5.0f);
    EXPECT_EQ(render_state.camera.cam_pitch, -40.0f);
    EXPECT_EQ(app_state.last_input_time, -1.0); // no key of a hidden window is down
}

TEST_F(ControlsFullscreen, SwitchesToThePrimaryMonitorAndBack) {
    int x0 = 0, y0 = 0, w0 = 0, h0 = 0;
    glfwGetWindowPos(gl.window, &x0, &y0);
    glfwGetWindowSize(gl.window, &w0, &h0);
    ASSERT_EQ(w0, WINDOW_WIDTH);
    ASSERT_EQ(h0, WINDOW_HEIGHT);
    GLFWmonitor* primary = glfwGetPrimaryMonitor();
    ASSERT_NE(primary, nullptr) << "the X server reports no monitor";
    const GLFWvidmode* mode = glfwGetVideoMode(primary);
    ASSERT_NE(mode, nullptr);

    press(GLFW_KEY_F);
    EXPECT_EQ(settings.fullscreen, 1);
    EXPECT_EQ(settings.windowed_x, x0);
    EXPECT_EQ(settings.windowed_y, y0);
    EXPECT_EQ(settings.windowed_w, WINDOW_WIDTH);
    EXPECT_EQ(settings.windowed_h, WINDOW_HEIGHT);
    EXPECT_EQ(glfwGetWindowMonitor(gl.window), primary);
    int w = 0, h = 0;
    glfwGetWindowSize(gl.window, &w, &h);
    EXPECT_EQ(w, mode->width);
    EXPECT_EQ(h, mode->height);

    press(GLFW_KEY_F11);
    EXPECT_EQ(settings.fullscreen, 0);
    EXPECT_EQ(glfwGetWindowMonitor(gl.window), nullptr);
    glfwGetWindowSize(gl.window, &w, &h);
    EXPECT_EQ(w, WINDOW_WIDTH);
    EXPECT_EQ(h, WINDOW_HEIGHT);
    // The stored geometry stays for the next switch.
    EXPECT_EQ(settings.windowed_w, WINDOW_WIDTH);
    EXPECT_EQ(settings.windowed_h, WINDOW_HEIGHT);
}

namespace {

// One frame of held keys from a given camera.
struct CameraCase {
    const char* name;
    unsigned held; // one bit per HeldCameraKey
    Camera start;
    float dt;
    Camera expected;
    bool any_held;
};

constexpr unsigned bit(int key) {
    return 1u << key;
}

Camera run_frame_of(const CameraCase& c, bool& any_held) {
    bool held[HELD_KEY_COUNT] = {};
    for (int key = 0; key < HELD_KEY_COUNT; ++key)
        held[key] = (c.held & bit(key)) != 0;
    Camera camera_now = c.start;
    any_held = move_camera(camera_now, held, c.dt);
    return camera_now;
}

// Runs the same held keys for a number of equal frames.
Camera hold(unsigned keys, int frames, float dt) {
    bool held[HELD_KEY_COUNT] = {};
    for (int key = 0; key < HELD_KEY_COUNT; ++key)
        held[key] = (keys & bit(key)) != 0;
    Camera camera_now = {};
    for (int i = 0; i < frames; ++i)
        EXPECT_TRUE(move_camera(camera_now, held, dt));
    return camera_now;
}

} // namespace

TEST(ControlsCamera, EachHeldKeyMovesItsValue) {
    const CameraCase cases[] = {
        {"W pans up", bit(HELD_W), {}, 0.05f, {0.0f, 2.1f, 0.0f, 0.0f}, true},             // W
        {"S pans down", bit(HELD_S), {}, 0.05f, {0.0f, -2.1f, 0.0f, 0.0f}, true},          // S
        {"D pans right", bit(HELD_D), {}, 0.05f, {2.1f, 0.0f, 0.0f, 0.0f}, true},          // D
        {"A pans left", bit(HELD_A), {}, 0.05f, {-2.1f, 0.0f, 0.0f, 0.0f}, true},          // A
        {"Left turns left", bit(HELD_LEFT), {}, 0.05f, {0.0f, 0.0f, -3.0f, 0.0f}, true},   // Left
        {"Right turns right", bit(HELD_RIGHT), {}, 0.05f, {0.0f, 0.0f, 3.0f, 0.0f}, true}, // Right
        {"Up tilts up", bit(HELD_UP), {}, 0.05f, {0.0f, 0.0f, 0.0f, 3.0f}, true},          // Up
        {"Down tilts down", bit(HELD_DOWN), {}, 0.05f, {0.0f, 0.0f, 0.0f, -3.0f}, true},   // Down
        {"W and S cancel but count", bit(HELD_W) | bit(HELD_S), {}, 0.05f, {}, true},      // W + S
        {"D stops at 180", bit(HELD_D), {179, 0, 0, 0}, 0.05f, {180, 0, 0, 0}, true},      // D
        {"S stops at -180", bit(HELD_S), {0, -179, 0, 0}, 0.05f, {0, -180, 0, 0}, true},   // S
        {"Left past -360", bit(HELD_LEFT), {0, 0, -359, 0}, 0.05f, {0, 0, -2, 0}, true},   // signed
        {"Up past 360", bit(HELD_UP), {0, 0, 0, 359}, 0.05f, {0, 0, 0, 2}, true},          // wraps
        {"Down through 0", bit(HELD_DOWN), {0, 0, 0, 1}, 0.05f, {0, 0, 0, -2}, true},  // no jump
        {"nothing held", 0, {500, -500, 725, -725}, 0.05f, {180, -180, 5, -5}, false}, // limits
    };
    for (const CameraCase& c : cases) {
        bool any_held = false;
        const Camera got = run_frame_of(c, any_held);
        EXPECT_NEAR(got.cam_x, c.expected.cam_x, 1e-4f) << c.name;
        EXPECT_NEAR(got.cam_y, c.expected.cam_y, 1e-4f) << c.name;
        EXPECT_NEAR(got.cam_yaw, c.expected.cam_yaw, 1e-4f) << c.name;
        EXPECT_NEAR(got.cam_pitch, c.expected.cam_pitch, 1e-4f) << c.name;
        EXPECT_EQ(any_held, c.any_held) << c.name;
    }
}

TEST(ControlsCamera, TurningAndPanningFollowTime) {
    // Seven seconds of the right arrow at 60 frames per second: 420 degrees, wrapped.
    const Camera turned = hold(bit(HELD_RIGHT), 7 * 60, 1.0f / 60.0f);
    EXPECT_NEAR(turned.cam_yaw, 60.0f, 0.01f);
    // W and A together pan diagonally at 42 units per second on each axis.
    const Camera panned = hold(bit(HELD_W) | bit(HELD_A), 60, 1.0f / 60.0f);
    EXPECT_NEAR(panned.cam_y, 42.0f, 1e-3f);
    EXPECT_NEAR(panned.cam_x, -42.0f, 1e-3f);
    EXPECT_EQ(panned.cam_yaw, 0.0f);
    EXPECT_EQ(panned.cam_pitch, 0.0f);
}
