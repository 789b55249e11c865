// Screensaver input: the three callbacks that end the run at the first sign of the user.
//
// Any key event and any mouse-button event ends it at once; the cursor ends it once it lies more
// than 6 pixels from its first reported position along either axis. Scrolling, focus changes and
// resizing are not watched.
#pragma once

struct GLFWwindow;

inline constexpr double CURSOR_QUIT_DISTANCE = 6.0; // farther than this on one axis quits, pixels

// The first reported cursor position of the run; never moved, so slow drift adds up.
struct CursorReference {
    int taken;   // 0 until the first cursor event
    double x, y; // screen coordinates of that event
};

// Hides the cursor and installs the three callbacks on the window, in key, button, cursor order.
void install_screensaver_input(GLFWwindow* window);

void screensaver_key_callback(GLFWwindow* window, int key, int scancode, int action, int mods);
void screensaver_mouse_button_callback(GLFWwindow* window, int button, int action, int mods);
void screensaver_cursor_pos_callback(GLFWwindow* window, double x, double y);
