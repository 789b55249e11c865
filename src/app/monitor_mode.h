// What every full-screen window of the programs shares: its title and the monitor's current
// video mode it is opened at, so that no window switches a monitor's mode.
#pragma once

struct GLFWmonitor;

inline constexpr const char* WINDOW_TITLE = "Prismfall"; // every window the programs open

// A monitor's current video mode, all that a full-screen window asks for. Asked for exactly, GLFW
// keeps the display's mode as it is; given no refresh rate it would pick the highest the monitor
// offers at that size and switch to it (the screen goes black, and once more at the end).
struct MonitorMode {
    int width, height;                   // screen coordinates
    int refresh_rate;                    // Hz (0 where the display does not say)
    int red_bits, green_bits, blue_bits; // colour depth of each channel
};

// The monitor's current mode; false when there is no monitor or it reports no mode. The
// screensaver's windows and the application's full-screen switch ask for this mode.
bool current_monitor_mode(GLFWmonitor* monitor, MonitorMode& mode);
