// Application keyboard controls: the key callback that steps the settings, the held camera keys
// and the full-screen toggle.
//
// The key callback acts on presses and auto-repeats only; every press or repeat, bound or not,
// counts as user input for the on-screen display's fade. Each bound key changes one setting in
// place and clamps it to its limits at once. Eight held keys pan (42 units per second) and turn
// (60 degrees per second) the camera once per frame; the pan stays within +-180 units and the
// angles wrap by 360 degrees keeping their sign.
#pragma once

struct GLFWwindow;
struct Camera;

// The controls that the start-up key list and the panel name, in the panel's order. Each has its
// keys' labels in the key binding table (controls.cpp), which also binds the keys.
enum class KeyControl : int {
    speed,
    tumble,
    tumble_var,
    render_dist,
    density,
    size_min,
    size_max,
    hue,
    hue_cycle,
    multicolor,
    glow,
    flicker,
    mag_count,
    glass_count,
    mirror_count,
    cycle_shapes,
    move_camera, // the held keys W, A, S, D
    turn_camera, // the held arrow keys
    fullscreen,
    perf_hud,
    vsync,
    bloom,
    pause,
    quit,
    count,
};

// How the start-up key list and the panel name a control's keys.
struct KeyLabels {
    const char* banner_keys; // in the key list: "PgUp/PgDn"
    const char* banner_text; // what they do there: "approach speed (PgDn past 0 = reverse)"
    const char* panel_keys;  // in the panel's key column: "PGUP/DN"
};

const KeyLabels& key_labels(KeyControl control);

// The held camera keys in poll order: W, S, D, A, Left, Right, Up, Down.
enum HeldCameraKey : int {
    HELD_W,     // pan up
    HELD_S,     // pan down
    HELD_D,     // pan right
    HELD_A,     // pan left
    HELD_LEFT,  // turn left
    HELD_RIGHT, // turn right
    HELD_UP,    // tilt up
    HELD_DOWN,  // tilt down
    HELD_KEY_COUNT,
};

inline constexpr float CAMERA_PAN_RATE = 42.0f;   // pan speed of a held key, units per second
inline constexpr float CAMERA_TURN_RATE = 60.0f;  // turn speed of a held key, degrees per second
inline constexpr float CAMERA_PAN_LIMIT = 180.0f; // largest pan from the origin per axis, units
inline constexpr float CAMERA_TURN_WRAP = 360.0f; // yaw and pitch wrap by a full turn, degrees

// GLFW key callback of the application mode. Esc asks the window to close; the frame loop then
// saves the settings and ends.
void key_callback(GLFWwindow* window, int key, int scancode, int action, int mods);

// One frame of the held camera keys over step seconds: each held key adds its step, then the pan
// is clamped and the angles wrapped whether or not any key was held. Returns whether any was.
bool move_camera(Camera& view, const bool held[HELD_KEY_COUNT], float step);

// Polls the held camera keys on the main window and moves the global camera; a frame with any
// key held counts as user input at `time` (seconds).
void apply_held_keys(float step, double time);

// Flips the fullscreen setting and moves the window to the primary monitor's current mode, or
// back to the position and size it had before.
void toggle_fullscreen(GLFWwindow* window);
