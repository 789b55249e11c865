// The window layer: the one window the frame loop draws into, and the clock it runs on.
//
// Three kinds. The GLFW window is the application's 1100 x 760 window or the screensaver's full
// screen; it owns its input. The foreign window belongs to another program (a screensaver
// daemon's window, or the root window of a desktop); the screensaver draws into it through GLX
// at whatever size it has each frame, reads no input from it, and ends on SIGTERM or SIGINT
// (hack mode). The layer-shell window is the screensaver's own on a Wayland compositor that has
// the layer shell (app/wl_window.h): no GLFW window, and input of its own. Start-up, the frame
// loop and the renderer see only the calls below.
#pragma once

#include "app/monitor_mode.h"
#include "render/gl_resources.h"

struct GLFWwindow;

inline constexpr int APP_WINDOW_WIDTH = 1100; // application window, screen coordinates
inline constexpr int APP_WINDOW_HEIGHT = 760; // application window, screen coordinates

// Where hack mode draws, as the command line and the environment name it.
enum class HackTargetKind {
    none,    // no window given: the screensaver opens its own full-screen window
    window,  // a window id: -window-id ID, or XSCREENSAVER_WINDOW
    root,    // -root: the virtual root a desktop or daemon set, else the root window
    invalid, // a window id that does not read as one; message holds why
};

struct HackTarget {
    HackTargetKind kind;
    unsigned long window_id; // the X window of kind window
    char message[160];       // of kind invalid: what was wrong, for standard error
};

// The two options, each also with two dashes (XScreenSaver 6 rewrites "-root" as "--root").
inline constexpr const char* HACK_WINDOW_OPTION = "-window-id"; // followed by the window id
inline constexpr const char* HACK_ROOT_OPTION = "-root";        // draw on the (virtual) root
inline constexpr const char* HACK_WINDOW_VARIABLE =
    "XSCREENSAVER_WINDOW";                                // window id, hex or decimal
inline constexpr unsigned long X_ID_LIMIT = 0x1FFFFFFFul; // X resource ids have 29 bits

// Reads the screensaver's hack-mode target from its arguments and the XSCREENSAVER_WINDOW value
// (null when unset). -window-id wins over the variable, which wins over -root; an id reads as
// hexadecimal after "0x", else as decimal, and must name a window (1 .. 2^29 - 1). Either
// option may be written with one dash or two.
HackTarget find_hack_target(int argc, const char* const* argv, const char* window_variable);

// Opens the window of the run mode (screensaver 1, application 0) and makes its GL context
// current: the foreign window when hack_target names one; for the screensaver on a Wayland
// compositor with the layer shell, its layer-shell window (app/wl_window.h); else a GLFW window
// (GLFW is initialised here and ended by close_window). Prints why on standard error and returns
// false when it cannot.
bool open_window(int screensaver);

// True when the foreign window is the one drawn into.
bool window_is_foreign();

// Seconds since the window layer started; the frame loop's clock.
double window_time();

// The drawable's current size in pixels (the foreign window is asked every frame).
void window_framebuffer_size(int& width, int& height);

// True once the run should end: the GLFW window was asked to close; the foreign window saw
// SIGTERM or SIGINT, or went away.
bool window_should_close();

// The swap interval: 0 free-running, 1 tied to the display's refresh.
void window_swap_interval(int interval);

// Shows the finished frame.
void window_swap();

// Handles pending window-system events (input callbacks run here for the GLFW window).
void window_poll();

// The window's content scale: logical to drawn pixels, 1 at the standard 96 dpi (and for the
// foreign window). The same across and down on Windows and X11.
float window_content_scale();

// GL entry points by name for the current context.
GlProcLookup window_proc_lookup();

// Releases the context and closes what open_window opened; never destroys a foreign window.
// Returns the exit status: 0 (also when a foreign window was destroyed under the run), or 1
// when some other X error ended it (message printed).
int close_window();
