// The screensaver's other monitors. The turn of each monitor's view, worked out from the 60-degree
// view; then the real saver on an X server that reports two monitors to GLFW: Xorg with its dummy
// driver, whose outputs xrandr lays side by side (Xvfb shows GLFW one monitor however many
// screens it has). Each monitor's area is read back from the root window, input goes to the
// second window through XTEST (xdotool), the second monitor is removed and connected again while
// the saver runs, and the primary view is compared byte for byte with a run on one monitor.
// Linux only: Xorg with two outputs, XTEST input and RandR changes.
#ifndef _WIN32
#include "app/app.h"
#include "app/other_monitors.h"
#include "app/screensaver.h"
#include "bodies/pool.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "support/display.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <cmath>
#include <numbers>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
// After GoogleTest: Xlib's macros (None, Bool) would rename names inside it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using prismfall::shape_state;

using prismfall::render_state;

using prismfall::settings;

using prismfall::body_state;

using prismfall::frame_state;

// ---------------------------------------------------------------------------------------------
// The turn of each view
// ---------------------------------------------------------------------------------------------

namespace {

// Half the horizontal angle, in degrees, of a view 60 degrees high on a monitor of w x h pixels.
double half_width_angle(int w, int h) {
    return std::atan(std::tan(std::numbers::pi / 6.0) * w / h) * 180.0 / std::numbers::pi;
}

} // namespace

TEST(MonitorTurn, EdgesOfNeighbouringViewsMeet) {
    const MonitorArea primary = {0, 0, 1024, 768};
    struct TurnCase {
        const char* name;
        MonitorArea other;
        double expected; // degrees
    };
    const double p = half_width_angle(1024, 768);
    const TurnCase cases[] = {
        // Beside the primary monitor: the neighbour's near edge looks where the primary's edge
        // does, so the turn is the two half angles.
        {"right, same size", {1024, 0, 1024, 768}, p + p},
        {"left, other size", {-1280, 0, 1280, 1024}, -(p + half_width_angle(1280, 1024))},
        {"right, lower", {1024, 300, 800, 600}, p + half_width_angle(800, 600)},
        // A gap between the monitors adds its width at the primary's scale (radians per pixel
        // of its focal length, 384 / tan 30 degrees).
        {"right, past a gap",
         {2048, 0, 1024, 768},
         p + p + 1024.0 / (384.0 / std::tan(std::numbers::pi / 6.0)) * 180.0 / std::numbers::pi},
        // Above or below: only the offset of its centre turns it.
        {"above", {0, -768, 1024, 768}, 0.0},
        {"below, shifted",
         {200, 768, 1024, 768},
         std::atan(200.0 / (384.0 / std::tan(std::numbers::pi / 6.0))) * 180.0 / std::numbers::pi},
    };
    for (const TurnCase& c : cases)
        EXPECT_NEAR(monitor_turn(primary, c.other), c.expected, 1e-3) << c.name;
    // The primary itself stays where it looks, whichever corner of the desktop it has.
    EXPECT_NEAR(monitor_turn({500, 40, 1024, 768}, {500, 40, 1024, 768}), 0.0, 1e-6);
    EXPECT_NEAR(monitor_turn({1920, 0, 1024, 768}, {0, 0, 1920, 1080}),
                -(p + half_width_angle(1920, 1080)), 1e-3);
}

// ---------------------------------------------------------------------------------------------
// An X server with two monitors
// ---------------------------------------------------------------------------------------------

namespace {

constexpr int PRIMARY_W = 1024, PRIMARY_H = 768; // DUMMY0, at the origin, pixels
constexpr int SECOND_X = 1024;                   // DUMMY1, to the right of it
constexpr int SECOND_W = 800, SECOND_H = 600;
constexpr unsigned long UNCOVERED = 0xFF0000; // the root's colour: the desktop showing

const char* const XORG_CONFIG = R"(Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2048 1024
  EndSubSection
EndSection
)";

void pause_seconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Xorg with the dummy driver on a display number it picks, its outputs DUMMY0 and DUMMY1 laid
// side by side. why says what is missing when it could not be had.
struct TwoMonitorServer {
    TempDir dir;
    std::string name;
    std::string why;
    int pid = -1;

    TwoMonitorServer() {
        if (!system_tests_asked()) {
            why = not_asked_reason("starts Xorg with the dummy driver");
            return;
        }
        if (geteuid() != 0) {
            why = "Xorg with the dummy driver runs as root only";
            return;
        }
        if (run_shell("command -v Xorg >/dev/null && command -v xrandr >/dev/null && "
                      "ls /usr/lib/xorg/modules/drivers/dummy_drv.so >/dev/null 2>&1") != 0) {
            why = "needs Xorg, xrandr and the dummy driver (xserver-xorg-core, "
                  "xserver-xorg-video-dummy, x11-xserver-utils)";
            return;
        }
        write_file(dir.file("xorg.conf"), XORG_CONFIG);
        start();
        if (name.empty()) {
            why = "Xorg did not start: " + read_file(dir.file("xorg.log")).substr(0, 400);
            return;
        }
        // A server that has just started may not answer RandR requests for a moment.
        bool laid_out = false;
        for (int tries = 0; tries < 50 && !laid_out; tries++) {
            xrandr("--addmode DUMMY1 800x600");
            laid_out = connect_second();
            if (!laid_out) pause_seconds(0.1);
        }
        if (!laid_out) why = "xrandr could not lay out the two outputs";
    }
    ~TwoMonitorServer() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    void start() {
        pid = start_x_server({"Xorg", "-config", dir.file("xorg.conf"), "-logfile",
                              dir.file("xorg.log"), "-nolisten", "tcp", "-noreset"},
                             name);
    }
    int xrandr(const std::string& args) const {
        return run_shell("DISPLAY=" + name + " xrandr " + args + " >/dev/null 2>&1");
    }
    // Each change ends with a full query: the driver tells an output's connection only when it
    // is probed, and GLFW reads the server's last answer without probing.
    bool connect_second() const {
        return xrandr("--output DUMMY0 --mode 1024x768 --pos 0x0 --primary "
                      "--output DUMMY1 --mode 800x600 --pos 1024x0") == 0 &&
               xrandr("--query") == 0;
    }
    bool remove_second() const {
        return xrandr("--output DUMMY1 --off") == 0 && xrandr("--query") == 0;
    }
};

// The server's pixels in one area of the root window.
struct Area {
    int width = 0, height = 0;
    std::vector<unsigned long> values;
    int count(unsigned long pixel) const {
        return (int)std::count(values.begin(), values.end(), pixel);
    }
    int lit() const {
        int n = 0;
        for (unsigned long v : values)
            n += ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF) > 120;
        return n;
    }
};

// Xlib's own handler would end the test on an error; a failed read leaves the area empty.
extern "C" int ignore_x_error(Display*, XErrorEvent*) {
    return 0;
}

Area grab(const std::string& display_name, int x, int y, int w, int h) {
    Area area;
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display) return area;
    XSetErrorHandler(ignore_x_error);
    // An area beyond the screen (a monitor not laid out yet) cannot be read.
    const int screen = DefaultScreen(display);
    if (x + w > DisplayWidth(display, screen) || y + h > DisplayHeight(display, screen)) {
        XCloseDisplay(display);
        return area;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, w, h, AllPlanes, ZPixmap);
    if (image) {
        area.width = w;
        area.height = h;
        for (int row = 0; row < h; row++)
            for (int col = 0; col < w; col++)
                area.values.push_back(XGetPixel(image, col, row) & 0xFFFFFF);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return area;
}

// The saver's windows that are shown: those of the running child.
int prismfall_windows(const std::string& display) {
    TempDir dir;
    run_shell("DISPLAY=" + display + " xdotool search --onlyvisible --pid " +
              std::to_string(running_child_pid) + " --name '^Prismfall$' > " + dir.file("ids") +
              " 2>/dev/null");
    const std::string ids = read_file(dir.file("ids"));
    return (int)std::count(ids.begin(), ids.end(), '\n');
}

char process_state(int pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

class OtherMonitors : public ::testing::Test {
  protected:
    static TwoMonitorServer* server;
    TempDir home;

    static int lock_fd;

    // One two-monitor server at a time on this machine: the tests of other build trees (and the
    // other tests of this one, which ctest runs at once) wait for it.
    static void SetUpTestSuite() {
        // Unasked, no server is started, and nothing to wait for.
        if (system_tests_asked())
            lock_fd = open("/tmp/prismfall-monitors-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock_fd >= 0) flock(lock_fd, LOCK_EX);
        server = new TwoMonitorServer;
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        if (lock_fd >= 0) close(lock_fd);
        lock_fd = -1;
    }
    void SetUp() override {
        if (!server->why.empty()) GTEST_SKIP() << server->why;
        if (run_shell("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        ASSERT_TRUE(server->connect_second());
        // A red desktop, so that any part left uncovered shows.
        run_shell("DISPLAY=" + server->name + " xsetroot -solid '#ff0000' 2>/dev/null");
        // Many still bodies, so that every monitor holds lit lines wherever it looks.
        write_file(home.file(".prismfall"), "density=600\nspeed=0\nsize_min=3\n");
    }
    std::vector<std::string> env() const {
        return {"HOME=" + home.path, "DISPLAY=" + server->name};
    }
    std::string xdotool() const { return "DISPLAY=" + server->name + " xdotool "; }
    // The id of the saver's window on the second monitor, "" when there is none.
    std::string second_window() const {
        TempDir dir;
        run_shell(xdotool() + "search --onlyvisible --pid " + std::to_string(running_child_pid) +
                  " --name '^Prismfall$' > " + dir.file("ids") + " 2>/dev/null");
        std::istringstream ids(read_file(dir.file("ids")));
        std::string id;
        while (std::getline(ids, id)) {
            if (run_shell(xdotool() + "getwindowgeometry " + id +
                          " | grep -q 'Position: " + std::to_string(SECOND_X) + ",0'") == 0)
                return id;
        }
        return "";
    }
    // Waits (bounded) until `count` saver windows are mapped and a few frames have been drawn.
    void wait_for_windows(int count) const {
        for (int tries = 0; tries < 200 && prismfall_windows(server->name) != count; tries++)
            pause_seconds(0.1);
        pause_seconds(0.8);
    }
};

TwoMonitorServer* OtherMonitors::server = nullptr;
int OtherMonitors::lock_fd = -1;

} // namespace

// Both monitors are covered: the primary by the field as ever, the other by the turned field
// or, with other_monitors=0, plain black; a key on the second window ends the run, and the
// settings file is left as it was.
TEST_F(OtherMonitors, EveryMonitorIsCoveredAndAKeyOnTheSecondEndsTheRun) {
    struct CoverCase {
        const char* name;
        std::string file;
        bool field;
    };
    const CoverCase cases[] = {
        {"panorama by default", "density=600\nspeed=0\nsize_min=3\n", true},
        {"black", "density=600\nspeed=0\nsize_min=3\nother_monitors=0\n", false},
    };
    for (const CoverCase& c : cases) {
        write_file(home.file(".prismfall"), c.file);
        Area primary, second;
        int windows = 0;
        const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {}, env(), "", 60.0, [&] {
            wait_for_windows(2);
            windows = prismfall_windows(server->name);
            primary = grab(server->name, 0, 0, PRIMARY_W, PRIMARY_H);
            second = grab(server->name, SECOND_X, 0, SECOND_W, SECOND_H);
            run_shell(xdotool() + "windowfocus --sync " + second_window() +
                      " key a >/dev/null 2>&1");
        });
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(run.err, "") << c.name;
        EXPECT_EQ(windows, 2) << c.name;
        ASSERT_EQ(primary.values.size(), (size_t)PRIMARY_W * PRIMARY_H) << c.name;
        ASSERT_EQ(second.values.size(), (size_t)SECOND_W * SECOND_H) << c.name;
        EXPECT_EQ(primary.count(UNCOVERED), 0) << c.name;
        EXPECT_EQ(second.count(UNCOVERED), 0) << c.name;
        EXPECT_GT(primary.lit(), 2000) << c.name;
        if (c.field) {
            EXPECT_GT(second.lit(), 2000) << c.name;
            EXPECT_LT(second.count(0x000000), (int)second.values.size() / 2) << c.name;
        } else {
            EXPECT_EQ(second.count(0x000000), (int)second.values.size()) << c.name;
        }
        EXPECT_EQ(read_file(home.file(".prismfall")), c.file) << c.name;
    }
}

// The second window ends the run on the same input as the primary one: a key, and the pointer
// once it lies more than 6 pixels on one axis from where it was first seen (here on the second
// monitor); moves within that leave the run going.
TEST_F(OtherMonitors, InputOnTheSecondWindowFollowsTheSameRule) {
    struct InputCase {
        const char* name;
        const char* calm;  // input that must leave the run going
        const char* final; // input that must end it
    };
    const InputCase cases[] = {
        {"key", "", "windowfocus --sync SECOND key a"},
        {"movement", "mousemove 1400 300 sleep 0.3 mousemove_relative 5 6",
         "mousemove_relative 0 1"},
    };
    for (const InputCase& c : cases) {
        char calm_state = '?';
        const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {}, env(), "", 60.0, [&] {
            wait_for_windows(2);
            if (*c.calm) run_shell(xdotool() + c.calm + " >/dev/null 2>&1");
            pause_seconds(0.5);
            calm_state = process_state(running_child_pid);
            std::string input = c.final;
            const size_t at = input.find("SECOND");
            if (at != std::string::npos) input.replace(at, 6, second_window());
            run_shell(xdotool() + input + " >/dev/null 2>&1");
        });
        EXPECT_NE(calm_state, 'Z') << c.name << ": ended before its final input";
        EXPECT_NE(calm_state, '?') << c.name << ": ended before its final input";
        EXPECT_EQ(run.status, 0) << c.name << run.err;
    }
}

// A monitor removed while the saver runs loses its window, and one connected gets a window and
// the field; neither ends the run.
TEST_F(OtherMonitors, MonitorsComingAndGoingKeepTheRunAndItsWindowsRight) {
    int after_removal = -1, after_return = -1;
    char state_after_changes = '?';
    Area second;
    const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {}, env(), "", 60.0, [&] {
        wait_for_windows(2);
        EXPECT_TRUE(server->remove_second());
        pause_seconds(1.5);
        after_removal = prismfall_windows(server->name);
        EXPECT_TRUE(server->connect_second());
        run_shell("DISPLAY=" + server->name + " xsetroot -solid '#ff0000' 2>/dev/null");
        wait_for_windows(2);
        after_return = prismfall_windows(server->name);
        second = grab(server->name, SECOND_X, 0, SECOND_W, SECOND_H);
        state_after_changes = process_state(running_child_pid);
        run_shell(xdotool() + "key a >/dev/null 2>&1");
    });
    EXPECT_EQ(after_removal, 1);
    EXPECT_EQ(after_return, 2);
    EXPECT_NE(state_after_changes, 'Z');
    ASSERT_EQ(second.values.size(), (size_t)SECOND_W * SECOND_H);
    EXPECT_EQ(second.count(UNCOVERED), 0);
    EXPECT_GT(second.lit(), 2000);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

namespace {

// The primary view's pixels after a few frames of the screensaver run in this process with a
// fixed seed and fixed steps; the other windows (if any) are drawn as in the program.
std::vector<unsigned char> primary_frames(const std::string& file, int* others = nullptr) {
    TempDir home;
    ScopedEnv home_env("HOME", home.path.c_str());
    write_file(home.file(".prismfall"), file);
    reset_run_state();
    settings = DEFAULT_SETTINGS;
    screensaver_mode = 1;
    forced_seed = 24;
    std::vector<unsigned char> pixels;
    if (start_up() != 0) return pixels;
    // Shapes that follow the clock would differ between runs; a fixed solid stands in for them.
    int fixed = 0;
    while (fixed < shape_state.catalogue.shape_count &&
           render_state.buffer_kind[fixed] == BUFFER_KIND_DYNAMIC)
        fixed++;
    for (int i = 0; i < body_state.active; i++)
        if (render_state.buffer_kind[body_state.pool[i].shape] == BUFFER_KIND_DYNAMIC)
            body_state.pool[i].shape = fixed;
    for (int frame = 0; frame < 3; frame++) {
        quit_requested = 0; // the pointer's first report is no input here
        glfwSetTime(frame_clock.previous_time + 0.02);
        run_frame();
    }
    if (others) *others = other_monitor_window_count();
    pixels.resize((size_t)frame_state.width * frame_state.height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame_state.width, frame_state.height, GL_RGB, GL_UNSIGNED_BYTE,
                 pixels.data());
    shut_down();
    screensaver_mode = 0;
    forced_seed = NO_FORCED_SEED;
    settings = DEFAULT_SETTINGS;
    return pixels;
}

} // namespace

// The primary view is the same frame, byte for byte, with one monitor or two, whatever the
// other monitors show: nothing drawn for them takes from the program's random sequence or its
// GL state.
TEST_F(OtherMonitors, ThePrimaryViewIsTheSameWithOneMonitorOrTwo) {
    ScopedEnv display("DISPLAY", server->name.c_str());
    // Still and unchanging but for the flicker, which draws from the random sequence each frame.
    const std::string still = "density=400\nspeed=0\ntumble=0\nflicker=60\n";
    int others = -1;
    const std::vector<unsigned char> two = primary_frames(still, &others);
    EXPECT_EQ(others, 1);
    const std::vector<unsigned char> two_black = primary_frames(still + "other_monitors=0\n");
    ASSERT_TRUE(server->remove_second());
    const std::vector<unsigned char> one = primary_frames(still, &others);
    EXPECT_EQ(others, 0);
    const std::vector<unsigned char> one_black = primary_frames(still + "other_monitors=0\n");
    ASSERT_EQ(one.size(), (size_t)PRIMARY_W * PRIMARY_H * 3);
    int lit = 0;
    for (size_t i = 0; i < one.size(); i += 3)
        lit += one[i] + one[i + 1] + one[i + 2] > 120;
    EXPECT_GT(lit, 2000);
    EXPECT_TRUE(one == one_black) << "the setting changed the one-monitor frames";
    EXPECT_TRUE(two == one) << "a second monitor changed the primary view";
    EXPECT_TRUE(two_black == one);
}

#endif
