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
#include "bodies/pool.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <cmath>
#include <numbers>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
// After GoogleTest: Xlib's macros (None, Bool) would rename names inside it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
    // Read twice in a row, the clocks differ.
    EXPECT_NE(clock_seed(), clock_seed());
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

class OtherMonitors : public ::testing::Test {
  protected:
    static TwoMonitorServer* server;
    TempDir home;

    static int lock_fd;

    // One two-monitor server at a time on this machine: the tests of other build trees (and the
    // other tests of this one, which ctest runs at once) wait for it.
    static void SetUpTestSuite() {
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

struct LayoutStep {
    const char* name;
    const char* outputs; // xrandr's arguments
    MonitorArea primary; // where the primary monitor lies after the step
    MonitorArea second;  // and the second
    int windows;         // the saver's windows after it
};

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
            const auto changed = std::chrono::steady_clock::now();
            Area primary, second;
            int windows = 0;
            // Bounded: the layout is followed within a second; this only waits for it.
            for (int tries = 0; tries < 100; tries++) {
                const MonitorArea& p = step.primary;
                const MonitorArea& o = step.second;
                primary = grab(server->name, p.x, p.y, p.width, p.height);
                second = grab(server->name, o.x, o.y, o.width, o.height);
                windows = prismfall_windows(server->name);
                const bool covered =
                    !primary.values.empty() && !second.values.empty() &&
                    primary.count(UNCOVERED) == 0 && second.count(UNCOVERED) == 0 &&
                    primary.count(0x000000) < (int)primary.values.size() / 2 &&
                    (step.windows == 1 || second.count(0x000000) == (int)second.values.size());
                if (covered && windows == step.windows) break;
                pause_seconds(0.05);
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - changed).count();
            std::printf("%s: covered again after %.2f s\n", step.name, seconds);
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
    settings = DEFAULT_SETTINGS;
    screensaver_mode = 1;
    forced_seed = 24;
    std::vector<unsigned char> pixels;
    if (start_up() != 0) return pixels;
    // Shapes that follow the clock would differ between runs; a fixed solid stands in for them.
    int fixed = 0;
    while (fixed < catalogue.shape_count && buffer_kind[fixed] == BUFFER_KIND_DYNAMIC)
        fixed++;
    for (int i = 0; i < active_bodies; i++)
        if (buffer_kind[body_pool[i].shape] == BUFFER_KIND_DYNAMIC) body_pool[i].shape = fixed;
    for (int frame = 0; frame < 3; frame++) {
        quit_requested = 0; // the pointer's first report is no input here
        glfwSetTime(frame_clock.previous_time + 0.02);
        run_frame();
    }
    if (others) *others = other_monitor_window_count();
    pixels.resize((size_t)frame_width * frame_height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame_width, frame_height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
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
