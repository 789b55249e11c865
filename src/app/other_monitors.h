// The screensaver's other monitors: a full-screen window on every monitor but the primary one,
// at that monitor's current mode, so that nothing of the desktop shows anywhere while it runs.
//
// The monitors show one picture: every view has the primary view's focal length and shows the
// part of the primary's image plane that its monitor's pixel rectangle covers (an off-axis
// frustum), so a body crossing a seam goes on at the same place and scale whatever the layout.
// Each window has a context of its own, sharing the primary's textures and buffers, with its own
// frame copy and bloom chain, so every monitor gets the same glow, lenses and background as the
// primary. Plain black instead when the other_monitors setting is 0 or no shared context could be
// had. A monitor whose area lies inside one already covered (a mirrored output) gets no window.
// Input on any window ends the run as on the primary one, with the cursor hidden on all.
//
// The layout is read again at every connection or removal GLFW reports and every quarter second
// (GLFW reports no mode or position change), and windows follow it: moved and resized, opened
// and closed. With one monitor nothing here runs at all. At most 15 other monitors are covered.
#pragma once

struct GLFWwindow;

inline constexpr int MAX_OTHER_MONITORS = 15; // monitors besides the primary one that get a window
inline constexpr int MAX_MONITORS = MAX_OTHER_MONITORS + 1;
inline constexpr double LAYOUT_CHECK_PERIOD = 0.25; // seconds between reads of the layout

// A monitor's place on the desktop, in screen coordinates (y down).
struct MonitorArea {
    int x, y, width, height;
};

// The part of the primary's image plane a monitor shows: its edges relative to the primary
// view's centre (x to the right, y up) and the primary's focal length, all in screen coordinates.
struct ViewSlice {
    double left, right, bottom, top;
    double focal;
};

// The slice of the monitor at `other` in the picture of the primary monitor at `primary`, whose
// view is 60 degrees high.
ViewSlice monitor_slice(const MonitorArea& primary, const MonitorArea& other);

struct ViewTargets;

// One monitor's slice of the field, in that view's own frame copy and bloom chain (its context,
// or its surface, current), into a framebuffer of width x height pixels; scale is the primary
// monitor's height over this one's, in screen coordinates. The frame state the passes read is
// this view's while it is drawn. The screensaver's layer-shell window on Wayland draws its other
// outputs through this too.
void draw_slice_field(const ViewSlice& slice, double scale, ViewTargets& targets, int width,
                      int height);

// Which of `count` monitor areas get a window of their own besides the primary one (index
// `primary`): in the given order, each whose area does not lie wholly inside the primary's or a
// chosen one's. Writes their indices to `chosen` and returns how many (at most
// MAX_OTHER_MONITORS).
int choose_covered_monitors(const MonitorArea* areas, int count, int primary, int* chosen);

// True when the screensaver's window should be made with the other monitors in mind (more than
// one monitor is connected); GLFW must be initialised.
bool several_monitors();

// Opens the windows of the other monitors, sharing the primary window's GL objects, installs the
// screensaver's input on them and watches the layout. The primary window's context is current
// again afterwards.
void open_other_monitor_windows(GLFWwindow* primary);

// Draws and shows every other monitor's window after the primary frame was shown, then makes the
// primary context current again. Nothing when there is none.
void draw_other_monitors();

// After the events were polled: when monitors came or went, or at the layout check period, puts
// the primary window back over its monitor (or on the primary monitor if it lost its own) and
// fits the other windows to the layout.
void follow_monitor_changes();

// Destroys the other windows (before the primary one is destroyed).
void close_other_monitor_windows();

// Forgets the other windows (as at process start, after close_other_monitor_windows) and starts
// the other views' flicker sequence afresh.
void reset_other_monitors();

// The number of other monitors' windows open, and how many of them draw the field.
int other_monitor_window_count();
int other_monitor_field_count();
