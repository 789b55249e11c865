// The window layer's dispatch: the GLFW window of both programs, the foreign window of the
// screensaver's hack mode, or the screensaver's layer-shell window on Wayland, behind one set of
// calls.
#include "app/window.h"

#include "app/app_state.h"
#include "app/desktop.h"
#include "app/foreign_window.h"
#include "app/other_monitors.h"
#include "app/window_icon.h"
#include "app/wl_window.h"
#include "base/print.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

using prismfall::app_state;

inline constexpr int MULTISAMPLES = 4;             // samples per pixel of the GLFW window
inline constexpr int GLFW_ERROR_REPORT_LIMIT = 16; // GLFW error lines printed in one run

static bool foreign_open = false; // the run draws into a foreign window
static int saver_window = 0;      // the window was opened for the screensaver
static bool layer_open = false;   // the screensaver draws on Wayland's overlay layer

// ---------------------------------------------------------------------------------------------
// The hack-mode target
// ---------------------------------------------------------------------------------------------

// One window id as X prints them: "0x" and hexadecimal digits, or decimal digits.
static bool read_window_id(const char* text, unsigned long& id) {
    if (!text || !*text) return false;
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = hex ? text + 2 : text;
    // strtoul would also take signs, spaces and octal; an id is digits only.
    for (const char* c = digits; *c; c++) {
        const bool digit = hex ? isxdigit((unsigned char)*c) : isdigit((unsigned char)*c);
        if (!digit) return false;
    }
    if (!*digits) return false;
    errno = 0;
    const unsigned long value = strtoul(digits, nullptr, hex ? 16 : 10);
    if (errno == ERANGE || value == 0 || value > X_ID_LIMIT) return false;
    id = value;
    return true;
}

static HackTarget invalid_target(const char* what, const char* text) {
    HackTarget target = {HackTargetKind::invalid, 0, {}};
    format_text(target.message, sizeof target.message, "%s is not a window id: '%.64s'", what,
                text ? text : "");
    return target;
}

// True when arg is the option, with its one dash or with two.
static bool is_option(const char* arg, const char* option) {
    if (arg[0] == '-' && arg[1] == '-') arg += 1;
    return strcmp(arg, option) == 0;
}

HackTarget find_hack_target(int argc, const char* const* argv, const char* window_variable) {
    bool root = false;
    for (int i = 1; i < argc; i++) {
        if (!argv[i]) break;
        if (is_option(argv[i], HACK_ROOT_OPTION)) root = true;
        if (!is_option(argv[i], HACK_WINDOW_OPTION)) continue;
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long id = 0;
        if (!read_window_id(value, id)) return invalid_target(HACK_WINDOW_OPTION, value);
        return {HackTargetKind::window, id, {}};
    }
    if (window_variable && *window_variable) {
        unsigned long id = 0;
        if (!read_window_id(window_variable, id))
            return invalid_target(HACK_WINDOW_VARIABLE, window_variable);
        return {HackTargetKind::window, id, {}};
    }
    if (root) return {HackTargetKind::root, 0, {}};
    return {HackTargetKind::none, 0, {}};
}

// ---------------------------------------------------------------------------------------------
// The GLFW window
// ---------------------------------------------------------------------------------------------

// A window keeps the colour depths it was created with for every later full-screen switch, and a
// full-screen window created with the mode's rate and depths takes the mode as it is.
static void hint_monitor_mode(const MonitorMode& mode) {
    glfwWindowHint(GLFW_RED_BITS, mode.red_bits);
    glfwWindowHint(GLFW_GREEN_BITS, mode.green_bits);
    glfwWindowHint(GLFW_BLUE_BITS, mode.blue_bits);
    glfwWindowHint(GLFW_REFRESH_RATE, mode.refresh_rate);
}

// A window larger than its monitor's work area (1100 x 760 logical pixels at 150 % need 1140 of
// a 1080-pixel screen's rows, caption not counted) is made smaller in the same proportions and
// centred on that area; one that fits keeps the size and place it was given. The size wanted is
// worked out anew: Windows has already cut a window larger than the screen, in other proportions.
static void fit_to_work_area(GLFWwindow* window, GLFWmonitor* monitor) {
    if (!monitor) return;
    float x_scale = 1.0f, y_scale = 1.0f;
    glfwGetWindowContentScale(window, &x_scale, &y_scale);
    const int width = (int)(APP_WINDOW_WIDTH * x_scale);
    const int height = (int)(APP_WINDOW_HEIGHT * y_scale);
    int area_x = 0, area_y = 0, area_width = 0, area_height = 0;
    glfwGetMonitorWorkarea(monitor, &area_x, &area_y, &area_width, &area_height);
    int left = 0, top = 0, right = 0, bottom = 0;
    glfwGetWindowFrameSize(window, &left, &top, &right, &bottom);
    const int room_width = area_width - left - right;
    const int room_height = area_height - top - bottom;
    if (width < 1 || height < 1 || room_width < 1 || room_height < 1) return;
    if (width <= room_width && height <= room_height) return;
    const double shrink = std::min((double)room_width / width, (double)room_height / height);
    const int fitted_width = (int)(width * shrink);
    const int fitted_height = (int)(height * shrink);
    glfwSetWindowSize(window, fitted_width, fitted_height);
    glfwSetWindowPos(window, area_x + left + (room_width - fitted_width) / 2,
                     area_y + top + (room_height - fitted_height) / 2);
}

// The application's window: 1100 x 760 in the monitor's logical pixels (GLFW scales it by the
// monitor's content scale: Windows' display scale, X11's Xft.dpi), hidden until it fits and has
// its icon.
static GLFWwindow* create_application_window(GLFWmonitor* monitor) {
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window =
        glfwCreateWindow(APP_WINDOW_WIDTH, APP_WINDOW_HEIGHT, WINDOW_TITLE, nullptr, nullptr);
    if (window) fit_to_work_area(window, monitor);
    return window;
}

// The screensaver covers the primary monitor at its current mode; the application opens its
// fixed-size window, ready to go full screen at that mode. A screensaver without a monitor to
// cover has failed to open its window.
static GLFWwindow* create_glfw_window(int screensaver) {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    MonitorMode mode = {};
    const bool have_mode = current_monitor_mode(monitor, mode);
    if (have_mode) hint_monitor_mode(mode);
    if (!screensaver) return create_application_window(monitor);
    if (!have_mode) return nullptr;
    // GLFW minimises a full-screen window that loses the focus (to another program, or to the
    // window of another monitor): the desktop would show, and the saver run on unseen, out of
    // reach of its input. It stays, covering its monitor, and a move over it ends it.
    glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
    // GLFW would move the pointer to the middle of the monitor, and leave it there at the end.
    glfwWindowHint(GLFW_CENTER_CURSOR, GLFW_FALSE);
    return glfwCreateWindow(mode.width, mode.height, WINDOW_TITLE, monitor, nullptr);
}

// GLFW's own account of what failed, one line on standard error with the program's name: the
// reason behind "Failed to init GLFW" (no DISPLAY, a Wayland-only session) comes first.
static int glfw_errors_reported = 0;

static void report_glfw_error(int, const char* description) {
    // A fault that recurs every frame would fill the daemon's log; the first few tell it all.
    if (glfw_errors_reported >= GLFW_ERROR_REPORT_LIMIT) return;
    glfw_errors_reported += 1;
    print_to(stderr, "%s: GLFW: %s\n", saver_window ? "prismfall-saver" : "prismfall",
             description ? description : "");
}

static bool open_glfw_window(int screensaver) {
    glfw_errors_reported = 0;
    glfwSetErrorCallback(report_glfw_error);
    if (!glfwInit()) {
        print_to(stderr, "Failed to init GLFW\n");
        return false;
    }
    glfwWindowHint(GLFW_SAMPLES, MULTISAMPLES);
    app_state.main_window = create_glfw_window(screensaver);
    if (!app_state.main_window) {
        print_to(stderr, "Failed to create window\n");
        glfwTerminate();
        return false;
    }
    set_window_icon(app_state.main_window);
    if (!screensaver) glfwShowWindow(app_state.main_window);
    glfwMakeContextCurrent(app_state.main_window);
    if (!screensaver) return true;
    open_other_monitor_windows(app_state.main_window);
    let_display_sleep();
    return true;
}

// glfwGetProcAddress returns a plain function pointer; the lookup type hands back an address.
static void* glfw_proc_lookup(const char* name) {
    return reinterpret_cast<void*>(glfwGetProcAddress(name));
}

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

// The screensaver's own window on a compositor with the layer shell; anywhere else, or when the
// surfaces cannot be had there, the GLFW window (through XWayland where there is one).
static bool open_own_window(int screensaver) {
    if (!screensaver) return open_glfw_window(screensaver);
    const LayerOpen layer = open_layer_window();
    if (layer == LayerOpen::opened) {
        layer_open = true;
        return true;
    }
    if (layer == LayerOpen::failed)
        print_to(stderr, "prismfall-saver: opening an X window instead\n");
    return open_glfw_window(screensaver);
}

bool open_window(int screensaver) {
    foreign_open = false;
    layer_open = false;
    saver_window = screensaver;
    if (app_state.hack_target.kind == HackTargetKind::invalid) {
        print_to(stderr, "prismfall-saver: %s\n", app_state.hack_target.message);
        return false;
    }
    if (app_state.hack_target.kind == HackTargetKind::none) return open_own_window(screensaver);
    if (!open_foreign_window(app_state.hack_target.window_id,
                             app_state.hack_target.kind == HackTargetKind::root))
        return false;
    foreign_open = true;
    return true;
}

bool window_is_foreign() {
    return foreign_open;
}

double window_time() {
    if (layer_open) return layer_time();
    return foreign_open ? foreign_time() : glfwGetTime();
}

void window_framebuffer_size(int& width, int& height) {
    if (layer_open) {
        layer_framebuffer_size(width, height);
        return;
    }
    if (foreign_open) {
        foreign_framebuffer_size(width, height);
        return;
    }
    glfwGetFramebufferSize(app_state.main_window, &width, &height);
}

bool window_should_close() {
    if (layer_open) return layer_should_close();
    return foreign_open ? foreign_should_close()
                        : glfwWindowShouldClose(app_state.main_window) != 0;
}

void window_swap_interval(int interval) {
    if (layer_open)
        layer_swap_interval(interval);
    else if (foreign_open)
        foreign_swap_interval(interval);
    else
        glfwSwapInterval(interval);
}

void window_swap() {
    if (layer_open)
        layer_swap();
    else if (foreign_open)
        foreign_swap();
    else
        glfwSwapBuffers(app_state.main_window);
}

void window_poll() {
    if (layer_open) {
        layer_poll();
        return;
    }
    if (foreign_open)
        foreign_poll();
    else
        glfwPollEvents();
    if (foreign_open || !saver_window) return;
    follow_monitor_changes();
    // Taking its monitor back (after a change, or a restore) GLFW holds the display on again.
    let_display_sleep();
}

float window_content_scale() {
    if (layer_open) return layer_content_scale();
    if (foreign_open || !app_state.main_window) return 1.0f;
    float x_scale = 1.0f, y_scale = 1.0f;
    glfwGetWindowContentScale(app_state.main_window, &x_scale, &y_scale);
    return y_scale > 0.0f ? y_scale : 1.0f;
}

GlProcLookup window_proc_lookup() {
    if (layer_open) return layer_proc_lookup();
    return foreign_open ? foreign_proc_lookup() : glfw_proc_lookup;
}

int close_window() {
    if (layer_open) {
        layer_open = false;
        return close_layer_window();
    }
    if (foreign_open) {
        foreign_open = false;
        return close_foreign_window();
    }
    close_other_monitor_windows();
    glfwDestroyWindow(app_state.main_window);
    app_state.main_window = nullptr;
    glfwTerminate();
    return 0;
}
