// The window icon the programs' mains hand over, and its one use: a GLFW window's icon.
#include "app/window_icon.h"

#include "app/app_state.h"

#include <GLFW/glfw3.h>

using prismfall::app_state;

// The desktop picks the image of the size it shows from those the icon holds.
void set_window_icon(GLFWwindow* window) {
    if (app_state.window_icon.count <= 0) return;
    GLFWimage images[WINDOW_ICON_IMAGE_LIMIT];
    const int count = app_state.window_icon.count < WINDOW_ICON_IMAGE_LIMIT
                          ? app_state.window_icon.count
                          : WINDOW_ICON_IMAGE_LIMIT;
    for (int i = 0; i < count; i++) {
        const WindowIconImage& image = app_state.window_icon.images[i];
        // GLFW only reads the pixels; its image record has no const.
        images[i] = {image.size, image.size, const_cast<unsigned char*>(image.pixels)};
    }
    glfwSetWindowIcon(window, count, images);
}
