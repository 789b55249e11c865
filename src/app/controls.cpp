// Application keyboard controls. Runs on the main thread inside glfwPollEvents.
#include "app/controls.h"

#include "app/app.h"
#include "settings/settings.h"

#include <GLFW/glfw3.h>

void key_callback(GLFWwindow* window, int key, int, int action, int) {
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
    last_input_time = glfwGetTime();
    if (key == GLFW_KEY_ESCAPE) glfwSetWindowShouldClose(window, GLFW_TRUE);
}

void toggle_fullscreen(GLFWwindow* window) {
    settings.fullscreen = !settings.fullscreen;
    if (!settings.fullscreen) {
        glfwSetWindowMonitor(window, nullptr, settings.windowed_x, settings.windowed_y,
                             settings.windowed_w, settings.windowed_h, 0);
        return;
    }
    glfwGetWindowPos(window, &settings.windowed_x, &settings.windowed_y);
    glfwGetWindowSize(window, &settings.windowed_w, &settings.windowed_h);
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    // Without a monitor there is nowhere to go; the flag still flips, as on a refused switch.
    if (!mode) return;
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}
