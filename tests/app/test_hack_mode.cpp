// The screensaver's hack mode: the window id rule in-process, and the real program drawing into
// a plain X window that the test made on an X server of its own, the way a screensaver daemon
// hands over its window.
// Linux only: drawing into a window another X11 program made.
#ifndef _WIN32
#include "app/app_state.h"
#include "app/window.h"
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None, Bool) would rename names inside it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using prismfall::app_state;

// ---------------------------------------------------------------------------------------------
// The target rule
// ---------------------------------------------------------------------------------------------

struct TargetCase {
    std::vector<const char*> args; // after the program name
    const char* variable;          // XSCREENSAVER_WINDOW, null when unset
    HackTargetKind kind;
    unsigned long window_id;
};

TEST(HackTarget, WindowIdOptionThenVariableThenRoot) {
    const TargetCase cases[] = {
        {{}, nullptr, HackTargetKind::none, 0},
        {{"/s"}, nullptr, HackTargetKind::none, 0},
        {{"-window-id", "0x2a00007"}, nullptr, HackTargetKind::window, 0x2a00007},
        {{"-window-id", "0X1F"}, nullptr, HackTargetKind::window, 31},
        {{"-window-id", "44040199"}, nullptr, HackTargetKind::window, 44040199},
        {{"-root"}, nullptr, HackTargetKind::root, 0},
        {{"--root"}, nullptr, HackTargetKind::root, 0}, // as XScreenSaver 6 passes it
        {{"---root"}, nullptr, HackTargetKind::none, 0},
        {{"--window-id", "0x33"}, nullptr, HackTargetKind::window, 0x33},
        {{"-root"}, "0x400001", HackTargetKind::window, 0x400001},
        {{}, "4194305", HackTargetKind::window, 4194305},
        {{}, "", HackTargetKind::none, 0},
        {{"-window-id", "0x10", "-root"}, "0x20", HackTargetKind::window, 0x10},
        {{"-root", "-window-id", "0x10"}, nullptr, HackTargetKind::window, 0x10},
        // Ids that do not name a window.
        {{"-window-id"}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", ""}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", "0"}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", "0x"}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", "-5"}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", " 12"}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", "12abc"}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", "0x20000000"}, nullptr, HackTargetKind::invalid, 0},
        {{"-window-id", "99999999999999999999999"}, nullptr, HackTargetKind::invalid, 0},
        {{"-root"}, "window", HackTargetKind::invalid, 0},
    };
    for (const TargetCase& c : cases) {
        std::vector<const char*> argv = {"prismfall-saver"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const HackTarget target = find_hack_target((int)argv.size(), argv.data(), c.variable);
        const std::string label = (argv.size() > 1 ? std::string(argv.back()) : "") + " / " +
                                  (c.variable ? c.variable : "unset");
        EXPECT_EQ(target.kind, c.kind) << label;
        EXPECT_EQ(target.window_id, c.window_id) << label;
        if (c.kind == HackTargetKind::invalid) {
            EXPECT_STRNE(target.message, "") << label;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The real program in a window of the test's own
// ---------------------------------------------------------------------------------------------

namespace {

constexpr unsigned long UNDRAWN = 0xFF0000;  // the window's background: pure red, never drawn
constexpr int WINDOW_X = 140, WINDOW_Y = 90; // where the window sits on the root, pixels
constexpr int FIRST_W = 320, FIRST_H = 240;  // its size at the start, pixels
constexpr int WIDER_W = 520, WIDER_H = 400;  // its size after the resize, pixels
constexpr double DRAW_WAIT = 20.0;           // longest wait for a drawn window, seconds

// A screen's pixels as X returns them.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned long> values;
    unsigned long at(int x, int y) const { return values[(size_t)y * width + x]; }
};

Pixels grab(Display* display, Window window, int width, int height) {
    Pixels pixels;
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.values.resize((size_t)width * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            pixels.values[(size_t)y * width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
    XDestroyImage(image);
    return pixels;
}

int channel_sum(unsigned long pixel) {
    return (int)((pixel >> 16) & 0xFF) + (int)((pixel >> 8) & 0xFF) + (int)(pixel & 0xFF);
}

// Pixels of the box [x0, x1) x [y0, y1) still showing the background, and pixels lit well above
// the clear colour.
struct BoxCount {
    int undrawn = 0;
    int lit = 0;
};

BoxCount count_box(const Pixels& pixels, int x0, int y0, int x1, int y1) {
    BoxCount count;
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) {
            const unsigned long p = pixels.at(x, y);
            if (p == UNDRAWN)
                count.undrawn += 1;
            else if (channel_sum(p) > 120)
                count.lit += 1;
        }
    }
    return count;
}

// The state letter of /proc/PID/stat: a process that has ended but is not yet reaped is 'Z'.
char process_state(int pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// True once the process has a handler of its own for SIGTERM (the SigCgt mask of its status).
bool catches_sigterm(int pid) {
    const std::string status = read_file("/proc/" + std::to_string(pid) + "/status");
    const size_t at = status.find("SigCgt:");
    if (at == std::string::npos) return false;
    const unsigned long long mask = std::strtoull(status.c_str() + at + 7, nullptr, 16);
    return (mask >> (SIGTERM - 1)) & 1;
}

// Names in folder that a save's temporary file takes (the settings file's name, a dot and more):
// a run that saved nothing, or saved and finished, leaves none.
std::vector<std::string> settings_temporaries_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".prismfall.", 0) == 0) names.push_back(name);
    }
    return names;
}

void pause_seconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// One saver started on a window of its own that is destroyed at a set moment after the start.
struct LossRun {
    Window window = 0;
    pid_t pid = -1;
    double loss_at = 0.0; // seconds after the start
    std::chrono::steady_clock::time_point started;
    bool destroyed = false;
    int status = -2; // -2: still running, -1: killed or died of a signal
    std::string err_path;
};

// Starts the saver on window with its standard error into err_path; the environment is this
// process's (the sanitizer build's preload included) with HOME and DISPLAY set.
pid_t start_saver_on(Window window, const std::string& home, const std::string& display,
                     const std::string& err_path) {
    char id[32];
    snprintf(id, sizeof id, "0x%lx", window);
    fflush(nullptr);
    const pid_t child = fork();
    if (child != 0) return child;
    const int null_fd = open("/dev/null", O_RDWR);
    const int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(null_fd, STDIN_FILENO);
    dup2(null_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    setenv("HOME", home.c_str(), 1);
    setenv("DISPLAY", display.c_str(), 1);
    execl(PRISMFALL_SAVER_PATH, PRISMFALL_SAVER_PATH, "-window-id", id, (char*)nullptr);
    _exit(127);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Records the run's end if it has ended, or kills it when give_up; true once it has ended.
bool reap(LossRun& run, bool give_up) {
    int status = 0;
    if (waitpid(run.pid, &status, WNOHANG) == run.pid) {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }
    if (!give_up) return false;
    kill(run.pid, SIGKILL);
    waitpid(run.pid, &status, 0);
    run.status = -1;
    return true;
}

class HackMode : public ::testing::Test {
  protected:
    TempDir home;
    PrivateDisplay server;
    Display* display = nullptr;
    Window window = 0;
    Window root = 0;

    void SetUp() override {
        ASSERT_FALSE(server.name.empty()) << "Xvfb did not start";
        display = XOpenDisplay(server.name.c_str());
        ASSERT_NE(display, nullptr);
        root = DefaultRootWindow(display);
        window =
            XCreateSimpleWindow(display, root, WINDOW_X, WINDOW_Y, FIRST_W, FIRST_H, 0, 0, UNDRAWN);
        XMapWindow(display, window);
        XSync(display, False);
        // Many bodies, so that every part of the window holds some lit line.
        write_file(home.file(".prismfall"), "density=900\nglow=0\nspeed=0\nsize_min=3\n");
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
    }
    std::vector<std::string> env(const std::string& variable = "") const {
        std::vector<std::string> entries = {"HOME=" + home.path, "DISPLAY=" + server.name};
        if (!variable.empty()) entries.push_back("XSCREENSAVER_WINDOW=" + variable);
        return entries;
    }
    std::string hex_id() const {
        char text[32];
        snprintf(text, sizeof text, "0x%lx", window);
        return text;
    }

    // Waits until no pixel of the window's top-left w x h shows the background.
    Pixels wait_until_drawn(int w, int h) {
        Pixels pixels;
        for (double waited = 0.0; waited < DRAW_WAIT; waited += 0.1) {
            pixels = grab(display, window, w, h);
            if (!pixels.values.empty() && count_box(pixels, 0, 0, w, h).undrawn == 0) break;
            pause_seconds(0.1);
        }
        return pixels;
    }

    // Starts one saver per run, each on a new window of its own, destroys each window at its
    // run's moment and waits for every run to end (killing one still there END_WAIT seconds
    // after its loss), recording how each ended.
    void run_losing_their_windows(const std::vector<LossRun*>& batch) {
        constexpr double END_WAIT = 20.0; // seconds a run may take to end after its loss
        for (LossRun* run : batch) {
            run->window = XCreateSimpleWindow(display, root, WINDOW_X, WINDOW_Y, FIRST_W, FIRST_H,
                                              0, 0, UNDRAWN);
            XMapWindow(display, run->window);
        }
        XSync(display, False);
        for (LossRun* run : batch) {
            run->pid = start_saver_on(run->window, home.path, server.name, run->err_path);
            run->started = std::chrono::steady_clock::now();
        }
        for (size_t running = batch.size(); running > 0; pause_seconds(0.002)) {
            for (LossRun* run : batch) {
                const double since = seconds_since(run->started);
                if (!run->destroyed && since >= run->loss_at) {
                    XDestroyWindow(display, run->window);
                    XSync(display, False);
                    run->destroyed = true;
                }
                if (run->status == -2 && reap(*run, since > run->loss_at + END_WAIT)) running--;
            }
        }
    }

    // Everything a run in the window must show: drawn inside and nowhere else, a resize
    // followed, input ignored; then SIGTERM ends it.
    void check_a_run_in_the_window(const std::string& label) {
        const Pixels screen_before = grab(display, root, 1280, 1024);
        const Pixels first = wait_until_drawn(FIRST_W, FIRST_H);
        const BoxCount inside = count_box(first, 0, 0, FIRST_W, FIRST_H);
        EXPECT_EQ(inside.undrawn, 0) << label;
        EXPECT_GT(inside.lit, 100) << label;

        const Pixels screen_after = grab(display, root, 1280, 1024);
        int changed_outside = 0;
        for (int y = 0; y < 1024; y++) {
            for (int x = 0; x < 1280; x++) {
                const bool in_window = x >= WINDOW_X && x < WINDOW_X + FIRST_W && y >= WINDOW_Y &&
                                       y < WINDOW_Y + FIRST_H;
                if (!in_window && screen_after.at(x, y) != screen_before.at(x, y))
                    changed_outside += 1;
            }
        }
        EXPECT_EQ(changed_outside, 0) << label;

        // The old viewport ends at FIRST_W and at the old top edge (GL counts from the bottom);
        // lines beyond both show that the new size is drawn, not just cleared.
        XResizeWindow(display, window, WIDER_W, WIDER_H);
        XSync(display, False);
        pause_seconds(0.5);
        const Pixels wider = wait_until_drawn(WIDER_W, WIDER_H);
        EXPECT_EQ(count_box(wider, 0, 0, WIDER_W, WIDER_H).undrawn, 0) << label;
        EXPECT_GT(count_box(wider, FIRST_W, 0, WIDER_W, WIDER_H).lit, 1000) << label;
        EXPECT_GT(count_box(wider, 0, 0, FIRST_W, WIDER_H - FIRST_H).lit, 1000) << label;

        const std::string xdotool = "DISPLAY=" + server.name + " xdotool ";
        run_shell(xdotool + "mousemove --window " + std::to_string(window) +
                  " 30 30 sleep 0.1 mousemove_relative 80 60 click 1 key a key Escape" +
                  " >/dev/null 2>&1");
        pause_seconds(0.5);
        EXPECT_NE(process_state(running_child_pid), 'Z') << label << ": input ended the run";
        kill(running_child_pid, SIGTERM);
    }
};

} // namespace

TEST_F(HackMode, DrawsIntoTheGivenWindowFollowsItsSizeAndEndsOnlyOnASignal) {
    const std::string saved = read_file(home.file(".prismfall"));
    struct stat before = {};
    ASSERT_EQ(stat(home.file(".prismfall").c_str(), &before), 0);

    struct LaunchCase {
        const char* name;
        std::vector<std::string> args;
        std::string variable;
    };
    const LaunchCase cases[] = {
        {"-window-id", {"-window-id", hex_id()}, ""},
        {"XSCREENSAVER_WINDOW over -root", {"-root"}, std::to_string(window)},
    };
    for (const LaunchCase& c : cases) {
        XResizeWindow(display, window, FIRST_W, FIRST_H);
        XClearWindow(display, window);
        XSync(display, False);
        const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, c.args, env(c.variable), "",
                                              60.0, [&] { check_a_run_in_the_window(c.name); });
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
    struct stat after = {};
    ASSERT_EQ(stat(home.file(".prismfall").c_str(), &after), 0);
    EXPECT_EQ(read_file(home.file(".prismfall")), saved);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(settings_temporaries_in(home.path), std::vector<std::string>{});
}

// -root draws into the window a desktop marked as the virtual root, not over the whole screen.
TEST_F(HackMode, RootMeansTheVirtualRoot) {
    const Atom property = XInternAtom(display, "__SWM_VROOT", False);
    XChangeProperty(display, window, property, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&window), 1);
    XSync(display, False);
    const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {"-root"}, env(), "", 60.0, [&] {
        const Pixels screen_before = grab(display, root, 1280, 1024);
        const Pixels drawn = wait_until_drawn(FIRST_W, FIRST_H);
        EXPECT_EQ(count_box(drawn, 0, 0, FIRST_W, FIRST_H).undrawn, 0);
        const Pixels screen_after = grab(display, root, 1280, 1024);
        // The screen's top-left corner lies outside the window.
        EXPECT_EQ(screen_after.at(10, 10), screen_before.at(10, 10));
        EXPECT_EQ(screen_after.at(1200, 1000), screen_before.at(1200, 1000));
        kill(running_child_pid, SIGINT);
    });
    EXPECT_EQ(run.status, 0) << run.err;
}

// A daemon that is done may destroy its window instead of signalling the saver.
TEST_F(HackMode, AWindowDestroyedUnderTheRunEndsItQuietly) {
    const ProcessResult run =
        run_process(PRISMFALL_SAVER_PATH, {"--window-id", hex_id()}, env(), "", 30.0, [&] {
            wait_until_drawn(FIRST_W, FIRST_H);
            XDestroyWindow(display, window);
            XSync(display, False);
        });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

// Where in a frame the daemon destroys the window.
enum class LossMoment {
    before_the_size,    // between frames: the frame's own size query is the first to fail
    before_the_drawing, // after the size query: the GL driver's own query is the first to fail
    before_the_swap,    // after the drawing: the swap is the first to fail
};

// Fills the stack below its caller with one value, so that what a callee reads before writing
// it is that value rather than whatever earlier calls left there.
[[gnu::noinline]] static void paint_stack(unsigned value) {
    unsigned words[16384];
    for (unsigned& word : words)
        word = value;
    asm volatile("" : : "r"(words) : "memory"); // the stores must happen
}

// Runs frames into the window as the saver's frame loop does, and destroys it, as its daemon
// would, at the moment given of the frame after FRAMES_BEFORE whole ones. Ends the process:
// with close_window's status when the run sees its end, 2 when the window cannot be opened, 3
// when the run goes on without its window.
[[noreturn]] static void run_frames_losing_the_window(const std::string& display_name,
                                                      Window doomed, LossMoment moment) {
    constexpr int FRAMES_BEFORE = 3; // frames drawn whole before the one the window is lost in
    constexpr int FRAMES_AFTER = 3;  // frames the run may still try before it must have ended
    // What the driver finds where it keeps the size it could not ask: a width and a height of
    // 65535 pixels, a size llvmpipe renders out of bounds at (a lucky stack holds the old size).
    constexpr unsigned STALE_SIZE = 0xFFFF;
    set_env("DISPLAY", display_name.c_str());
    app_state.hack_target = {HackTargetKind::window, doomed, ""};
    if (!open_window(1)) _exit(2);
    Display* daemon = XOpenDisplay(display_name.c_str());
    const auto lose_at = [&](int frame, LossMoment now) {
        if (frame != FRAMES_BEFORE || now != moment) return;
        XDestroyWindow(daemon, doomed);
        XSync(daemon, False);
    };
    for (int frame = 0; frame <= FRAMES_BEFORE + FRAMES_AFTER; frame++) {
        if (window_should_close()) _exit(close_window());
        lose_at(frame, LossMoment::before_the_size);
        int width = 0, height = 0;
        window_framebuffer_size(width, height);
        lose_at(frame, LossMoment::before_the_drawing);
        paint_stack(STALE_SIZE);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBegin(GL_LINES);
        glVertex2f(-1.0f, -1.0f);
        glVertex2f(1.0f, 1.0f);
        glEnd();
        lose_at(frame, LossMoment::before_the_swap);
        window_swap();
        window_poll();
    }
    _exit(3);
}

// Wherever in the frame the window goes, the run ends with status 0 and says nothing. The GL
// driver that gets no size back renders at whatever size its stack held, unless the error ends
// the run first. The frames run in a child process, since the run's end ends the process.
TEST_F(HackMode, AWindowDestroyedAnywhereInAFrameEndsTheRunQuietly) {
    const LossMoment moments[] = {LossMoment::before_the_size, LossMoment::before_the_drawing,
                                  LossMoment::before_the_swap};
    for (LossMoment moment : moments) {
        XSync(display, False);
        EXPECT_EXIT(run_frames_losing_the_window(server.name, window, moment),
                    ::testing::ExitedWithCode(0), "^$")
            << "moment " << (int)moment;
        // Each child destroyed the window; the next one gets a new one at the same place.
        window =
            XCreateSimpleWindow(display, root, WINDOW_X, WINDOW_Y, FIRST_W, FIRST_H, 0, 0, UNDRAWN);
        XMapWindow(display, window);
        XSync(display, False);
    }
}

// A daemon may destroy its window at any moment after it started the saver: before the saver
// has looked at it, while the context is being made, in the first frames or later. Every run
// ends with status 0 and says nothing. The moments are spread evenly over the first LATEST_LOSS
// seconds, which cover the start-up (the catalogue build, the display, the context) and a few
// frames; the runs go AT_ONCE at a time to keep the test short.
TEST_F(HackMode, AWindowDestroyedAtAnyMomentEndsTheRunQuietly) {
    constexpr int RUNS = 200;
    constexpr int AT_ONCE = 10;
    constexpr double LATEST_LOSS = 0.6; // seconds after the start
    std::vector<LossRun> runs(RUNS);
    for (int i = 0; i < RUNS; i++) {
        runs[i].loss_at = LATEST_LOSS * i / (RUNS - 1);
        runs[i].err_path = home.file("err-" + std::to_string(i));
    }
    for (int first = 0; first < RUNS; first += AT_ONCE) {
        std::vector<LossRun*> batch;
        for (int i = first; i < std::min(first + AT_ONCE, RUNS); i++)
            batch.push_back(&runs[i]);
        run_losing_their_windows(batch);
    }
    int failed = 0;
    for (const LossRun& run : runs) {
        const std::string err = read_file(run.err_path);
        if (run.status == 0 && err.empty()) continue;
        if (++failed <= 5)
            ADD_FAILURE() << "window lost " << run.loss_at << " s after the start: status "
                          << run.status << ", " << err;
    }
    EXPECT_EQ(failed, 0) << "runs of " << RUNS << " that did not end quietly";
}

// A daemon may give up on the saver while it is still opening its window.
TEST_F(HackMode, ASignalDuringStartUpStillEndsCleanly) {
    const ProcessResult run =
        run_process(PRISMFALL_SAVER_PATH, {"-window-id", hex_id()}, env(), "", 30.0, [] {
            // Before main has installed its handler, SIGTERM would end any program; the signal
            // is sent the moment the handler is there, while the window is still opening.
            for (int tries = 0; tries < 2000 && !catches_sigterm(running_child_pid); tries++)
                pause_seconds(0.001);
            kill(running_child_pid, SIGTERM);
        });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(home.file(".prismfall")), "density=900\nglow=0\nspeed=0\nsize_min=3\n");
}

TEST_F(HackMode, AWindowThatCannotBeDrawnIntoFailsWithAMessage) {
    struct FailureCase {
        std::vector<std::string> args;
        const char* message;
    };
    const FailureCase cases[] = {
        {{"-window-id", "0x1fffff1"}, "there is no window 0x1fffff1"},
        {{"-window-id", "twelve"}, "-window-id is not a window id: 'twelve'"},
        {{"-window-id"}, "-window-id is not a window id: ''"},
    };
    for (const FailureCase& c : cases) {
        const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, c.args, env(), "", 30.0);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

#endif
