// The screensaver's other monitors: a full-screen window on every monitor but the primary one,
// at that monitor's current mode, so that nothing of the desktop shows anywhere while it runs.
//
// Each window shows the field through the primary view turned toward its monitor's side (the
// monitors read as one panorama), drawn from the same catalogue, pool and shared GL buffers, or
// plain black when the other_monitors setting is 0 or no shared context could be had. Input on
// any of them ends the run as on the primary window, with the cursor hidden on all. A monitor
// connected or removed while the saver runs gets or loses its window at the next frame. With one
// monitor nothing here runs at all. At most 15 other monitors are covered.
#pragma once

struct GLFWwindow;

inline constexpr int MAX_OTHER_MONITORS = 15; // monitors besides the primary one that get a window

// A monitor's place on the desktop, in screen coordinates.
struct MonitorArea {
    int x, y, width, height;
};

// The turn (degrees, positive to the right) of the view on a monitor at `other` beside the
// primary monitor at `primary`: a monitor to the side is turned so that its edge meets the
// primary's edge (both views 60 degrees high), a gap between them adds its width at the
// primary's scale, and a monitor above or below turns only by the offset of its centre.
float monitor_turn(const MonitorArea& primary, const MonitorArea& other);

// True when the screensaver's window should be made with the other monitors in mind (more than
// one monitor is connected); GLFW must be initialised.
bool several_monitors();

// Opens the windows of the other monitors, sharing the primary window's GL objects, installs the
// screensaver's input on them and watches for monitors coming and going. The primary window's
// context is current again afterwards.
void open_other_monitor_windows(GLFWwindow* primary);

// Draws and shows every other monitor's window after the primary frame was shown, then makes the
// primary context current again. Nothing when there is none.
void draw_other_monitors();

// After the events were polled: when monitors came or went, puts the primary window back on the
// primary monitor if it lost its own and opens the other windows anew.
void follow_monitor_changes();

// Destroys the other windows (before the primary one is destroyed).
void close_other_monitor_windows();

// Forgets the other windows (as at process start, after close_other_monitor_windows) and starts
// the other views' flicker sequence afresh.
void reset_other_monitors();

// The number of other monitors' windows open, and how many of them draw the field.
int other_monitor_window_count();
int other_monitor_field_count();
