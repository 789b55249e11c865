// The layer-shell window: the connection, the outputs and their surfaces, the seat's input and
// the EGL context, and the frame's swap over every output.
//
// One EGL context is made current with each output's surface in turn, so every output draws
// from the same GL objects. Surfaces are made as soon as an output is announced and get their
// EGL surface after their first configure, outside the event callbacks (Mesa talks to the
// compositor while it makes one). Only the first output waits for the display.
#include "app/wl_window.h"

#include "app/other_monitors.h"
#include "app/screensaver.h"
#include "base/print.h"
#include "render/gl_resources.h"
#include "settings/settings.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <wayland-client.h>
#include <wayland-egl.h>
// The layer shell names one request's argument "namespace", a word C++ keeps for itself; every
// header the binding includes is included before, so the word is renamed in the binding alone.
#define namespace name_space
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace
#include "xdg-output-unstable-v1-client-protocol.h"

#include "render/gl_api.h"
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <thread>
#include <unistd.h>

using prismfall::settings;

namespace {

constexpr uint32_t COMPOSITOR_VERSION = 4;           // wl_compositor: buffer scale
constexpr uint32_t OUTPUT_VERSION = 2;               // wl_output: scale and done
constexpr uint32_t SEAT_VERSION = 5;                 // wl_seat
constexpr uint32_t XDG_OUTPUT_VERSION = 2;           // zxdg_output_manager_v1: logical position
constexpr uint32_t LAYER_SHELL_VERSION = 1;          // zwlr_layer_shell_v1: all that is asked of it
constexpr int MULTISAMPLES = 4;                      // samples per pixel, as in the GLFW window
constexpr int NO_OUTPUT_WAIT_MS = 16;                // a frame's pause while no output is covered
constexpr float BLACK[4] = {0.0f, 0.0f, 0.0f, 1.0f}; // an output that shows no field
constexpr uint32_t ALL_EDGES =
    ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;

struct LayerOutput {
    uint32_t name; // the output's global in the registry
    wl_output* output;
    zxdg_output_v1* xdg_output;
    int x, y;  // logical position in the compositor's space
    int scale; // buffer pixels per surface unit
    wl_surface* surface;
    zwlr_layer_surface_v1* layer;
    wl_egl_window* egl_window;
    EGLSurface egl_surface;
    int width, height;   // surface units, from the last configure
    int configured;      // 1 once a configure came
    int closed;          // 1 once the compositor closed the surface
    int failed;          // 1 when EGL gave its surface nothing to draw into: left as it is
    ViewTargets targets; // frame copy and bloom chain of an output other than the first
    int has_targets;     // 1 while targets holds GL objects
};

struct LayerWindow {
    wl_display* display;
    wl_registry* registry;
    wl_compositor* compositor;
    zwlr_layer_shell_v1* shell;
    zxdg_output_manager_v1* xdg_outputs;
    wl_seat* seat;
    wl_keyboard* keyboard;
    wl_pointer* pointer;
    EGLDisplay egl;
    EGLConfig config;
    EGLContext context;
    LayerOutput outputs[MAX_LAYER_OUTPUTS];
    int count;          // outputs in use, the first shows the field
    int pointer_output; // the output under the pointer, -1 when none
    int swap_interval;  // of the first output
    int should_close;   // a surface was closed on an output that stays, or the connection broke
    std::chrono::steady_clock::time_point start;
};

LayerWindow layer = {};
int output_index_of_surface(wl_surface* surface) {
    for (int i = 0; i < layer.count; i++)
        if (layer.outputs[i].surface == surface) return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Input: the screensaver's rule, the pointer measured in the compositor's space
// ---------------------------------------------------------------------------------------------

void report_pointer(wl_fixed_t sx, wl_fixed_t sy) {
    if (layer.pointer_output < 0) return;
    const LayerOutput& output = layer.outputs[layer.pointer_output];
    screensaver_cursor_pos_callback(nullptr, output.x + wl_fixed_to_double(sx),
                                    output.y + wl_fixed_to_double(sy));
}

void pointer_enter(void*, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t sx,
                   wl_fixed_t sy) {
    // No cursor image at all: the cursor is hidden over every surface of the saver.
    wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
    layer.pointer_output = output_index_of_surface(surface);
    report_pointer(sx, sy);
}

void pointer_leave(void*, wl_pointer*, uint32_t, wl_surface*) {
    layer.pointer_output = -1;
}

void pointer_motion(void*, wl_pointer*, uint32_t, wl_fixed_t sx, wl_fixed_t sy) {
    report_pointer(sx, sy);
}

// A press ends the run; its release (or one of a press made before the saver came) adds nothing.
void pointer_button(void*, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
    if (state == WL_POINTER_BUTTON_STATE_PRESSED)
        screensaver_mouse_button_callback(nullptr, (int)button, 0, 0);
}

void pointer_axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void pointer_frame(void*, wl_pointer*) {}
void pointer_axis_source(void*, wl_pointer*, uint32_t) {}
void pointer_axis_stop(void*, wl_pointer*, uint32_t, uint32_t) {}
void pointer_axis_discrete(void*, wl_pointer*, uint32_t, int32_t) {}
void pointer_axis_value120(void*, wl_pointer*, uint32_t, int32_t) {}

const wl_pointer_listener POINTER_LISTENER = {
    pointer_enter,         pointer_leave,         pointer_motion,      pointer_button,
    pointer_axis,          pointer_frame,         pointer_axis_source, pointer_axis_stop,
    pointer_axis_discrete, pointer_axis_value120,
};

// The keymap is not needed to know that a key was pressed; its descriptor is closed at once.
void keyboard_keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) {
    close(fd);
}

void keyboard_enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void keyboard_leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}

// Keys held down when the saver took the keyboard (the Enter that started it from a terminal)
// come as releases alone and are not the user's answer, as under X.
void keyboard_key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED)
        screensaver_key_callback(nullptr, (int)key, 0, 0, 0);
}

void keyboard_modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void keyboard_repeat_info(void*, wl_keyboard*, int32_t, int32_t) {}

const wl_keyboard_listener KEYBOARD_LISTENER = {
    keyboard_keymap, keyboard_enter,     keyboard_leave,
    keyboard_key,    keyboard_modifiers, keyboard_repeat_info,
};

// A device that goes away (a virtual keyboard that is closed) takes its object with it; the
// next one that comes gets a new one.
void seat_capabilities(void*, wl_seat* seat, uint32_t caps) {
    if (!(caps & WL_SEAT_CAPABILITY_POINTER) && layer.pointer) {
        wl_pointer_destroy(layer.pointer);
        layer.pointer = nullptr;
        layer.pointer_output = -1;
    }
    if (!(caps & WL_SEAT_CAPABILITY_KEYBOARD) && layer.keyboard) {
        wl_keyboard_destroy(layer.keyboard);
        layer.keyboard = nullptr;
    }
    if ((caps & WL_SEAT_CAPABILITY_POINTER) && !layer.pointer) {
        layer.pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(layer.pointer, &POINTER_LISTENER, nullptr);
    }
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !layer.keyboard) {
        layer.keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(layer.keyboard, &KEYBOARD_LISTENER, nullptr);
    }
}

void seat_name(void*, wl_seat*, const char*) {}

const wl_seat_listener SEAT_LISTENER = {seat_capabilities, seat_name};

// ---------------------------------------------------------------------------------------------
// Outputs and their surfaces
// ---------------------------------------------------------------------------------------------

void output_geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                     const char*, int32_t) {}
void output_mode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void output_done(void*, wl_output*) {}
void output_name(void*, wl_output*, const char*) {}
void output_description(void*, wl_output*, const char*) {}

void output_scale(void* data, wl_output*, int32_t factor) {
    static_cast<LayerOutput*>(data)->scale = factor > 0 ? factor : 1;
}

const wl_output_listener OUTPUT_LISTENER = {output_geometry, output_mode, output_done,
                                            output_scale,    output_name, output_description};

void xdg_output_position(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
    LayerOutput* output = static_cast<LayerOutput*>(data);
    output->x = x;
    output->y = y;
}

void xdg_output_size(void*, zxdg_output_v1*, int32_t, int32_t) {}
void xdg_output_done(void*, zxdg_output_v1*) {}
void xdg_output_name(void*, zxdg_output_v1*, const char*) {}
void xdg_output_description(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener XDG_OUTPUT_LISTENER = {
    xdg_output_position, xdg_output_size, xdg_output_done, xdg_output_name, xdg_output_description,
};

void layer_configure(void* data, zwlr_layer_surface_v1* surface, uint32_t serial, uint32_t width,
                     uint32_t height) {
    LayerOutput* output = static_cast<LayerOutput*>(data);
    zwlr_layer_surface_v1_ack_configure(surface, serial);
    output->width = (int)width;
    output->height = (int)height;
    output->configured = 1;
    if (output->egl_window)
        wl_egl_window_resize(output->egl_window, output->width * output->scale,
                             output->height * output->scale, 0, 0);
}

void layer_closed(void* data, zwlr_layer_surface_v1*) {
    static_cast<LayerOutput*>(data)->closed = 1;
}

const zwlr_layer_surface_v1_listener LAYER_LISTENER = {layer_configure, layer_closed};

// The output's surface on the overlay layer, over the panels, sized by the compositor.
void make_surface(LayerOutput& output) {
    output.surface = wl_compositor_create_surface(layer.compositor);
    output.layer =
        zwlr_layer_shell_v1_get_layer_surface(layer.shell, output.surface, output.output,
                                              ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, LAYER_NAMESPACE);
    zwlr_layer_surface_v1_add_listener(output.layer, &LAYER_LISTENER, &output);
    zwlr_layer_surface_v1_set_size(output.layer, 0, 0);
    zwlr_layer_surface_v1_set_anchor(output.layer, ALL_EDGES);
    zwlr_layer_surface_v1_set_exclusive_zone(output.layer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(output.layer, 1);
    wl_surface_commit(output.surface);
}

void watch_output_position(LayerOutput& output) {
    if (!layer.xdg_outputs || output.xdg_output) return;
    output.xdg_output = zxdg_output_manager_v1_get_xdg_output(layer.xdg_outputs, output.output);
    zxdg_output_v1_add_listener(output.xdg_output, &XDG_OUTPUT_LISTENER, &output);
}

// The context stays current without a surface (Mesa's surfaceless contexts) while an output's
// GL objects are deleted and its surface destroyed.
void release_targets(LayerOutput& output) {
    if (!output.has_targets) return;
    eglMakeCurrent(layer.egl, EGL_NO_SURFACE, EGL_NO_SURFACE, layer.context);
    release_view_targets(output.targets);
    output.has_targets = 0;
}

void drop_surface(LayerOutput& output) {
    release_targets(output);
    if (output.egl_surface != EGL_NO_SURFACE) {
        eglMakeCurrent(layer.egl, EGL_NO_SURFACE, EGL_NO_SURFACE, layer.context);
        eglDestroySurface(layer.egl, output.egl_surface);
    }
    if (output.egl_window) wl_egl_window_destroy(output.egl_window);
    if (output.layer) zwlr_layer_surface_v1_destroy(output.layer);
    if (output.surface) wl_surface_destroy(output.surface);
    output.egl_surface = EGL_NO_SURFACE;
    output.egl_window = nullptr;
    output.layer = nullptr;
    output.surface = nullptr;
}

void drop_output(LayerOutput& output) {
    drop_surface(output);
    if (output.xdg_output) zxdg_output_v1_destroy(output.xdg_output);
    wl_output_destroy(output.output);
}

// The listeners hold the address of each output's record: the records after a removed one are
// moved down and their listeners pointed at the new place.
void remove_output(int index) {
    drop_output(layer.outputs[index]);
    for (int i = index; i + 1 < layer.count; i++) {
        layer.outputs[i] = layer.outputs[i + 1];
        LayerOutput& moved = layer.outputs[i];
        wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(moved.output), &moved);
        if (moved.xdg_output)
            wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(moved.xdg_output), &moved);
        if (moved.layer) wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(moved.layer), &moved);
    }
    layer.count -= 1;
    layer.pointer_output = -1;
}

void add_output(wl_registry* registry, uint32_t name, uint32_t version) {
    if (layer.count >= MAX_LAYER_OUTPUTS) return;
    LayerOutput& output = layer.outputs[layer.count++];
    output = {};
    output.name = name;
    output.scale = 1;
    output.egl_surface = EGL_NO_SURFACE;
    const uint32_t bound = version < OUTPUT_VERSION ? version : OUTPUT_VERSION;
    output.output =
        static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, bound));
    wl_output_add_listener(output.output, &OUTPUT_LISTENER, &output);
    watch_output_position(output);
}

template <class T>
T* bind(wl_registry* registry, uint32_t name, const wl_interface* interface, uint32_t offered,
        uint32_t wanted) {
    const uint32_t version = offered < wanted ? offered : wanted;
    return static_cast<T*>(wl_registry_bind(registry, name, interface, version));
}

void registry_global(void*, wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
    if (strcmp(interface, wl_compositor_interface.name) == 0) {
        layer.compositor = bind<wl_compositor>(registry, name, &wl_compositor_interface, version,
                                               COMPOSITOR_VERSION);
    } else if (strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        layer.shell = bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface,
                                                version, LAYER_SHELL_VERSION);
    } else if (strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        layer.xdg_outputs = bind<zxdg_output_manager_v1>(
            registry, name, &zxdg_output_manager_v1_interface, version, XDG_OUTPUT_VERSION);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && !layer.seat) {
        layer.seat = bind<wl_seat>(registry, name, &wl_seat_interface, version, SEAT_VERSION);
        wl_seat_add_listener(layer.seat, &SEAT_LISTENER, nullptr);
    } else if (strcmp(interface, wl_output_interface.name) == 0) {
        add_output(registry, name, version);
    }
}

void registry_global_remove(void*, wl_registry*, uint32_t name) {
    for (int i = 0; i < layer.count; i++) {
        if (layer.outputs[i].name != name) continue;
        remove_output(i);
        return;
    }
}

const wl_registry_listener REGISTRY_LISTENER = {registry_global, registry_global_remove};

// ---------------------------------------------------------------------------------------------
// EGL
// ---------------------------------------------------------------------------------------------

// A window config for desktop GL, multisampled where the driver has one, else without.
bool choose_config() {
    for (int samples = MULTISAMPLES; samples >= 0; samples -= MULTISAMPLES) {
        // One attribute and its value a line.
        // clang-format off
        const EGLint attributes[] = {
            EGL_SURFACE_TYPE,    EGL_WINDOW_BIT,
            EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
            EGL_RED_SIZE,        8,
            EGL_GREEN_SIZE,      8,
            EGL_BLUE_SIZE,       8,
            EGL_SAMPLE_BUFFERS,  samples > 0 ? 1 : 0,
            EGL_SAMPLES,         samples,
            EGL_NONE};
        // clang-format on
        EGLint found = 0;
        if (eglChooseConfig(layer.egl, attributes, &layer.config, 1, &found) && found > 0)
            return true;
    }
    return false;
}

// The compatibility context EGL gives when no version is asked: the fixed-function pipeline.
bool open_egl() {
    layer.egl = eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, layer.display, nullptr);
    if (layer.egl == EGL_NO_DISPLAY || !eglInitialize(layer.egl, nullptr, nullptr)) {
        layer.egl = EGL_NO_DISPLAY;
        print_to(stderr, "prismfall-saver: EGL does not open the Wayland display\n");
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API) || !choose_config()) {
        print_to(stderr, "prismfall-saver: EGL offers no desktop OpenGL window here\n");
        return false;
    }
    layer.context = eglCreateContext(layer.egl, layer.config, EGL_NO_CONTEXT, nullptr);
    if (layer.context == EGL_NO_CONTEXT) {
        print_to(stderr, "prismfall-saver: EGL made no OpenGL context (error 0x%x)\n",
                 (unsigned)eglGetError());
        return false;
    }
    return true;
}

// The EGL surface of an output whose surface was configured; each output but the first draws
// without waiting for its display.
bool realise(LayerOutput& output, bool first) {
    if (output.egl_surface != EGL_NO_SURFACE || !output.configured || output.closed) return true;
    wl_surface_set_buffer_scale(output.surface, output.scale);
    output.egl_window = wl_egl_window_create(output.surface, output.width * output.scale,
                                             output.height * output.scale);
    if (!output.egl_window) return false;
    output.egl_surface = eglCreateWindowSurface(
        layer.egl, layer.config, reinterpret_cast<EGLNativeWindowType>(output.egl_window), nullptr);
    if (output.egl_surface == EGL_NO_SURFACE) return false;
    eglMakeCurrent(layer.egl, output.egl_surface, output.egl_surface, layer.context);
    eglSwapInterval(layer.egl, first ? layer.swap_interval : 0);
    // The first output draws into the frame loop's own targets; every other one has its own.
    if (!first) {
        output.targets = new_view_targets();
        output.has_targets = 1;
    }
    return true;
}

// Makes the first output's surface current, or the context alone when there is none drawn.
void make_first_current() {
    const EGLSurface surface = layer.count > 0 ? layer.outputs[0].egl_surface : EGL_NO_SURFACE;
    eglMakeCurrent(layer.egl, surface, surface, layer.context);
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------

// Reads what the compositor sent without waiting, and runs the callbacks.
void read_events() {
    while (wl_display_prepare_read(layer.display) != 0)
        wl_display_dispatch_pending(layer.display);
    wl_display_flush(layer.display);
    pollfd fd = {wl_display_get_fd(layer.display), POLLIN, 0};
    if (poll(&fd, 1, 0) > 0)
        wl_display_read_events(layer.display);
    else
        wl_display_cancel_read(layer.display);
    wl_display_dispatch_pending(layer.display);
}

// The compositor gone (it exited, or was ended with the session) ends the run as a closed
// surface does: quietly, with status 0, since the screen it covered is no longer there.
bool connection_broke() {
    if (wl_display_get_error(layer.display) == 0) return false;
    layer.should_close = 1;
    return true;
}

// A closed surface whose output goes away is that output's removal, which the compositor
// announces in the same breath: after one round trip, a closed surface still on an output
// means the compositor ended the saver, quietly.
void follow_closed_surfaces() {
    bool any_closed = false;
    for (int i = 0; i < layer.count; i++)
        any_closed = any_closed || layer.outputs[i].closed;
    if (!any_closed) return;
    wl_display_roundtrip(layer.display);
    for (int i = 0; i < layer.count; i++)
        if (layer.outputs[i].closed) layer.should_close = 1;
}

// Outputs announced since the last frame get their surface; configured ones their EGL surface.
void follow_outputs() {
    bool changed = false;
    for (int i = 0; i < layer.count; i++) {
        LayerOutput& output = layer.outputs[i];
        if (output.failed) continue;
        if (!output.surface) make_surface(output);
        if (output.egl_surface != EGL_NO_SURFACE || !output.configured) continue;
        if (!realise(output, i == 0)) {
            print_to(stderr, "prismfall-saver: no EGL surface for an output (error 0x%x)\n",
                     (unsigned)eglGetError());
            drop_surface(output);
            output.failed = 1;
        }
        changed = true;
    }
    if (changed) make_first_current();
}

// The surface that waits for the display: the first output's, as of the last frame.
EGLSurface shown_first = EGL_NO_SURFACE;

void draw_other_output(const LayerOutput& first, LayerOutput& output) {
    const int width = output.width * output.scale;
    const int height = output.height * output.scale;
    if (!settings.other_monitors || !output.has_targets || output.height < 1) {
        glViewport(0, 0, width, height);
        glClearColor(BLACK[0], BLACK[1], BLACK[2], BLACK[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const MonitorArea first_area = {first.x, first.y, first.width, first.height};
    const MonitorArea area = {output.x, output.y, output.width, output.height};
    draw_slice_field(monitor_slice(first_area, area), (double)first.height / output.height,
                     output.targets, width, height);
}

void disconnect() {
    if (layer.display) wl_display_disconnect(layer.display);
    layer = {};
}

} // namespace

LayerOpen open_layer_window() {
    layer = {};
    layer.egl = EGL_NO_DISPLAY;
    layer.pointer_output = -1;
    layer.swap_interval = 1;
    const char* name = getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return LayerOpen::not_offered;
    layer.display = wl_display_connect(nullptr);
    if (!layer.display) return LayerOpen::not_offered;
    layer.registry = wl_display_get_registry(layer.display);
    wl_registry_add_listener(layer.registry, &REGISTRY_LISTENER, nullptr);
    wl_display_roundtrip(layer.display);
    if (!layer.compositor || !layer.shell) {
        close_layer_window();
        return LayerOpen::not_offered;
    }
    if (!open_egl()) {
        close_layer_window();
        return LayerOpen::failed;
    }
    // The outputs' scales and positions and the seat's devices; then the surfaces and their
    // first configure.
    wl_display_roundtrip(layer.display);
    follow_outputs();
    wl_display_roundtrip(layer.display);
    follow_outputs();
    if (layer.count == 0 || layer.outputs[0].egl_surface == EGL_NO_SURFACE) {
        print_to(stderr, "prismfall-saver: the compositor gave no output a surface\n");
        close_layer_window();
        return LayerOpen::failed;
    }
    make_first_current();
    shown_first = layer.outputs[0].egl_surface;
    layer.start = std::chrono::steady_clock::now();
    return LayerOpen::opened;
}

double layer_time() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - layer.start).count();
}

void layer_framebuffer_size(int& width, int& height) {
    width = 0;
    height = 0;
    if (layer.count == 0 || layer.outputs[0].egl_surface == EGL_NO_SURFACE) return;
    width = layer.outputs[0].width * layer.outputs[0].scale;
    height = layer.outputs[0].height * layer.outputs[0].scale;
}

bool layer_should_close() {
    return layer.should_close != 0;
}

float layer_content_scale() {
    return layer.count > 0 ? (float)layer.outputs[0].scale : 1.0f;
}

void layer_swap_interval(int interval) {
    layer.swap_interval = interval;
    if (layer.count > 0 && layer.outputs[0].egl_surface != EGL_NO_SURFACE)
        eglSwapInterval(layer.egl, interval);
}

void layer_swap() {
    if (layer.count == 0 || layer.outputs[0].egl_surface == EGL_NO_SURFACE) {
        // Nothing to show until an output comes: the loop goes on at about a frame's pace.
        std::this_thread::sleep_for(std::chrono::milliseconds(NO_OUTPUT_WAIT_MS));
        return;
    }
    eglSwapBuffers(layer.egl, layer.outputs[0].egl_surface);
    for (int i = 1; i < layer.count; i++) {
        LayerOutput& output = layer.outputs[i];
        if (output.egl_surface == EGL_NO_SURFACE) continue;
        eglMakeCurrent(layer.egl, output.egl_surface, output.egl_surface, layer.context);
        draw_other_output(layer.outputs[0], output);
        eglSwapBuffers(layer.egl, output.egl_surface);
    }
    if (layer.count > 1) make_first_current();
}

void layer_poll() {
    if (!layer.display || connection_broke()) return;
    read_events();
    if (connection_broke()) return;
    follow_closed_surfaces();
    follow_outputs();
    // A removed output's surface was released with the context; and when the first output went
    // away, the next one shows the field and waits for its display.
    const EGLSurface first = layer.count > 0 ? layer.outputs[0].egl_surface : EGL_NO_SURFACE;
    if (first != shown_first && layer.count > 0) release_targets(layer.outputs[0]);
    make_first_current();
    if (first != shown_first) eglSwapInterval(layer.egl, layer.swap_interval);
    shown_first = first;
}

GlProcLookup layer_proc_lookup() {
    return [](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); };
}

int close_layer_window() {
    if (layer.egl != EGL_NO_DISPLAY)
        eglMakeCurrent(layer.egl, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    while (layer.count > 0)
        remove_output(layer.count - 1);
    if (layer.egl != EGL_NO_DISPLAY) {
        if (layer.context != EGL_NO_CONTEXT) eglDestroyContext(layer.egl, layer.context);
        eglTerminate(layer.egl);
        eglReleaseThread();
    }
    // Client-side destruction: the seat's release requests need versions not every seat has.
    if (layer.pointer) wl_pointer_destroy(layer.pointer);
    if (layer.keyboard) wl_keyboard_destroy(layer.keyboard);
    if (layer.seat) wl_seat_destroy(layer.seat);
    if (layer.xdg_outputs) zxdg_output_manager_v1_destroy(layer.xdg_outputs);
    if (layer.shell) zwlr_layer_shell_v1_destroy(layer.shell);
    if (layer.compositor) wl_compositor_destroy(layer.compositor);
    if (layer.registry) wl_registry_destroy(layer.registry);
    disconnect();
    return 0;
}

int layer_output_count() {
    int drawn = 0;
    for (int i = 0; i < layer.count; i++)
        drawn += layer.outputs[i].egl_surface != EGL_NO_SURFACE;
    return drawn;
}
