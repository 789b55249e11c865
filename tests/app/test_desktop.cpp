// What the screensaver asks of Windows beyond its window, on the real system calls (Wine).
//
// The display's power: GLFW's full-screen window sets the thread's execution state to
// ES_CONTINUOUS | ES_DISPLAY_REQUIRED whenever it takes its monitor, which keeps the display on
// for as long as it runs. The screensaver must not: the state is clear once its window is up,
// after every frame, and again after the window left its monitor and took it back (what GLFW
// does when monitors change). The application, a piece to watch, keeps GLFW's state. The state
// is read with a call without ES_CONTINUOUS, which reports it and leaves it as it is.
// Windows only: Linux has no such state.
#ifdef _WIN32
#include "app/app.h"
#include "app/app_state.h"
#include "app/desktop.h"
#include "app/window.h"
#include "settings/settings.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

#include "base/win32.h"
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

using prismfall::app_state;
using prismfall::settings;

namespace {

bool display_held_on() {
    return (SetThreadExecutionState(0) & ES_DISPLAY_REQUIRED) != 0;
}

class DisplayPower : public RunStateTest {
  protected:
    void TearDown() override {
        RunStateTest::TearDown();
        SetThreadExecutionState(ES_CONTINUOUS);
    }
};

} // namespace

TEST_F(DisplayPower, ScreensaverLetsTheDisplaySleep) {
    app_state.screensaver_mode = 1;
    ASSERT_EQ(start_up(), 0);
    EXPECT_FALSE(display_held_on()) << "once the window is up";
    ASSERT_TRUE(run_frame());
    EXPECT_FALSE(display_held_on()) << "after a frame";

    // The window leaves its monitor and takes it back, as after a monitor change: GLFW holds
    // the display on again, and the next frame hands it back.
    GLFWmonitor* monitor = glfwGetWindowMonitor(app_state.main_window);
    ASSERT_NE(monitor, nullptr);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    glfwSetWindowMonitor(app_state.main_window, nullptr, 0, 0, 640, 480, 0);
    glfwSetWindowMonitor(app_state.main_window, monitor, 0, 0, mode->width, mode->height,
                         mode->refreshRate);
    EXPECT_TRUE(display_held_on()) << "GLFW's own request, which the probe must see";
    ASSERT_TRUE(run_frame());
    EXPECT_FALSE(display_held_on()) << "after the window took its monitor back";
}

TEST_F(DisplayPower, FullScreenApplicationKeepsTheDisplayOn) {
    write_file(home.file(".prismfall"), "fullscreen=1\n");
    app_state.screensaver_mode = 0;
    ASSERT_EQ(start_up(), 0);
    ASSERT_NE(glfwGetWindowMonitor(app_state.main_window), nullptr);
    ASSERT_TRUE(run_frame());
    EXPECT_TRUE(display_held_on());
}

#endif
