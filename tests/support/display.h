// The display side of the tests' fixtures: X servers of a test's own, the rule that skips a GL
// test without a display, and a hidden GLFW window with its context current.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Starts an X server (the program and its arguments; "-displayfd FD" is added) with standard
// input and output on /dev/null and without the sanitizer preload, and waits until it accepts
// connections. Returns its process id (-1 when it could not be started) and sets name to its
// display (such as ":93"), empty when it reported none.
int start_x_server(const std::vector<std::string>& command, std::string& name);

// An X server of the test's own (Xvfb, 1280 x 1024), so that input sent to it reaches only the
// programs the test starts there, whatever else runs beside it. name is empty when it could not
// be started, and always on Windows, which has no X server to start.
struct PrivateDisplay {
    // reset_when_idle: a server that resets whenever its last client leaves, as one started
    // without -noreset does.
    explicit PrivateDisplay(bool reset_when_idle = false);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    std::string name; // such as ":93"
    int pid = -1;
};

// True when a display is reachable (the GL tests skip themselves otherwise): DISPLAY on X11;
// always on Windows, where every session has its desktop.
bool display_available();

// The one rule for a test that needs a GL window: without an X display it is skipped; with one,
// a window that cannot be had (after HiddenGlWindow's tries) fails it. For a test body or SetUp.
#define SKIP_WITHOUT_DISPLAY()                                                                     \
    do {                                                                                           \
        if (!display_available()) GTEST_SKIP() << "no X display";                                  \
    } while (0)

struct GLFWwindow;

// GLFW and a hidden window of the given size (samples per pixel, 0 for exact pixels) with its
// context current, both ended with the scope. An X server that resets when its last client
// leaves refuses connections for a moment, so a failed start is tried again a few times, a
// little apart. window is null when no display or still no window could be had.
struct HiddenGlWindow {
    HiddenGlWindow(int width, int height, int samples);
    ~HiddenGlWindow();
    HiddenGlWindow(const HiddenGlWindow&) = delete;
    HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;
    GLFWwindow* window = nullptr;
};

// Every GL entry point as GLFW finds it, for init_gl_resources_using.
void* glfw_proc_lookup(const char* name);
