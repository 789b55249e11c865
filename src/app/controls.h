// Application keyboard controls: the key callback and the full-screen toggle.
//
// The key callback acts on presses and auto-repeats only; every press or repeat, bound or not,
// counts as user input for the on-screen display's fade.
#pragma once

struct GLFWwindow;

// GLFW key callback of the application mode. Esc asks the window to close; the frame loop then
// saves the settings and ends.
void key_callback(GLFWwindow* window, int key, int scancode, int action, int mods);

// Flips the fullscreen setting and moves the window to the primary monitor's current mode, or
// back to the position and size it had before.
void toggle_fullscreen(GLFWwindow* window);
