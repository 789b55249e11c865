// The other monitors' windows: choosing the monitors that need one, opening them, drawing each
// monitor's slice of the primary view into them every frame, and fitting them to the layout as
// it changes. Per window: one context sharing the primary's objects, its own frame copy and
// bloom chain (ViewTargets); the layout is read at most every LAYOUT_CHECK_PERIOD seconds.
#include "app/other_monitors.h"

#include "app/app_state.h"
#include "app/monitor_mode.h"
#include "app/screensaver.h"
#include "app/window_icon.h"
#include "base/angles.h"
#include "base/frame_state.h"
#include "render/body_pass.h"
#include "render/draw.h"
#include "render/gl_resources.h"
#include "render/view.h"
#include "settings/settings.h"
#include "shapes/random.h"

#include <GLFW/glfw3.h>
#include <cmath>
#include <cstdint>

using prismfall::app_state;
using prismfall::frame_state;
using prismfall::settings;

namespace {

constexpr double HALF_FIELD_OF_VIEW = FIELD_OF_VIEW / 2.0 * DEGREE; // radians
constexpr float BLACK[4] = {0.0f, 0.0f, 0.0f, 1.0f};                // a monitor that shows no field

struct OtherWindow {
    GLFWwindow* window;
    GLFWmonitor* monitor;
    MonitorArea area;    // the monitor's place when the window was last fitted to it
    ViewSlice slice;     // its part of the primary's picture
    ViewTargets targets; // its context's frame copy and bloom chain
    int draws_field;     // 1 with a context that shares the primary's GL objects
};

// The monitors as they are now: the primary window's, and the others that get a window.
struct MonitorLayout {
    GLFWmonitor* primary;
    MonitorArea primary_area;
    int count;
    GLFWmonitor* monitors[MAX_OTHER_MONITORS];
    MonitorArea areas[MAX_OTHER_MONITORS];
};

OtherWindow others[MAX_OTHER_MONITORS] = {};
int other_count = 0;
GLFWwindow* primary_window = nullptr;
MonitorArea primary_area = {};
bool monitors_changed = false;
double last_layout_check = 0.0; // glfwGetTime of the last read of the layout, seconds
// The flicker of bodies only the other views show draws from a generator of its own, so that
// the program's random sequence (and with it the primary view) is the same whatever the number
// of monitors.
constexpr uint32_t FLICKER_SEED = 0x9E3779B9u;
uint32_t flicker_state = FLICKER_SEED;

// One xorshift step reduced to 0 .. 32767, like the program's own draws.
int other_flicker_draw() {
    flicker_state ^= flicker_state << 13;
    flicker_state ^= flicker_state >> 17;
    flicker_state ^= flicker_state << 5;
    return (int)(flicker_state % (uint32_t)RANDOM_RANGE);
}

bool same_area(const MonitorArea& a, const MonitorArea& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool lies_inside(const MonitorArea& inner, const MonitorArea& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool area_of(GLFWmonitor* monitor, MonitorArea& area) {
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) return false;
    area = {0, 0, mode->width, mode->height};
    glfwGetMonitorPos(monitor, &area.x, &area.y);
    return true;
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

// Windows that are made, moved and resized move under the pointer and the pointer into them: the
// crossings this leaves queued are no user's. The cursor is not listened to while they happen.
void stop_cursor_input() {
    glfwSetCursorPosCallback(primary_window, nullptr);
    for (int i = 0; i < other_count; i++)
        glfwSetCursorPosCallback(others[i].window, nullptr);
}

// The queued crossings are handled (the pointer query waits until the server has queued them all)
// before every window listens again.
void resume_input() {
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(primary_window, &x, &y);
    glfwPollEvents();
    glfwSetCursorPosCallback(primary_window, screensaver_cursor_pos_callback);
    for (int i = 0; i < other_count; i++)
        install_input(others[i].window);
}

// A full-screen window on the monitor, sharing the primary's GL objects when the field is wanted;
// without a shared context it still covers the monitor, in black.
bool open_one(GLFWmonitor* monitor, const MonitorArea& area, OtherWindow& out) {
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) return false;
    const bool field = settings.other_monitors != 0;
    // GLFW would move the pointer to the middle of each new full-screen window, which the
    // movement rule would take for the user.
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
    set_window_icon(window);
    glfwMakeContextCurrent(window);
    // Only the primary window waits for the display; the others follow it.
    glfwSwapInterval(0);
    set_fixed_gl_state();
    out = {window, monitor, area, {}, shared ? new_view_targets() : ViewTargets{}, shared ? 1 : 0};
    return true;
}

void close_one(OtherWindow& other) {
    glfwMakeContextCurrent(other.window);
    if (other.draws_field) release_view_targets(other.targets);
    glfwDestroyWindow(other.window);
    other = {};
}

void close_all() {
    for (int i = 0; i < other_count; i++)
        close_one(others[i]);
    other_count = 0;
    glfwMakeContextCurrent(primary_window);
}

// The layout now; false when the primary window has no monitor to go to.
bool read_layout(MonitorLayout& layout) {
    GLFWmonitor* primary = glfwGetWindowMonitor(primary_window);
    if (!primary) primary = glfwGetPrimaryMonitor();
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    GLFWmonitor* listed[MAX_MONITORS];
    MonitorArea areas[MAX_MONITORS];
    int n = 0, primary_index = -1;
    for (int i = 0; i < count && n < MAX_MONITORS; i++) {
        if (!area_of(monitors[i], areas[n])) continue;
        if (monitors[i] == primary) primary_index = n;
        listed[n++] = monitors[i];
    }
    if (primary_index < 0) return false;
    layout.primary = primary;
    layout.primary_area = areas[primary_index];
    int chosen[MAX_OTHER_MONITORS];
    layout.count = choose_covered_monitors(areas, n, primary_index, chosen);
    for (int j = 0; j < layout.count; j++) {
        layout.monitors[j] = listed[chosen[j]];
        layout.areas[j] = areas[chosen[j]];
    }
    return true;
}

// True when every window already covers its monitor of the layout.
bool layout_is_covered(const MonitorLayout& layout) {
    if (glfwGetWindowMonitor(primary_window) != layout.primary) return false;
    if (!same_area(primary_area, layout.primary_area) || other_count != layout.count) return false;
    for (int j = 0; j < layout.count; j++) {
        const OtherWindow& other = others[j];
        if (other.monitor != layout.monitors[j] || !same_area(other.area, layout.areas[j]) ||
            glfwGetWindowMonitor(other.window) != other.monitor)
            return false;
    }
    return true;
}

// Puts the primary window over its monitor again, at the monitor's current mode (refresh rate
// included, so the fit changes no mode).
void fit_primary(const MonitorLayout& layout) {
    const MonitorArea& area = layout.primary_area;
    const bool kept = glfwGetWindowMonitor(primary_window) == layout.primary;
    if (kept && same_area(area, primary_area)) return;
    MonitorMode mode = {};
    if (!current_monitor_mode(layout.primary, mode)) return;
    glfwSetWindowMonitor(primary_window, layout.primary, 0, 0, mode.width, mode.height,
                         mode.refresh_rate);
    primary_area = area;
}

// The window goes with its monitor; false when that monitor is no longer in the layout (gone,
// or now inside another's area).
bool fit_other(OtherWindow& other, const MonitorLayout& layout) {
    GLFWmonitor* monitor = glfwGetWindowMonitor(other.window);
    for (int j = 0; monitor && j < layout.count; j++) {
        if (layout.monitors[j] != monitor) continue;
        MonitorMode mode = {};
        if (!same_area(other.area, layout.areas[j]) && current_monitor_mode(monitor, mode))
            glfwSetWindowMonitor(other.window, monitor, 0, 0, mode.width, mode.height,
                                 mode.refresh_rate);
        other.area = layout.areas[j];
        return true;
    }
    return false;
}

bool has_window(GLFWmonitor* monitor) {
    for (int i = 0; i < other_count; i++)
        if (others[i].monitor == monitor) return true;
    return false;
}

// Fits the windows to the layout: the primary first, then the others kept, closed or opened, in
// the layout's order; every slice follows the primary's area.
void cover_layout(const MonitorLayout& layout) {
    stop_cursor_input();
    fit_primary(layout);
    int kept = 0;
    for (int i = 0; i < other_count; i++) {
        if (fit_other(others[i], layout))
            others[kept++] = others[i];
        else
            close_one(others[i]);
    }
    other_count = kept;
    for (int j = 0; j < layout.count && other_count < MAX_OTHER_MONITORS; j++) {
        if (has_window(layout.monitors[j])) continue;
        if (open_one(layout.monitors[j], layout.areas[j], others[other_count])) other_count++;
    }
    for (int i = 0; i < other_count; i++)
        others[i].slice = monitor_slice(primary_area, others[i].area);
    glfwMakeContextCurrent(primary_window);
    resume_input();
    // The movement rule measures in the primary window's coordinates, and the server may have
    // moved the pointer with its monitor: the reference is where the pointer is now.
    if (app_state.cursor_reference.taken)
        glfwGetCursorPos(primary_window, &app_state.cursor_reference.x,
                         &app_state.cursor_reference.y);
}

// The screensaver's test for a pointer jump: the layout differs from the one covered (which
// the next poll then follows).
bool layout_moved() {
    MonitorLayout layout = {};
    const bool moved = !read_layout(layout) || !layout_is_covered(layout);
    if (moved) monitors_changed = true;
    return moved;
}

// Viewport, the slice's off-axis projection and the camera, for a framebuffer of width x height.
void set_slice_view(int width, int height, const ViewSlice& slice) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double scale = NEAR_PLANE / slice.focal; // image plane to near plane
    glFrustum(slice.left * scale, slice.right * scale, slice.bottom * scale, slice.top * scale,
              NEAR_PLANE, settings.render_dist + FAR_PLANE_MARGIN);
    load_camera_view();
}

// The window's slice, at the scale of the primary monitor's height to this one's.
void draw_field(OtherWindow& other, int width, int height) {
    draw_slice_field(other.slice, (double)primary_area.height / other.area.height, other.targets,
                     width, height);
}

} // namespace

void draw_slice_field(const ViewSlice& slice, double scale, ViewTargets& targets, int width,
                      int height) {
    const int kept_width = frame_state.width, kept_height = frame_state.height;
    frame_state.width = width;
    frame_state.height = height;
    frame_state.field_height = height * scale;
    swap_view_targets(targets);
    set_slice_view(width, height, slice);
    update_frustum_planes();
    glClearColor(CLEAR_COLOUR[0], CLEAR_COLOUR[1], CLEAR_COLOUR[2], CLEAR_COLOUR[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    draw_bodies_again(other_flicker_draw);
    swap_view_targets(targets);
    frame_state.width = kept_width;
    frame_state.height = kept_height;
    frame_state.field_height = 0.0;
}

ViewSlice monitor_slice(const MonitorArea& primary, const MonitorArea& other) {
    const double centre_x = primary.x + primary.width / 2.0;
    const double centre_y = primary.y + primary.height / 2.0;
    return {other.x - centre_x, other.x + other.width - centre_x,
            centre_y - (other.y + other.height), centre_y - other.y,
            primary.height / 2.0 / std::tan(HALF_FIELD_OF_VIEW)};
}

int choose_covered_monitors(const MonitorArea* areas, int count, int primary, int* chosen) {
    int n = 0;
    for (int i = 0; i < count && n < MAX_OTHER_MONITORS; i++) {
        if (i == primary || lies_inside(areas[i], areas[primary])) continue;
        bool covered = false;
        for (int j = 0; j < n && !covered; j++)
            covered = lies_inside(areas[i], areas[chosen[j]]);
        if (!covered) chosen[n++] = i;
    }
    return n;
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
    last_layout_check = glfwGetTime();
    glfwSetMonitorCallback(on_monitor_change);
    app_state.pointer_moved_by_layout = layout_moved;
    GLFWmonitor* monitor = glfwGetWindowMonitor(primary_window);
    MonitorLayout layout = {};
    if (!monitor || !area_of(monitor, primary_area) || !read_layout(layout)) return;
    if (layout.count > 0) cover_layout(layout);
}

void draw_other_monitors() {
    if (other_count == 0) return;
    for (int i = 0; i < other_count; i++) {
        OtherWindow& other = others[i];
        glfwMakeContextCurrent(other.window);
        int width = 0, height = 0;
        glfwGetFramebufferSize(other.window, &width, &height);
        if (height < 1) height = 1;
        if (!other.draws_field || !settings.other_monitors) {
            glViewport(0, 0, width, height);
            glClearColor(BLACK[0], BLACK[1], BLACK[2], BLACK[3]);
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            draw_field(other, width, height);
        }
        glfwSwapBuffers(other.window);
    }
    glfwMakeContextCurrent(primary_window);
}

void follow_monitor_changes() {
    if (!primary_window) return;
    const double time = glfwGetTime();
    if (!monitors_changed && time - last_layout_check < LAYOUT_CHECK_PERIOD) return;
    monitors_changed = false;
    last_layout_check = time;
    MonitorLayout layout = {};
    if (!read_layout(layout) || layout_is_covered(layout)) return;
    cover_layout(layout);
}

void close_other_monitor_windows() {
    if (!primary_window) return;
    close_all();
    glfwSetMonitorCallback(nullptr);
    app_state.pointer_moved_by_layout = nullptr;
    primary_window = nullptr;
}

void reset_other_monitors() {
    other_count = 0;
    primary_window = nullptr;
    primary_area = {};
    monitors_changed = false;
    last_layout_check = 0.0;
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
