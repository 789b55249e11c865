// The display fixtures. The GL window is the same everywhere; the private X server and the
// display's presence have one section for POSIX (Linux under Xvfb) and one for Windows.
#include "support/display.h"

#include "support/test_support.h"

#include "base/file.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#endif

// glfwGetProcAddress returns a plain function pointer; the lookup type hands back an address.
void* glfw_proc_lookup(const char* name) {
    return reinterpret_cast<void*>(glfwGetProcAddress(name));
}

// A server reset takes some milliseconds; eight tries 50, 100, .. 350 ms apart span 1.4 s.
static constexpr int GL_WINDOW_ATTEMPTS = 8;
static constexpr int GL_WINDOW_RETRY_MS = 50; // wait before the second try, growing per try

HiddenGlWindow::HiddenGlWindow(int width, int height, int samples) {
    if (!display_available()) return;
    for (int attempt = 0; attempt < GL_WINDOW_ATTEMPTS && !window; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(GL_WINDOW_RETRY_MS * attempt));
        if (!glfwInit()) continue;
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        glfwWindowHint(GLFW_SAMPLES, samples);
        window = glfwCreateWindow(width, height, "prismfall test", nullptr, nullptr);
        if (!window) glfwTerminate(); // the next try starts from a fresh connection
    }
    if (window) glfwMakeContextCurrent(window);
}

HiddenGlWindow::~HiddenGlWindow() {
    if (window) glfwDestroyWindow(window);
    glfwTerminate();
}

#ifdef _WIN32

// Windows has one desktop per session and no X server to start: name stays empty.
PrivateDisplay::PrivateDisplay(bool) {}

PrivateDisplay::~PrivateDisplay() {}

// A Windows process always has its session's desktop.
bool display_available() {
    return true;
}

#else

int start_x_server(const std::vector<std::string>& command, std::string& name) {
    name.clear();
    int fds[2];
    if (command.empty() || pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        drop_test_preload();
        close(fds[0]);
        redirect_descriptor(open_null_device(false), 0);
        const int null_fd = open_null_device(true);
        redirect_descriptor(null_fd, 1);
        redirect_descriptor(null_fd, 2);
        std::vector<std::string> args = command;
        args.push_back("-displayfd");
        args.push_back(std::to_string(fds[1]));
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return -1;
    }
    // The server writes its display number once it accepts connections.
    char number[32] = {};
    size_t used = 0;
    while (used + 1 < sizeof number) {
        const ssize_t got = read(fds[0], number + used, sizeof number - 1 - used);
        if (got <= 0) break;
        used += (size_t)got;
        if (memchr(number, '\n', used)) break;
    }
    close(fds[0]);
    if (used > 0 && number[0] >= '0' && number[0] <= '9') {
        name = std::to_string(atoi(number));
        name.insert(name.begin(), ':');
    }
    return child;
}

PrivateDisplay::PrivateDisplay(bool reset_when_idle) {
    std::vector<std::string> command = {"Xvfb", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    if (!reset_when_idle) command.push_back("-noreset");
    pid = start_x_server(command, name);
}

PrivateDisplay::~PrivateDisplay() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

bool display_available() {
    const char* display = getenv("DISPLAY");
    return display && *display;
}

// An X server started without -noreset resets when its last client leaves and refuses
// connections for a moment while it does. Each test program holds a connection of its own from
// start to end, so the server cannot reset between its tests, nor under the programs and tools
// they start; only the first connection may meet a reset left by the program before, and is
// tried again.
namespace {
struct DisplayKeeper {
    Display* display = nullptr;
    DisplayKeeper();
    ~DisplayKeeper() {
        if (display) XCloseDisplay(display);
    }
};
} // namespace

// Everything else in the program waits on this connection, so it is tried longer: 24 tries at
// most 250 ms apart, about 5 s.
static constexpr int KEEPER_ATTEMPTS = 24;
static constexpr int KEEPER_RETRY_STEP_MS = 50; // wait before the second try, growing per try
static constexpr int KEEPER_RETRY_LIMIT_MS = 250;

DisplayKeeper::DisplayKeeper() {
    if (!display_available()) return;
    for (int attempt = 0; attempt < KEEPER_ATTEMPTS && !display; ++attempt) {
        const int wait_ms = std::min(KEEPER_RETRY_STEP_MS * attempt, KEEPER_RETRY_LIMIT_MS);
        std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
        display = XOpenDisplay(nullptr);
    }
}

static DisplayKeeper display_keeper;

#endif
