// Going full screen never changes the monitor's mode: the screensaver's window at start-up and
// the application's F / F11 switch on a real window, with the mode read before, during and after.
// Xvfb offers one mode of one rate, so on it only "nothing changed" can be seen. Where Xorg's
// dummy driver is installed the test also runs on an X server of its own that starts at 60 Hz
// and offers 70, 75 and 85 Hz at the same size: there a window that asked for no particular rate
// would switch the mode to 85 Hz.
// Linux only: the X servers and RandR modes the test reads.
#ifndef _WIN32
#include "app/app.h"
#include "app/app_state.h"
#include "app/controls.h"
#include "app/window.h"
#include "settings/settings.h"
#include "support/display.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

// After the test headers: Xlib's macros (None, Bool) would clash with theirs.
#include <X11/Xlib.h>

using prismfall::app_state;

namespace {

// An X server with several refresh rates at its starting size: Xorg with the dummy video driver,
// configured from the text below in a folder of its own. display is empty when it cannot start
// (no Xorg, no dummy driver, or not allowed to run it).
const char* const DUMMY_XORG_CONFIG = R"(
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 200.0
    VertRefresh 5.0 - 200.0
    Modeline "1024x768_60" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1024x768_60"
    EndSubSection
EndSection
)";

struct DummyXServer {
    TempDir folder;
    std::string display;
    int pid = -1;
    DummyXServer() {
        if (!system_tests_asked()) return;
        if (run_shell("test -e /usr/lib/xorg/modules/drivers/dummy_drv.so && command -v Xorg "
                      ">/dev/null") != 0)
            return;
        write_file(folder.file("xorg.conf"), DUMMY_XORG_CONFIG);
        // A simple command put in the background, so that $! is the server itself.
        const std::string start = "Xorg -config " + folder.file("xorg.conf") + " -logfile " +
                                  folder.file("log") + " -nolisten tcp -noreset -displayfd 3 3>" +
                                  folder.file("number") +
                                  " >/dev/null 2>&1 </dev/null & echo $! >" + folder.file("pid");
        if (run_shell(start) != 0) return;
        pid = atoi(read_file(folder.file("pid")).c_str());
        // Xorg writes its display number once it accepts connections.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < give_up) {
            const std::string number = read_file(folder.file("number"));
            if (number.find('\n') != std::string::npos) {
                display.assign(1, ':');
                display.append(number, 0, number.find('\n'));
                return;
            }
            if (pid > 0 && kill(pid, 0) != 0) return; // it ended without a display
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~DummyXServer() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        for (int i = 0; i < 100 && kill(pid, 0) == 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (kill(pid, 0) == 0) kill(pid, SIGKILL);
    }
};

// A connection held for the scope. An X server started without -noreset resets when its last
// client leaves, and a GLFW that connects while it does finds no monitor; with this held, the
// server stays up between the program's runs and the readings of the mode.
struct HeldConnection {
    Display* display;
    explicit HeldConnection(const std::string& name) : display(XOpenDisplay(name.c_str())) {}
    ~HeldConnection() {
        if (display) XCloseDisplay(display);
    }
    HeldConnection(const HeldConnection&) = delete;
    HeldConnection& operator=(const HeldConnection&) = delete;
};

// One reading of the primary monitor's mode, compared field by field.
struct ModeReading {
    bool read = false;
    MonitorMode mode = {};
    bool operator==(const ModeReading& other) const {
        return read == other.read && mode.width == other.mode.width &&
               mode.height == other.mode.height && mode.refresh_rate == other.mode.refresh_rate &&
               mode.red_bits == other.mode.red_bits && mode.green_bits == other.mode.green_bits &&
               mode.blue_bits == other.mode.blue_bits;
    }
};

std::ostream& operator<<(std::ostream& out, const ModeReading& r) {
    if (!r.read) return out << "(no mode)";
    return out << r.mode.width << "x" << r.mode.height << " at " << r.mode.refresh_rate << " Hz, "
               << r.mode.red_bits << "/" << r.mode.green_bits << "/" << r.mode.blue_bits << " bits";
}

// The primary monitor's mode as it is now; GLFW must be initialised.
ModeReading read_mode() {
    ModeReading reading;
    reading.read = current_monitor_mode(glfwGetPrimaryMonitor(), reading.mode);
    return reading;
}

// The mode while nothing of the program's is open, with a GLFW of its own.
ModeReading read_mode_outside() {
    if (!glfwInit()) return {};
    const ModeReading reading = read_mode();
    glfwTerminate();
    return reading;
}

// The highest refresh rate the primary monitor offers at its current size.
int highest_rate_at_current_size() {
    if (!glfwInit()) return 0;
    int highest = 0;
    const GLFWvidmode* current = glfwGetVideoMode(glfwGetPrimaryMonitor());
    int count = 0;
    const GLFWvidmode* modes = glfwGetVideoModes(glfwGetPrimaryMonitor(), &count);
    for (int i = 0; current && i < count; i++) {
        if (modes[i].width == current->width && modes[i].height == current->height)
            highest = std::max(highest, modes[i].refreshRate);
    }
    glfwTerminate();
    return highest;
}

} // namespace

class FullScreen : public RunStateTest {
  protected:
    // The displays to run on: the suite's own and, where it can start, one with several rates.
    std::vector<std::string> displays() {
        std::vector<std::string> names;
        if (display_available()) names.push_back(getenv("DISPLAY"));
        if (!dummy_server().display.empty()) names.push_back(dummy_server().display);
        if (!system_tests_asked())
            std::printf("  The display with several rates is left out: %s\n",
                        not_asked_reason("starts Xorg with the dummy driver").c_str());
        return names;
    }
    // Starts the program in the given mode on each display and runs `during`, which checks the
    // mode while the program runs against the mode read before; after the program has ended the
    // mode must be that one still.
    void on_each_display(int saver_mode, const std::function<void(const ModeReading&)>& during) {
        const std::vector<std::string> names = displays();
        if (names.empty()) GTEST_SKIP() << "no X display";
        for (const std::string& display : names) {
            SCOPED_TRACE("display " + display);
            ScopedEnv on_display("DISPLAY", display.c_str());
            const HeldConnection held(display);
            ASSERT_NE(held.display, nullptr);
            const ModeReading before = read_mode_outside();
            ASSERT_TRUE(before.read);
            // On the server with several rates the case must be one where the mode could change.
            if (display == dummy_server().display) {
                EXPECT_GT(highest_rate_at_current_size(), before.mode.refresh_rate);
            }
            reset_run_state();
            app_state.screensaver_mode = saver_mode;
            ASSERT_EQ(start_up(), 0);
            during(before);
            EXPECT_EQ(shut_down(), 0);
            EXPECT_EQ(read_mode_outside(), before) << "after the program ended";
        }
    }
    // Started at the first test that asks, ended when the test program ends.
    static DummyXServer& dummy_server() {
        static DummyXServer server;
        return server;
    }
};

TEST_F(FullScreen, ScreensaverWindowKeepsTheMode) {
    on_each_display(1, [](const ModeReading& before) {
        EXPECT_EQ(glfwGetWindowMonitor(app_state.main_window), glfwGetPrimaryMonitor());
        ASSERT_TRUE(run_frame());
        EXPECT_EQ(read_mode(), before) << "while the screensaver runs";
    });
}

TEST_F(FullScreen, ApplicationSwitchKeepsTheMode) {
    on_each_display(0, [](const ModeReading& before) {
        key_callback(app_state.main_window, GLFW_KEY_F, 0, GLFW_PRESS, 0);
        ASSERT_EQ(glfwGetWindowMonitor(app_state.main_window), glfwGetPrimaryMonitor());
        ASSERT_TRUE(run_frame());
        EXPECT_EQ(read_mode(), before) << "full screen by F";
        key_callback(app_state.main_window, GLFW_KEY_F11, 0, GLFW_PRESS, 0);
        EXPECT_EQ(glfwGetWindowMonitor(app_state.main_window), nullptr);
        EXPECT_EQ(read_mode(), before) << "back in the window by F11";
        key_callback(app_state.main_window, GLFW_KEY_F11, 0, GLFW_PRESS, 0);
        EXPECT_EQ(read_mode(), before) << "full screen by F11";
    });
}

#endif
