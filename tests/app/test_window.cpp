// The application's window on a high-density screen, through the real start-up on an X server
// of the test's own whose Xft.dpi (the resource desktops set for their scale, which GLFW reads)
// is the case's: 1100 x 760 logical pixels, so 96 dpi keeps it as it is, 108 dpi (112.5 %) makes
// it 1237 x 855, and 144 dpi (150 %) would make it 1650 x 1140, wider than the 1280 x 1024
// screen, so it is made as large as fits in the same proportions. The content scale the overlays
// are drawn at follows the same figure.
// Linux only: the X server and its resources.
#ifndef _WIN32
#include "app/app.h"
#include "app/app_state.h"
#include "app/window.h"
#include "settings/settings.h"
#include "support/display.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <cstdlib>
#include <gtest/gtest.h>

using prismfall::app_state;
using prismfall::settings;

namespace {

constexpr int SCREEN_WIDTH = 1280; // PrivateDisplay's screen, pixels
constexpr int SCREEN_HEIGHT = 1024;

struct DensityCase {
    const char* dpi;   // the Xft.dpi resource, or null for none
    float scale;       // the content scale it stands for
    int width, height; // the window's client area, pixels
    bool fitted;       // made smaller to fit the screen
};

const DensityCase DENSITY_CASES[] = {
    {nullptr, 1.0f, 1100, 760, false},
    {"96", 1.0f, 1100, 760, false},
    {"108", 1.125f, 1237, 855, false},
    // 1650 x 1140 at 150 %: the width limits it, 1280 x 1280 * 760 / 1100.
    {"144", 1.5f, SCREEN_WIDTH, 884, true},
};

} // namespace

TEST(ApplicationWindow, IsItsLogicalSizeAtTheScreensScaleAndFitsTheScreen) {
    if (run_shell("command -v xrdb >/dev/null") != 0) GTEST_SKIP() << "no xrdb";
    for (const DensityCase& c : DENSITY_CASES) {
        SCOPED_TRACE(c.dpi ? c.dpi : "no Xft.dpi");
        PrivateDisplay display;
        ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
        if (c.dpi) {
            ASSERT_EQ(run_shell("echo 'Xft.dpi: " + std::string(c.dpi) +
                                "' | DISPLAY=" + display.name + " xrdb -merge"),
                      0);
        }
        TempDir home;
        ScopedEnv home_env("HOME", home.path.c_str());
        ScopedEnv display_env("DISPLAY", display.name.c_str());
        reset_run_state();
        settings = DEFAULT_SETTINGS;
        app_state.screensaver_mode = 0;
        ASSERT_EQ(start_up(), 0);

        int width = 0, height = 0;
        glfwGetWindowSize(app_state.main_window, &width, &height);
        EXPECT_NEAR(width, c.width, 1);
        EXPECT_NEAR(height, c.height, 1);
        EXPECT_LE(width, SCREEN_WIDTH);
        EXPECT_LE(height, SCREEN_HEIGHT);
        if (c.fitted) {
            int x = -1, y = -1;
            glfwGetWindowPos(app_state.main_window, &x, &y);
            EXPECT_EQ(x, 0) << "centred across";
            EXPECT_NEAR(y, (SCREEN_HEIGHT - c.height) / 2, 1) << "centred down";
        }
        EXPECT_FLOAT_EQ(window_content_scale(), c.scale);
        EXPECT_TRUE(run_frame());
        EXPECT_EQ(shut_down(), 0);
    }
}

#endif
