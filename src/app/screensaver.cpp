// Screensaver input callbacks. They run inside glfwPollEvents and only set quit_requested, which
// the next frame reads.
#include "app/screensaver.h"

#include "app/app_state.h"

#include <GLFW/glfw3.h>
#include <cmath>

using prismfall::app_state;

void install_screensaver_input(GLFWwindow* window) {
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    glfwSetKeyCallback(window, screensaver_key_callback);
    glfwSetMouseButtonCallback(window, screensaver_mouse_button_callback);
    glfwSetCursorPosCallback(window, screensaver_cursor_pos_callback);
}

// Presses, repeats and releases alike: the key and the action are not looked at.
void screensaver_key_callback(GLFWwindow*, int, int, int, int) {
    app_state.quit_requested = 1;
}

void screensaver_mouse_button_callback(GLFWwindow*, int, int, int) {
    app_state.quit_requested = 1;
}

void screensaver_cursor_pos_callback(GLFWwindow*, double x, double y) {
    if (!app_state.cursor_reference.taken) {
        app_state.cursor_reference = {1, x, y};
        return;
    }
    if (std::fabs(x - app_state.cursor_reference.x) <= CURSOR_QUIT_DISTANCE &&
        std::fabs(y - app_state.cursor_reference.y) <= CURSOR_QUIT_DISTANCE)
        return;
    // The server keeps the pointer on its monitor when monitors move: no user moved it there.
    if (app_state.pointer_moved_by_layout && app_state.pointer_moved_by_layout()) {
        app_state.cursor_reference = {1, x, y};
        return;
    }
    app_state.quit_requested = 1;
}
