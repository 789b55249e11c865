// The icon the programs' windows show in the desktop's window list and title bar: the images the
// build drew with scripts/make-icon (16, 32, 48 and 64 pixels on Linux), or none where it could
// not draw them (no tools, no imagemagick, or Windows, whose programs carry it as a resource).
//
// The images come from a source the build makes for the two programs only, so that the core,
// the tools and the tests link without it; each program's main hands them to the window layer.
#pragma once

// One square image in 8-bit RGBA, rows from the top, as glfwSetWindowIcon takes it.
struct WindowIconImage {
    int size;                    // width and height, pixels
    const unsigned char* pixels; // size x size x 4 bytes
};

inline constexpr int WINDOW_ICON_IMAGE_LIMIT = 8; // images one icon holds at most

struct WindowIcon {
    int count; // images, 0 for none
    WindowIconImage images[WINDOW_ICON_IMAGE_LIMIT];
};

// The drawn icon, from the build's generated source (an icon of no images when none was drawn).
WindowIcon drawn_window_icon();

struct GLFWwindow;

// Gives a GLFW window the program's icon (window_icon), when it has one.
void set_window_icon(GLFWwindow* window);
