// The foreign window through Xlib and GLX 1.2: one display connection, one context made for the
// window's own visual (a window's visual is fixed when it is made, so the context must follow
// it), the window's geometry asked once per frame, and the swap through GLX (a flush when the
// visual has a single buffer). The window's destruction ends the run at the first X error that
// reports it, wherever in the frame that falls, and so does its destruction before the run has
// even seen it: a window id in the range of a client still connected (the daemon's, asked through
// the X-Resource extension) named a window that is gone, not one that never was.
#include "app/foreign_window.h"

#include "base/print.h"

#ifdef _WIN32

void watch_stop_signals() {}
bool open_foreign_window(unsigned long, bool) {
    print_to(stderr, "prismfall-saver: drawing into another program's window needs X11\n");
    return false;
}
double foreign_time() {
    return 0.0;
}
void foreign_framebuffer_size(int& width, int& height) {
    width = height = 1;
}
bool foreign_should_close() {
    return true;
}
void foreign_swap_interval(int) {}
void foreign_swap() {}
void foreign_poll() {}
GlProcLookup foreign_proc_lookup() {
    return nullptr;
}
int close_foreign_window() {
    return 0;
}
unsigned long foreign_window_id() {
    return 0;
}

#else

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The connection, the window and the context of the run.
struct ForeignWindow {
    Display* display;
    Window window;
    GLXContext context;
    int double_buffered;                         // 1 when the visual has a back buffer
    int width, height;                           // last size read, pixels
    std::chrono::steady_clock::time_point start; // when the window was opened
};

ForeignWindow foreign = {};

volatile sig_atomic_t stop_signalled = 0; // SIGTERM or SIGINT arrived
int x_error_code = 0;                     // first X error of the run, 0 for none
int glx_error_base = -1;                  // the GLX extension's first error code, -1 unknown

// GLX's own errors that a drawable lost under a context gives, as offsets from its error base
// (the GLX protocol's GLXBadDrawable, GLXBadCurrentWindow, GLXBadCurrentDrawable, GLXBadWindow).
constexpr int GLX_DRAWABLE_ERRORS[] = {2, 5, 11, 12};

// The virtual-root property desktops and screensaver daemons set on the window they draw in.
constexpr const char* VIRTUAL_ROOT_PROPERTY = "__SWM_VROOT";

extern "C" void on_stop_signal(int) {
    stop_signalled = 1;
}

// True for a GLX error about the drawable; the run has one drawable, the window, so whatever id
// the error carries (a context tag, say) it is about that window.
bool is_glx_drawable_error(int code) {
    if (glx_error_base < 0) return false;
    for (int offset : GLX_DRAWABLE_ERRORS) {
        if (code == glx_error_base + offset) return true;
    }
    return false;
}

// True when the error says the drawn window no longer exists.
bool names_the_lost_window(const XErrorEvent& event) {
    if (!foreign.display) return false;
    if (is_glx_drawable_error(event.error_code)) return true;
    if (event.resourceid != foreign.window) return false;
    return event.error_code == BadWindow || event.error_code == BadDrawable;
}

// The daemon is done with its window: the run ends as if it had been signalled.
[[noreturn]] void end_quietly() {
    fflush(stdout);
    _exit(0);
}

// A window destroyed under the run ends it here, quietly, before the caller sees the failure:
// the caller may be the GL driver asking the window's size, and Mesa's software rasteriser then
// takes whatever its stack held as the new size and renders into a buffer of that size, which
// crashes. Nothing is left to release that the process's end does not: the server frees the
// connection's resources and the driver's shared memory is already marked for removal. Any
// other error is recorded and ends the run at the next frame; Xlib's own handler would end the
// process at once, with a message.
extern "C" int on_x_error(Display*, XErrorEvent* event) {
    if (names_the_lost_window(*event)) end_quietly();
    if (!x_error_code) x_error_code = event->error_code ? event->error_code : 1;
    return 0;
}

// The window a daemon or desktop marked as the virtual root among the root's children, else
// the root window itself.
Window virtual_root(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom property = XInternAtom(display, VIRTUAL_ROOT_PROPERTY, False);
    Window root_return = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root_return, &parent, &children, &count)) return root;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; i++) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, children[i], property, 0, 1, False,
                                              XA_WINDOW, &type, &format, &items, &after, &data);
        if (status == Success && type == XA_WINDOW && format == 32 && items == 1)
            found = *reinterpret_cast<Window*>(data);
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found ? found : root;
}

// True when id lies in the id range of a client connected to the server: a window of that id
// was made by a program still running, and is gone if it cannot be found. False also where the
// server cannot say (no X-Resource extension).
bool id_of_a_connected_client(Display* display, XID id) {
    int event_base = 0, error_base = 0;
    if (!XResQueryExtension(display, &event_base, &error_base)) return false;
    int count = 0;
    XResClient* clients = nullptr;
    if (!XResQueryClients(display, &count, &clients)) return false;
    bool found = false;
    for (int i = 0; i < count && !found; i++)
        found = (id & ~clients[i].resource_mask) == clients[i].resource_base;
    if (clients) XFree(clients);
    return found;
}

// Asks the server whether the window still exists. The question's own error is not the run's.
bool window_exists(Display* display, Window window) {
    const int recorded = x_error_code;
    x_error_code = 0;
    XWindowAttributes attributes = {};
    const bool exists = XGetWindowAttributes(display, window, &attributes) && !x_error_code;
    x_error_code = recorded;
    return exists;
}

// Called when the window cannot be had: if it was the daemon's and the daemon has already
// destroyed it, that is the run's normal end; an id that never named a window is an error.
void end_quietly_if_destroyed(Display* display, Window window) {
    if (id_of_a_connected_client(display, window)) end_quietly();
}

// A context for the window's visual, or null with the reason printed.
GLXContext create_context_for(Display* display, Window window, int& double_buffered) {
    XWindowAttributes attributes = {};
    if (!XGetWindowAttributes(display, window, &attributes) || x_error_code) {
        end_quietly_if_destroyed(display, window);
        print_to(stderr, "prismfall-saver: there is no window 0x%lx\n", window);
        return nullptr;
    }
    XVisualInfo wanted = {};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    XVisualInfo* info = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    int uses_gl = 0;
    if (info && count > 0) glXGetConfig(display, info, GLX_USE_GL, &uses_gl);
    GLXContext context = nullptr;
    if (uses_gl) {
        glXGetConfig(display, info, GLX_DOUBLEBUFFER, &double_buffered);
        context = glXCreateContext(display, info, nullptr, True);
    }
    if (info) XFree(info);
    if (!uses_gl)
        print_to(stderr, "prismfall-saver: window 0x%lx has a visual without OpenGL\n", window);
    else if (!context)
        print_to(stderr, "prismfall-saver: no OpenGL context for window 0x%lx\n", window);
    return context;
}

void* glx_proc_lookup(const char* name) {
    return reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

} // namespace

void watch_stop_signals() {
    stop_signalled = 0;
    struct sigaction action = {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool open_foreign_window(unsigned long window, bool use_root) {
    x_error_code = 0;
    foreign = {};
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        print_to(stderr, "prismfall-saver: cannot open the X display\n");
        return false;
    }
    XSetErrorHandler(on_x_error);
    int glx_event_base = 0;
    if (!glXQueryExtension(display, &glx_error_base, &glx_event_base)) glx_error_base = -1;
    const Window target = use_root ? virtual_root(display) : (Window)window;
    int double_buffered = 0;
    GLXContext context = create_context_for(display, target, double_buffered);
    if (!context || !glXMakeCurrent(display, target, context) || x_error_code) {
        // The window was there a moment ago; if it is no more, the daemon took it back.
        if (context && !window_exists(display, target)) end_quietly();
        if (context) print_to(stderr, "prismfall-saver: cannot draw into window 0x%lx\n", target);
        if (context) glXDestroyContext(display, context);
        XCloseDisplay(display);
        return false;
    }
    foreign = {display, target, context, double_buffered, 1, 1, std::chrono::steady_clock::now()};
    return true;
}

double foreign_time() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - foreign.start).count();
}

// A window that cannot be asked keeps its last size; an error other than the window's loss ends
// the run at the next frame.
void foreign_framebuffer_size(int& width, int& height) {
    Window root = 0;
    int x = 0, y = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    if (XGetGeometry(foreign.display, foreign.window, &root, &x, &y, &w, &h, &border, &depth) &&
        !x_error_code) {
        foreign.width = (int)w;
        foreign.height = (int)h;
    }
    width = foreign.width;
    height = foreign.height;
}

bool foreign_should_close() {
    return stop_signalled || x_error_code;
}

// Whichever swap-control extension the driver has; without one the interval stays as it is.
void foreign_swap_interval(int interval) {
    using SwapExt = void (*)(Display*, GLXDrawable, int);
    using SwapMesa = int (*)(unsigned int);
    const char* extensions =
        glXQueryExtensionsString(foreign.display, DefaultScreen(foreign.display));
    if (!extensions) return;
    if (strstr(extensions, "GLX_EXT_swap_control")) {
        auto swap = reinterpret_cast<SwapExt>(glx_proc_lookup("glXSwapIntervalEXT"));
        if (swap) swap(foreign.display, foreign.window, interval);
        return;
    }
    if (strstr(extensions, "GLX_MESA_swap_control")) {
        auto swap = reinterpret_cast<SwapMesa>(glx_proc_lookup("glXSwapIntervalMESA"));
        if (swap) swap((unsigned int)interval);
    }
}

void foreign_swap() {
    if (foreign.double_buffered)
        glXSwapBuffers(foreign.display, foreign.window);
    else
        glFlush();
}

// Nothing is selected on the window, so only replies the run never asked for can wait here;
// reading them also sends what the frame queued.
void foreign_poll() {
    while (XPending(foreign.display)) {
        XEvent event;
        XNextEvent(foreign.display, &event);
    }
}

GlProcLookup foreign_proc_lookup() {
    return glx_proc_lookup;
}

int close_foreign_window() {
    if (!foreign.display) return 0;
    const int error = x_error_code;
    // An error of another kind that the window's loss brought about is the same normal end.
    const bool window_lost = error && !window_exists(foreign.display, foreign.window);
    glXMakeCurrent(foreign.display, None, nullptr);
    glXDestroyContext(foreign.display, foreign.context);
    XCloseDisplay(foreign.display);
    foreign = {};
    // The window's own loss ends the process in the error handler; a window error on another
    // id still reads as the daemon being done with its window: a normal end.
    if (!error || window_lost || error == BadWindow || error == BadDrawable) return 0;
    print_to(stderr, "prismfall-saver: X error %d on the window; the run ended\n", error);
    return 1;
}

unsigned long foreign_window_id() {
    return foreign.window;
}

#endif
