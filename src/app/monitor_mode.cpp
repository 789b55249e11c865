// The monitor's current video mode, as GLFW reports it.
#include "app/monitor_mode.h"

#include <GLFW/glfw3.h>

bool current_monitor_mode(GLFWmonitor* monitor, MonitorMode& mode) {
    const GLFWvidmode* current = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!current) return false;
    mode = {current->width,   current->height,    current->refreshRate,
            current->redBits, current->greenBits, current->blueBits};
    return true;
}
