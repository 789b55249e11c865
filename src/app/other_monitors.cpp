// The other monitors' windows: opening them on the monitors GLFW reports, the turned views drawn
// into them each frame, and following monitors that come and go.
#include "app/other_monitors.h"

#include "app/monitor_mode.h"
#include "app/screensaver.h"
#include "base/angles.h"
#include "render/body_pass.h"
#include "render/draw.h"
#include "render/view.h"
#include "settings/settings.h"
#include "shapes/random.h"

#include <GLFW/glfw3.h>
#include <cmath>
#include <cstdint>

using prismfall::settings;

namespace {

constexpr double HALF_FIELD_OF_VIEW = FIELD_OF_VIEW / 2.0 * DEGREE; // radians
constexpr double DEGREES_PER_RADIAN = 1.0 / DEGREE;
constexpr float BLACK[4] = {0.0f, 0.0f, 0.0f, 1.0f}; // a monitor that shows no field

struct OtherWindow {
    GLFWwindow* window;
    float turn;      // degrees the view is turned toward this monitor
    int draws_field; // 1 with a context that shares the primary's GL objects
};

OtherWindow others[MAX_OTHER_MONITORS] = {};
int other_count = 0;
GLFWwindow* primary_window = nullptr;
MonitorArea primary_area = {};
bool monitors_changed = false;
// The flicker of the other views draws from a generator of its own, so that the program's random
// sequence (and with it the primary view) is the same whatever the number of monitors.
constexpr uint32_t FLICKER_SEED = 0x9E3779B9u;
uint32_t flicker_state = FLICKER_SEED;

// One xorshift step reduced to 0 .. 32767, like the program's own draws.
int other_flicker_draw() {
    flicker_state ^= flicker_state << 13;
    flicker_state ^= flicker_state >> 17;
    flicker_state ^= flicker_state << 5;
    return (int)(flicker_state % (uint32_t)RANDOM_RANGE);
}

// The focal length, in pixels, of a view of this height.
double focal_length(int height) {
    return (double)height / 2.0 / std::tan(HALF_FIELD_OF_VIEW);
}

MonitorArea area_of(GLFWmonitor* monitor, const GLFWvidmode* mode) {
    MonitorArea area = {0, 0, mode->width, mode->height};
    glfwGetMonitorPos(monitor, &area.x, &area.y);
    return area;
}

void on_monitor_change(GLFWmonitor*, int) {
    monitors_changed = true;
}

// The cursor rule measures in the primary window's coordinates. An event's own position is
// relative to a window that may not have reached its monitor yet (a full-screen window starts at
// the desktop's origin and is moved there after), and windows that are made, moved or closed
// report positions the user never moved to; so only an event with the pointer really over this
// window counts, with the pointer's position asked in the primary window's coordinates.
void other_cursor_pos_callback(GLFWwindow* window, double, double) {
    double x = 0.0, y = 0.0;
    int width = 0, height = 0;
    glfwGetCursorPos(window, &x, &y);
    glfwGetWindowSize(window, &width, &height);
    if (x < 0.0 || y < 0.0 || x >= width || y >= height) return;
    glfwGetCursorPos(primary_window, &x, &y);
    screensaver_cursor_pos_callback(primary_window, x, y);
}

void install_input(GLFWwindow* window) {
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    glfwSetKeyCallback(window, screensaver_key_callback);
    glfwSetMouseButtonCallback(window, screensaver_mouse_button_callback);
    glfwSetCursorPosCallback(window, other_cursor_pos_callback);
}

// A full-screen window on the monitor, sharing the primary's GL objects when the field is wanted;
// without a shared context it still covers the monitor, in black.
bool open_one(GLFWmonitor* monitor, OtherWindow& out) {
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) return false;
    const bool field = settings.other_monitors != 0;
    // GLFW would move the pointer to the middle of each new full-screen window, which the
    // movement rule would take for the user; the primary window alone does that, as always.
    glfwWindowHint(GLFW_CENTER_CURSOR, GLFW_FALSE);
    glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
    // The monitor keeps its mode: GLFW would otherwise take the fastest refresh of that size.
    glfwWindowHint(GLFW_REFRESH_RATE, mode->refreshRate);
    GLFWwindow* window = glfwCreateWindow(mode->width, mode->height, WINDOW_TITLE, monitor,
                                          field ? primary_window : nullptr);
    const bool shared = window != nullptr && field;
    if (!window)
        window = glfwCreateWindow(mode->width, mode->height, WINDOW_TITLE, monitor, nullptr);
    if (!window) return false;
    glfwMakeContextCurrent(window);
    // Only the primary window waits for the display; the others follow it.
    glfwSwapInterval(0);
    set_fixed_gl_state();
    const MonitorArea area = area_of(monitor, mode);
    out = {window, monitor_turn(primary_area, area), shared ? 1 : 0};
    return true;
}

void open_all() {
    GLFWmonitor* primary = glfwGetWindowMonitor(primary_window);
    const GLFWvidmode* primary_mode = primary ? glfwGetVideoMode(primary) : nullptr;
    if (!primary_mode) return;
    primary_area = area_of(primary, primary_mode);
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count && other_count < MAX_OTHER_MONITORS; i++) {
        if (monitors[i] == primary) continue;
        if (open_one(monitors[i], others[other_count])) other_count += 1;
    }
    glfwMakeContextCurrent(primary_window);
    if (other_count == 0) return;
    // Making and placing the windows moves them under the pointer and the pointer into the
    // primary window: the crossings this leaves queued are no user's, so they are handled (the
    // pointer query waits until the server has queued them all) before any window listens.
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(primary_window, &x, &y);
    glfwPollEvents();
    for (int i = 0; i < other_count; i++)
        install_input(others[i].window);
}

void close_all() {
    for (int i = 0; i < other_count; i++)
        glfwDestroyWindow(others[i].window);
    other_count = 0;
    glfwMakeContextCurrent(primary_window);
}

} // namespace

float monitor_turn(const MonitorArea& primary, const MonitorArea& other) {
    const double primary_focal = focal_length(primary.height);
    const double primary_half = std::atan(primary.width / 2.0 / primary_focal);
    const double other_half = std::atan(other.width / 2.0 / focal_length(other.height));
    const int primary_right = primary.x + primary.width;
    const int other_right = other.x + other.width;
    double turn = 0.0;
    if (other.x >= primary_right) {
        turn = primary_half + (other.x - primary_right) / primary_focal + other_half;
    } else if (other_right <= primary.x) {
        turn = -(primary_half + (primary.x - other_right) / primary_focal + other_half);
    } else {
        const double offset = (other.x + other.width / 2.0) - (primary.x + primary.width / 2.0);
        turn = std::atan(offset / primary_focal);
    }
    return (float)(turn * DEGREES_PER_RADIAN);
}

bool several_monitors() {
    int count = 0;
    glfwGetMonitors(&count);
    return count > 1;
}

void open_other_monitor_windows(GLFWwindow* primary) {
    primary_window = primary;
    other_count = 0;
    monitors_changed = false;
    glfwSetMonitorCallback(on_monitor_change);
    open_all();
}

void draw_other_monitors() {
    if (other_count == 0) return;
    for (int i = 0; i < other_count; i++) {
        const OtherWindow& other = others[i];
        glfwMakeContextCurrent(other.window);
        int width = 0, height = 0;
        glfwGetFramebufferSize(other.window, &width, &height);
        if (!other.draws_field || !settings.other_monitors) {
            glViewport(0, 0, width, height);
            glClearColor(BLACK[0], BLACK[1], BLACK[2], BLACK[3]);
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            set_turned_frame_view(width, height, other.turn);
            update_frustum_planes();
            glClearColor(CLEAR_COLOUR[0], CLEAR_COLOUR[1], CLEAR_COLOUR[2], CLEAR_COLOUR[3]);
            glClear(GL_COLOR_BUFFER_BIT);
            draw_bodies_again(other_flicker_draw);
        }
        glfwSwapBuffers(other.window);
    }
    glfwMakeContextCurrent(primary_window);
}

void follow_monitor_changes() {
    if (!monitors_changed || !primary_window) return;
    monitors_changed = false;
    close_all();
    // GLFW turns a window whose monitor went away into a plain window: the primary window goes
    // to whichever monitor is primary now.
    if (!glfwGetWindowMonitor(primary_window)) {
        // At the monitor's current mode, refresh rate included, so the move changes no mode.
        GLFWmonitor* primary = glfwGetPrimaryMonitor();
        MonitorMode mode = {};
        if (current_monitor_mode(primary, mode))
            glfwSetWindowMonitor(primary_window, primary, 0, 0, mode.width, mode.height,
                                 mode.refresh_rate);
    }
    open_all();
}

void close_other_monitor_windows() {
    if (!primary_window) return;
    close_all();
    glfwSetMonitorCallback(nullptr);
    primary_window = nullptr;
}

void reset_other_monitors() {
    other_count = 0;
    primary_window = nullptr;
    primary_area = {};
    monitors_changed = false;
    flicker_state = FLICKER_SEED;
}

int other_monitor_window_count() {
    return other_count;
}

int other_monitor_field_count() {
    int fields = 0;
    for (int i = 0; i < other_count; i++)
        fields += others[i].draws_field;
    return fields;
}
