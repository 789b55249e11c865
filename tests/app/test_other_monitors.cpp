// The screensaver's other monitors. Each monitor's slice of the primary's picture, which
// monitors get a window and the start seed, worked out from the design; then the real saver on an
// X server that reports several monitors to GLFW: Xorg with its dummy driver, whose outputs xrandr
// lays out (Xvfb shows GLFW one monitor however many screens it has). Each monitor's area is read
// back from the root window, input goes to the second window through XTEST (xdotool), monitors are
// removed, connected, switched, moved and mirrored while the saver runs, known bodies are placed
// across seams and on each monitor, and the primary view is compared byte for byte with a run on
// one monitor. The X server parts are Linux only: Xorg with several outputs, XTEST input and
// RandR changes.
#include "app/app.h"
#include "app/app_state.h"
#include "app/other_monitors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <thread>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Each monitor's slice of the picture, and which monitors get a window
// ---------------------------------------------------------------------------------------------

TEST(MonitorSlice, EveryMonitorIsItsRectangleOnThePrimarysImagePlane) {
    // The primary's 60-degree view puts its image plane 384 / tan 30 degrees pixels from the eye;
    // a slice is its monitor's rectangle on that plane, measured from the primary's centre
    // (512, 384) with y up.
    const MonitorArea primary = {0, 0, 1024, 768};
    const double focal = 384.0 / std::tan(std::numbers::pi / 6.0);
    struct SliceCase {
        const char* name;
        MonitorArea other;
        ViewSlice expected;
    };
    const SliceCase cases[] = {
        {"the primary itself", {0, 0, 1024, 768}, {-512, 512, -384, 384, focal}},
        {"right, same size", {1024, 0, 1024, 768}, {512, 1536, -384, 384, focal}},
        {"right, 200 lower", {1024, 200, 1024, 768}, {512, 1536, -584, 184, focal}},
        {"above", {0, -768, 1024, 768}, {-512, 512, 384, 1152, focal}},
        {"below, shifted", {200, 768, 1024, 768}, {-312, 712, -1152, -384, focal}},
        {"left, larger", {-1280, 0, 1280, 1024}, {-1792, -512, -640, 384, focal}},
        {"right, past a gap", {2048, 0, 800, 600}, {1536, 2336, -216, 384, focal}},
    };
    for (const SliceCase& c : cases) {
        const ViewSlice got = monitor_slice(primary, c.other);
        EXPECT_NEAR(got.left, c.expected.left, 1e-9) << c.name;
        EXPECT_NEAR(got.right, c.expected.right, 1e-9) << c.name;
        EXPECT_NEAR(got.bottom, c.expected.bottom, 1e-9) << c.name;
        EXPECT_NEAR(got.top, c.expected.top, 1e-9) << c.name;
        EXPECT_NEAR(got.focal, c.expected.focal, 1e-9) << c.name;
    }
    // Wherever the primary lies on the desktop, the focal length is its own.
    const ViewSlice moved = monitor_slice({1920, 0, 1280, 1024}, {0, 0, 1920, 1080});
    EXPECT_NEAR(moved.focal, 512.0 / std::tan(std::numbers::pi / 6.0), 1e-9);
    EXPECT_NEAR(moved.right, -640.0, 1e-9);
    EXPECT_NEAR(moved.bottom, 512.0 - 1080.0, 1e-9);
}

TEST(ChooseCoveredMonitors, AMonitorInsideACoveredAreaGetsNoWindow) {
    struct ChoiceCase {
        const char* name;
        std::vector<MonitorArea> areas;
        int primary;
        std::vector<int> expected;
    };
    const ChoiceCase cases[] = {
        {"one monitor", {{0, 0, 1024, 768}}, 0, {}},
        {"side by side", {{0, 0, 1024, 768}, {1024, 0, 800, 600}}, 0, {1}},
        {"mirrored", {{0, 0, 1024, 768}, {0, 0, 1024, 768}}, 0, {}},
        {"mirrored, primary listed second", {{0, 0, 1024, 768}, {0, 0, 1024, 768}}, 1, {}},
        {"smaller mirror inside the primary", {{0, 0, 1024, 768}, {0, 0, 800, 600}}, 0, {}},
        {"larger mirror around the primary", {{0, 0, 800, 600}, {0, 0, 1024, 768}}, 0, {1}},
        {"two mirrors of the second",
         {{0, 0, 1024, 768}, {1024, 0, 800, 600}, {1024, 0, 800, 600}, {1024, 0, 640, 480}},
         0,
         {1}},
        {"overlapping, not inside", {{0, 0, 1024, 768}, {512, 0, 1024, 768}}, 0, {1}},
        {"three in a row",
         {{-1024, 0, 1024, 768}, {0, 0, 1024, 768}, {1024, 0, 1024, 768}},
         1,
         {0, 2}},
    };
    for (const ChoiceCase& c : cases) {
        int chosen[MAX_OTHER_MONITORS] = {};
        const int n =
            choose_covered_monitors(c.areas.data(), (int)c.areas.size(), c.primary, chosen);
        EXPECT_EQ(std::vector<int>(chosen, chosen + n), c.expected) << c.name;
    }
}

TEST(StartSeed, ProgramsStartedInTheSameSecondDrawDifferentFields) {
    // A daemon starts one saver per monitor within the same second, a few milliseconds apart.
    const long long second = 1798761600;
    const long long at = second * 1000000000ll + 123456789;
    EXPECT_NE(start_seed(second, at), start_seed(second, at + 1));
    EXPECT_NE(start_seed(second, at), start_seed(second, at + 3000000));
    // The same clocks give the same seed, and the calendar time still counts.
    EXPECT_EQ(start_seed(second, at), start_seed(second, at));
    EXPECT_NE(start_seed(second, at), start_seed(second + 1, at));
    // Read a millisecond apart (a daemon starts its savers farther apart than that), the clocks
    // differ.
    const unsigned earlier = clock_seed();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NE(earlier, clock_seed());
}

#ifndef _WIN32
#include "bodies/pool.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "shapes/mesh.h"
#include "app/screensaver.h"
#include "support/display.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
// After GoogleTest: Xlib's macros (None, Bool) would rename names inside it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using prismfall::app_state;
using prismfall::body_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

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
    Virtual 3072 2048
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
            xrandr("--addmode DUMMY1 1024x768");
            xrandr("--addmode DUMMY1 1280x1024");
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
    // Any change of the outputs, such as "--output DUMMY1 --pos 0x768".
    bool lay_out(const std::string& outputs) const {
        return xrandr(outputs) == 0 && xrandr("--query") == 0;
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

class OtherMonitors : public RunStateTest {
  protected:
    static TwoMonitorServer* server;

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
        RunStateTest::SetUp();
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
        bool second_icon = false;
        const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {}, env(), "", 60.0, [&] {
            wait_for_windows(2);
            windows = prismfall_windows(server->name);
            // Each window draws its first frame after it has made its own GL resources, which
            // on a loaded machine can take longer than the pause above: wait (bounded) for it.
            for (int tries = 0; tries < 100; tries++) {
                primary = grab(server->name, 0, 0, PRIMARY_W, PRIMARY_H);
                second = grab(server->name, SECOND_X, 0, SECOND_W, SECOND_H);
                if (primary.count(UNCOVERED) == 0 && second.count(UNCOVERED) == 0) break;
                pause_seconds(0.1);
            }
            // The second window carries the program's icon, as the primary one does.
            second_icon = run_shell("DISPLAY=" + server->name + " xprop -id " + second_window() +
                                    " _NET_WM_ICON 2>/dev/null | grep -q CARDINAL") == 0;
            run_shell(xdotool() + "windowfocus --sync " + second_window() +
                      " key a >/dev/null 2>&1");
        });
        EXPECT_TRUE(second_icon) << c.name;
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

struct LayoutStep {
    const char* name;
    const char* outputs; // xrandr's arguments
    MonitorArea primary; // where the primary monitor lies after the step
    MonitorArea second;  // and the second
    int windows;         // the saver's windows after it
};

// True when the step's monitors are covered as other_monitors=0 covers them: the primary by the
// field, the second (when it has a window of its own) in black.
bool covered_as_after(const LayoutStep& step, const Area& primary, const Area& second) {
    return !primary.values.empty() && !second.values.empty() && primary.count(UNCOVERED) == 0 &&
           second.count(UNCOVERED) == 0 &&
           primary.count(0x000000) < (int)primary.values.size() / 2 &&
           (step.windows == 1 || second.count(0x000000) == (int)second.values.size());
}

// Waits (bounded: the layout is followed within a second, this only waits for it) until the
// step's monitors are covered, prints how long that took, and returns the saver's windows then.
int wait_until_covered(const std::string& display, const LayoutStep& step, Area& primary,
                       Area& second) {
    const auto changed = std::chrono::steady_clock::now();
    int windows = 0;
    for (int tries = 0; tries < 100; tries++) {
        const MonitorArea& p = step.primary;
        const MonitorArea& o = step.second;
        primary = grab(display, p.x, p.y, p.width, p.height);
        second = grab(display, o.x, o.y, o.width, o.height);
        windows = prismfall_windows(display);
        if (covered_as_after(step, primary, second) && windows == step.windows) break;
        pause_seconds(0.05);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - changed).count();
    std::printf("%s: covered again after %.2f s\n", step.name, seconds);
    return windows;
}

bool pointer_at(const std::string& display, int x, int y) {
    return run_shell("DISPLAY=" + display + " xdotool getmouselocation 2>/dev/null | grep -q 'x:" +
                     std::to_string(x) + " y:" + std::to_string(y) + " '") == 0;
}

} // namespace

// A monitor whose mode or place changes while the saver runs is covered again, the primary one
// included, within a second or so (the layout is read every quarter second; GLFW reports only
// connections and removals). A monitor mirrored onto the primary gets no window of its own: with
// other_monitors=0 such a window would black out the primary view.
TEST_F(OtherMonitors, WindowsFollowModeAndPlaceChangesAndMirrorsGetNone) {
    const std::string file = "density=600\nspeed=0\nsize_min=3\nother_monitors=0\n";
    write_file(home.file(".prismfall"), file);
    ASSERT_TRUE(server->lay_out("--output DUMMY1 --mode 1024x768 --pos 1024x0"));
    run_shell("DISPLAY=" + server->name + " xsetroot -solid '#ff0000' 2>/dev/null");
    run_shell(xdotool() + "mousemove 10 10 >/dev/null 2>&1");
    const LayoutStep steps[] = {
        {"second to a larger mode",
         "--output DUMMY1 --mode 1280x1024",
         {0, 0, 1024, 768},
         {1024, 0, 1280, 1024},
         2},
        {"second below the primary",
         "--output DUMMY1 --mode 1024x768 --pos 0x768",
         {0, 0, 1024, 768},
         {0, 768, 1024, 768},
         2},
        {"second beside, 200 lower",
         "--output DUMMY1 --pos 1024x200",
         {0, 0, 1024, 768},
         {1024, 200, 1024, 768},
         2},
        {"primary to a larger mode",
         "--output DUMMY0 --mode 1280x1024 --output DUMMY1 --pos 1280x0",
         {0, 0, 1280, 1024},
         {1280, 0, 1024, 768},
         2},
        {"primary right of the second",
         "--output DUMMY1 --pos 0x0 --output DUMMY0 --mode 1024x768 --pos 1024x0",
         {1024, 0, 1024, 768},
         {0, 0, 1024, 768},
         2},
        {"mirrored",
         "--output DUMMY0 --pos 0x0 --output DUMMY1 --same-as DUMMY0",
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         1},
        {"beside again",
         "--output DUMMY1 --pos 1024x0",
         {0, 0, 1024, 768},
         {1024, 0, 1024, 768},
         2},
    };
    const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {}, env(), "", 120.0, [&] {
        wait_for_windows(2);
        for (const LayoutStep& step : steps) {
            EXPECT_TRUE(server->lay_out(step.outputs)) << step.name;
            Area primary, second;
            const int windows = wait_until_covered(server->name, step, primary, second);
            EXPECT_EQ(windows, step.windows) << step.name;
            ASSERT_FALSE(primary.values.empty()) << step.name;
            ASSERT_FALSE(second.values.empty()) << step.name;
            EXPECT_EQ(primary.count(UNCOVERED), 0) << step.name;
            EXPECT_EQ(second.count(UNCOVERED), 0) << step.name;
            EXPECT_GT(primary.lit(), 2000) << step.name;
            if (step.windows == 2) {
                EXPECT_EQ(second.count(0x000000), (int)second.values.size()) << step.name;
            }
            EXPECT_NE(process_state(running_child_pid), 'Z') << step.name;
        }
        run_shell(xdotool() + "key a >/dev/null 2>&1");
    });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(read_file(home.file(".prismfall")), file);
}

// The pointer stays where the user left it, while the saver runs and after it ends.
TEST_F(OtherMonitors, ThePointerStaysWhereItWas) {
    run_shell(xdotool() + "mousemove 300 200 >/dev/null 2>&1");
    ASSERT_TRUE(pointer_at(server->name, 300, 200));
    bool during = false;
    const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {}, env(), "", 60.0, [&] {
        wait_for_windows(2);
        during = pointer_at(server->name, 300, 200);
        run_shell(xdotool() + "key a >/dev/null 2>&1");
    });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(during);
    EXPECT_TRUE(pointer_at(server->name, 300, 200));
}

namespace {

// The primary view's pixels after a few frames of the screensaver run in this process with a
// fixed seed and fixed steps; the other windows (if any) are drawn as in the program.
std::vector<unsigned char> primary_frames(const std::string& file, int* others = nullptr) {
    TempDir home;
    ScopedEnv home_env("HOME", home.path.c_str());
    write_file(home.file(".prismfall"), file);
    reset_run_state();
    app_state.screensaver_mode = 1;
    app_state.forced_seed = 24;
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
        app_state.quit_requested = 0; // the pointer's first report is no input here
        glfwSetTime(app_state.frame_clock.previous_time + 0.02);
        run_frame();
    }
    if (others) *others = other_monitor_window_count();
    pixels.resize((size_t)frame_state.width * frame_state.height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame_state.width, frame_state.height, GL_RGB, GL_UNSIGNED_BYTE,
                 pixels.data());
    shut_down();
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

// ---------------------------------------------------------------------------------------------
// One picture over every monitor: known bodies placed by the test in the saver run in-process
// ---------------------------------------------------------------------------------------------

namespace {

bool is_special_shape(int32_t shape) {
    for (int32_t first : {shape_state.magnifier_shape, shape_state.glass_ball_shape,
                          shape_state.mirror_ball_shape, shape_state.prism_shape})
        if (shape == first || shape == first + 1) return true;
    return false;
}

// The first fixed wire-frame shape of at least 12 edges that is flat in its own x-y plane, or
// that is not.
int32_t known_shape(bool flat) {
    for (int32_t s = 0; s < shape_state.catalogue.shape_count; s++) {
        const ShapeMesh& mesh = shape_state.catalogue.meshes[s];
        if (render_state.buffer_kind[s] != BUFFER_KIND_STATIC || is_special_shape(s) ||
            mesh.edge_count < 12)
            continue;
        bool in_plane = true;
        for (int v = 0; v < mesh.vertex_count; v++)
            in_plane = in_plane && mesh.vertices[v][2] == 0.0f;
        if (in_plane == flat) return s;
    }
    return -1;
}

// The saver started in this process on the server's layout, with a settings file whose bodies
// the test then places where it wants them, in desktop pixels of the primary's picture.
struct SaverRun {
    TempDir home;
    ScopedEnv home_env;
    MonitorArea primary;
    bool started = false;

    SaverRun(const std::string& file, const MonitorArea& primary_area)
        : home_env("HOME", home.path.c_str()), primary(primary_area) {
        write_file(home.file(".prismfall"), file);
        reset_run_state();
        app_state.screensaver_mode = 1;
        app_state.forced_seed = 5;
        started = start_up() == 0;
    }
    ~SaverRun() {
        if (started) shut_down();
    }
    // Puts slot i at depth z, where the primary's picture shows desktop pixel (px, py): the
    // primary's 60-degree view has a focal length of half its height over tan 30 degrees.
    void place(int i, int32_t shape, double px, double py, float z, float size, float angle) {
        const double focal = primary.height / 2.0 / std::tan(std::numbers::pi / 6.0);
        Body& body = body_state.pool[i];
        body.shape = shape;
        body.x = (float)((px - (primary.x + primary.width / 2.0)) / focal * z);
        body.y = (float)(((primary.y + primary.height / 2.0) - py) / focal * z);
        body.z = z;
        body.size = size;
        body.axis[0] = 0.36f, body.axis[1] = 0.48f, body.axis[2] = 0.8f;
        body.angle = angle;
        body.spin_bias = 0.0f;
        body.hue_offset = 0.0f;
        body.fade = 1.0f;
    }
    // The same, at `distance` from the eye, with the size that a body of size `size_per_depth`
    // x depth has: bodies that light alike (brightness follows the distance) and that the
    // picture shows at the same size.
    void place_at_distance(int i, int32_t shape, double px, double py, double distance,
                           double size_per_depth) {
        const double focal = primary.height / 2.0 / std::tan(std::numbers::pi / 6.0);
        const double across = (px - (primary.x + primary.width / 2.0)) / focal;
        const double up = ((primary.y + primary.height / 2.0) - py) / focal;
        const double z = distance / std::sqrt(across * across + up * up + 1.0);
        place(i, shape, px, py, (float)z, (float)(size_per_depth * z), 0.0f);
    }
    void draw(int frames) {
        rebuild_clearance_grid();
        for (int frame = 0; frame < frames; frame++) {
            app_state.quit_requested = 0; // the pointer's first report is no input here
            glfwSetTime(app_state.frame_clock.previous_time + 0.02);
            run_frame();
        }
        pause_seconds(0.3); // the server shows the last frames
    }
};

// What the settings leave of the field: one body (and the lenses asked for), still, steady.
const std::string STILL_FIELD = "density=1\nspeed=0\ntumble=0\nflicker=0\nhue_cycle=0\n"
                                "mag_count=0\nglass_count=0\nmirror_count=0\n";

// Along a seam, each lit pixel on one side has a lit pixel within 3 pixels of it on the other.
struct SeamMatch {
    int lit_a = 0, lit_b = 0;
    int unmatched = 0;
};

SeamMatch match_across(const std::vector<int>& a, const std::vector<int>& b) {
    SeamMatch m;
    auto near_lit = [](const std::vector<int>& side, int at) {
        for (int d = -3; d <= 3; d++)
            if (at + d >= 0 && at + d < (int)side.size() && side[at + d]) return true;
        return false;
    };
    for (int i = 0; i < (int)a.size(); i++) {
        m.lit_a += a[i] != 0;
        m.lit_b += b[i] != 0;
        m.unmatched += (a[i] && !near_lit(b, i)) + (b[i] && !near_lit(a, i));
    }
    return m;
}

int lit(unsigned long pixel) {
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) > 120;
}

// The match of the two pixel lines of a strip across a seam `length` pixels long: two columns
// (the primary's on the left) for a vertical seam, else two rows (the primary's below).
SeamMatch match_along_seam(const Area& strip, bool vertical, int length) {
    std::vector<int> primary_side(length), other_side(length);
    for (int i = 0; i < length; i++) {
        const size_t first = vertical ? (size_t)i * 2 : (size_t)i;
        const size_t second = vertical ? first + 1 : first + length;
        primary_side[i] = lit(strip.values[vertical ? first : second]);
        other_side[i] = lit(strip.values[vertical ? second : first]);
    }
    return match_across(primary_side, other_side);
}

} // namespace

// A body drawn across a seam goes on at the same place and scale on the other monitor, in every
// layout: the two pixel lines either side of the seam light at the same places.
TEST_F(OtherMonitors, ABodyAcrossASeamGoesOnWithoutAJump) {
    ScopedEnv display("DISPLAY", server->name.c_str());
    struct SeamCase {
        const char* name;
        const char* outputs;
        MonitorArea primary, second;
        bool vertical; // the seam runs down the primary's right edge, else along its top
    };
    const SeamCase cases[] = {
        {"equal, side by side",
         "--output DUMMY0 --mode 1024x768 --pos 0x0 --output DUMMY1 --mode 1024x768 --pos 1024x0",
         {0, 0, 1024, 768},
         {1024, 0, 1024, 768},
         true},
        {"200 px lower",
         "--output DUMMY0 --mode 1024x768 --pos 0x0 --output DUMMY1 --mode 1024x768 --pos 1024x200",
         {0, 0, 1024, 768},
         {1024, 200, 1024, 768},
         true},
        {"one above",
         "--output DUMMY0 --mode 1024x768 --pos 0x768 --output DUMMY1 --mode 1024x768 --pos 0x0",
         {0, 768, 1024, 768},
         {0, 0, 1024, 768},
         false},
        {"unequal sizes",
         "--output DUMMY0 --mode 1024x768 --pos 0x0 --output DUMMY1 --mode 1280x1024 --pos 1024x0",
         {0, 0, 1024, 768},
         {1024, 0, 1280, 1024},
         true},
    };
    for (const SeamCase& c : cases) {
        ASSERT_TRUE(server->lay_out(c.outputs)) << c.name;
        SaverRun run(STILL_FIELD + "glow=0\n", c.primary);
        ASSERT_TRUE(run.started) << c.name;
        ASSERT_EQ(other_monitor_window_count(), 1) << c.name;
        const MonitorArea& p = c.primary;
        const MonitorArea& o = c.second;
        // The seam's shared stretch, and the point halfway along it.
        int from = 0, to = 0, seam = 0;
        if (c.vertical) {
            from = std::max(p.y, o.y), to = std::min(p.y + p.height, o.y + o.height);
            seam = p.x + p.width;
            run.place(0, known_shape(false), seam, (from + to) / 2.0, 45.0f, 9.0f, 0.7f);
        } else {
            from = std::max(p.x, o.x), to = std::min(p.x + p.width, o.x + o.width);
            seam = p.y;
            run.place(0, known_shape(false), (from + to) / 2.0, seam, 45.0f, 9.0f, 0.7f);
        }
        run.draw(3);
        const Area strip = c.vertical ? grab(server->name, seam - 1, from, 2, to - from)
                                      : grab(server->name, from, seam - 1, to - from, 2);
        ASSERT_FALSE(strip.values.empty()) << c.name;
        const SeamMatch m = match_along_seam(strip, c.vertical, to - from);
        std::printf("%s: %d and %d lit, %d unmatched\n", c.name, m.lit_a, m.lit_b, m.unmatched);
        EXPECT_GE(m.lit_a, 6) << c.name;
        EXPECT_GE(m.lit_b, 6) << c.name;
        EXPECT_EQ(m.unmatched, 0) << c.name;
    }
    server->connect_second();
}

namespace {

// The mean colour, channel by channel, of the pixels of a monitor's picture whose distance from
// (cx, cy) lies in [r0, r1).
struct Mean {
    double r = 0, g = 0, b = 0;
};

Mean ring_mean(const Area& area, int cx, int cy, int r0, int r1) {
    Mean m;
    int n = 0;
    for (int y = std::max(0, cy - r1); y < std::min(area.height, cy + r1); y++)
        for (int x = std::max(0, cx - r1); x < std::min(area.width, cx + r1); x++) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 < r0 * r0 || d2 >= r1 * r1) continue;
            const unsigned long v = area.values[(size_t)y * area.width + x];
            m.r += (v >> 16) & 0xFF, m.g += (v >> 8) & 0xFF, m.b += v & 0xFF;
            n++;
        }
    if (n > 0) m.r /= n, m.g /= n, m.b /= n;
    return m;
}

double largest_difference(const Mean& a, const Mean& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

struct Spot {
    const char* name;
    int x, y;    // on each monitor
    int reach;   // radius of the profile, pixels
    int min_lit; // lit pixels the spot must hold on each monitor
};

// The spot lights up on both monitors' pictures and has the same profile there, ring by ring
// 4 pixels wide, within one step.
void expect_same_spot(const Area& first, const Area& second, const Spot& spot) {
    int lit_first = 0, lit_second = 0;
    for (int y = spot.y - spot.reach; y < spot.y + spot.reach; y++)
        for (int x = spot.x - spot.reach; x < spot.x + spot.reach; x++) {
            lit_first += lit(first.values[(size_t)y * first.width + x]);
            lit_second += lit(second.values[(size_t)y * second.width + x]);
        }
    EXPECT_GE(lit_first, spot.min_lit) << spot.name;
    EXPECT_GE(lit_second, spot.min_lit) << spot.name;
    for (int r = 0; r < spot.reach; r += 4) {
        const Mean a = ring_mean(first, spot.x, spot.y, r, r + 4);
        const Mean b = ring_mean(second, spot.x, spot.y, r, r + 4);
        EXPECT_LE(largest_difference(a, b), 1.0) << spot.name << " at radius " << r;
    }
}

} // namespace

// Every monitor has the primary's look: the same body and the same magnifier at the same place
// of two equal monitors show the same glow around them, ring by ring, the same lens, and the
// same background, each within one step.
TEST_F(OtherMonitors, EveryMonitorHasThePrimarysGlowLensesAndBackground) {
    ScopedEnv display("DISPLAY", server->name.c_str());
    const MonitorArea primary = {0, 0, 1024, 768};
    ASSERT_TRUE(server->lay_out(
        "--output DUMMY0 --mode 1024x768 --pos 0x0 --output DUMMY1 --mode 1024x768 --pos 1024x0"));
    SaverRun run("density=2\nspeed=0\ntumble=0\nflicker=0\nhue_cycle=0\nmag_count=2\n"
                 "glass_count=0\nmirror_count=0\n",
                 primary);
    ASSERT_TRUE(run.started);
    ASSERT_EQ(body_state.active, 4); // two magnifiers, then two wire-frame bodies
    // A flat body, square to the view, looks the same wherever it lies on the image plane.
    const int32_t flat = known_shape(true);
    ASSERT_GE(flat, 0);
    // Each at the same distance from the eye, since brightness falls with the distance.
    for (int m = 0; m < 2; m++) {
        const double x = 512 + 1024 * m;
        run.place_at_distance(m, body_state.pool[m].shape, x, 600, 40.0, 0.075);
        run.place_at_distance(2 + m, flat, x, 300, 40.0, 0.15);
    }
    run.draw(3);
    const Area first = grab(server->name, 0, 0, 1024, 768);
    const Area second = grab(server->name, 1024, 0, 1024, 768);
    ASSERT_FALSE(first.values.empty());
    ASSERT_FALSE(second.values.empty());
    const Spot spots[] = {{"body", 512, 300, 160, 200}, {"magnifier", 512, 600, 60, 100}};
    for (const Spot& spot : spots)
        expect_same_spot(first, second, spot);
    const Mean background_first = ring_mean(first, 512, 768, 300, 2000);
    const Mean background_second = ring_mean(second, 512, 768, 300, 2000);
    std::printf("background %.1f %.1f %.1f and %.1f %.1f %.1f\n", background_first.r,
                background_first.g, background_first.b, background_second.r, background_second.g,
                background_second.b);
    EXPECT_LE(largest_difference(background_first, background_second), 1.0);
    server->connect_second();
}

#endif
