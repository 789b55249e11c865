// Application keyboard controls: the key binding table, the density and size rules, the hue
// wrap, the toggles and the held camera keys. Runs on the main thread (the callback inside
// glfwPollEvents, the held keys in the frame loop).
//
// The key binding table has one row per control (24, in the panel's order): the labels the
// start-up key list and the panel show, and the keys bound to it with what each does. A pressed
// key is looked up there once; the steps' limits are the saved keys' table's.
//
// Stepped values take the step, then the lower limit if below it, else the upper limit if above
// it. The density keys step the effective figure shown on screen (density x render_dist / 140)
// by 10 and convert it back, so the shown figure moves by exactly 10 at any render distance.
#include "app/controls.h"

#include "app/app.h"
#include "app/app_state.h"
#include "app/window.h"
#include "bodies/pool.h"
#include "settings/saved_keys.h"
#include "settings/settings.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

using prismfall::app_state;
using prismfall::body_state;
using prismfall::render_state;
using prismfall::settings;

namespace {

constexpr float SPEED_STEP = 2.5f;        // percent per press
constexpr float TUMBLE_STEP = 2.5f;       // percent per press
constexpr float PERCENT_STEP = 5.0f;      // percent per press of the other percentages
constexpr float RENDER_DIST_STEP = 10.0f; // world units per press
constexpr int LENS_STEP = 1;              // lens bodies per press
constexpr int DENSITY_STEP = 10;          // bodies of the shown figure per press
constexpr float SIZE_STEP = 0.2f;         // world units per press
constexpr float HUE_STEP = 6.0f;          // degrees per press

// Cycling restarts at the first catalogue entry.
void restart_shape_cycle() {
    body_state.shape_cycle_counter = 0;
}

// The swap interval follows the new vsync value.
void apply_swap_interval() {
    glfwSwapInterval(settings.vsync);
}

// What a bound key does.
enum class KeyAction {
    None,       // nothing: an unused place of a control's keys
    Step,       // steps a float setting within its saved limits
    Count,      // steps an int setting within its saved limits
    Density,    // steps the effective density shown on screen
    SizeMin,    // steps size_min (floor, no ceiling; size_max follows)
    SizeMax,    // steps size_max (at least size_min, at most 54)
    Hue,        // turns the base hue
    Toggle,     // flips a 0/1 setting, then runs what has to follow
    Fullscreen, // toggle_fullscreen
    Quit,       // asks the window to close
};

// One key: its action and what the action needs. Every field but the first two belongs to some
// actions only, and the builders below fill only their own action's.
struct KeyBinding {
    int key = 0;
    KeyAction action = KeyAction::None;
    float Settings::*real = nullptr; // Step: the setting
    int Settings::*whole = nullptr;  // Count, Toggle: the setting
    float step = 0.0f;               // Step, SizeMin, SizeMax, Hue: per press, the field's unit
    int count_step = 0;              // Count, Density: bodies per press
    bool fill_pool = false;          // Density: fit the pool at once instead of on the next frame
    void (*after)() = nullptr;       // Toggle: what follows the flip, or null
};

constexpr KeyBinding step_key(int key, float Settings::*field, float step) {
    return {.key = key, .action = KeyAction::Step, .real = field, .step = step};
}
constexpr KeyBinding count_key(int key, int Settings::*field, int step) {
    return {.key = key, .action = KeyAction::Count, .whole = field, .count_step = step};
}
constexpr KeyBinding density_key(int key, int step, bool fill_pool) {
    return {.key = key, .action = KeyAction::Density, .count_step = step, .fill_pool = fill_pool};
}
constexpr KeyBinding size_key(int key, KeyAction which, float step) {
    return {.key = key, .action = which, .step = step};
}
constexpr KeyBinding hue_key(int key, float step) {
    return {.key = key, .action = KeyAction::Hue, .step = step};
}
constexpr KeyBinding toggle_key(int key, int Settings::*field, void (*after)() = nullptr) {
    return {.key = key, .action = KeyAction::Toggle, .whole = field, .after = after};
}
constexpr KeyBinding plain_key(int key, KeyAction action) {
    return {.key = key, .action = action};
}

// One control: its labels and the keys bound to it (none for the held camera keys, which the
// frame polls from HELD_KEYS).
struct KeyControlRow {
    KeyControl control;
    KeyLabels labels;
    KeyBinding keys[2];
};

using S = Settings;
using K = KeyControl;

// The key binding table, in the panel's order (the order of KeyControl).
constexpr KeyControlRow KEY_CONTROLS[] = {
    {K::speed,
     {"PgUp/PgDn", "approach speed (PgDn past 0 = reverse)", "PGUP/DN"},
     {step_key(GLFW_KEY_PAGE_UP, &S::speed, SPEED_STEP),
      step_key(GLFW_KEY_PAGE_DOWN, &S::speed, -SPEED_STEP)}},
    {K::tumble,
     {"Q / E", "tumble rate", "Q/E"},
     {step_key(GLFW_KEY_E, &S::tumble, TUMBLE_STEP),
      step_key(GLFW_KEY_Q, &S::tumble, -TUMBLE_STEP)}},
    {K::tumble_var,
     {"T / Y", "tumble variance", "T/Y"},
     {step_key(GLFW_KEY_T, &S::tumble_var, PERCENT_STEP),
      step_key(GLFW_KEY_Y, &S::tumble_var, -PERCENT_STEP)}},
    {K::render_dist,
     {"Z / X", "render distance", "Z/X"},
     {step_key(GLFW_KEY_X, &S::render_dist, RENDER_DIST_STEP),
      step_key(GLFW_KEY_Z, &S::render_dist, -RENDER_DIST_STEP)}},
    {K::density,
     {"+ / -", "density", "+/-"},
     // "+" is the key that gives "=" without shift; the keypad is not bound.
     {density_key(GLFW_KEY_EQUAL, DENSITY_STEP, true),
      density_key(GLFW_KEY_MINUS, -DENSITY_STEP, false)}},
    {K::size_min,
     {"U / J", "size min", "U/J"},
     {size_key(GLFW_KEY_U, KeyAction::SizeMin, SIZE_STEP),
      size_key(GLFW_KEY_J, KeyAction::SizeMin, -SIZE_STEP)}},
    {K::size_max,
     {"I / K", "size max", "I/K"},
     {size_key(GLFW_KEY_I, KeyAction::SizeMax, SIZE_STEP),
      size_key(GLFW_KEY_K, KeyAction::SizeMax, -SIZE_STEP)}},
    {K::hue,
     {"[ / ]", "hue", "[ / ]"},
     {hue_key(GLFW_KEY_RIGHT_BRACKET, HUE_STEP), hue_key(GLFW_KEY_LEFT_BRACKET, -HUE_STEP)}},
    {K::hue_cycle,
     {"C / V", "hue-cycle rate", "C/V"},
     {step_key(GLFW_KEY_C, &S::hue_cycle, PERCENT_STEP),
      step_key(GLFW_KEY_V, &S::hue_cycle, -PERCENT_STEP)}},
    {K::multicolor, {"M", "color", "M"}, {toggle_key(GLFW_KEY_M, &S::multicolor)}},
    {K::glow,
     {"O / L", "glow", "O/L"},
     {step_key(GLFW_KEY_O, &S::glow, PERCENT_STEP), step_key(GLFW_KEY_L, &S::glow, -PERCENT_STEP)}},
    {K::flicker,
     {"G / H", "flicker", "G/H"},
     {step_key(GLFW_KEY_G, &S::flicker, PERCENT_STEP),
      step_key(GLFW_KEY_H, &S::flicker, -PERCENT_STEP)}},
    {K::mag_count,
     {"B / P", "magnifier count", "B/P"},
     {count_key(GLFW_KEY_B, &S::mag_count, LENS_STEP),
      count_key(GLFW_KEY_P, &S::mag_count, -LENS_STEP)}},
    {K::glass_count,
     {"1 / 2", "glass-ball count", "1/2"},
     {count_key(GLFW_KEY_1, &S::glass_count, LENS_STEP),
      count_key(GLFW_KEY_2, &S::glass_count, -LENS_STEP)}},
    {K::mirror_count,
     {"3 / 4", "mirror-ball count", "3/4"},
     {count_key(GLFW_KEY_3, &S::mirror_count, LENS_STEP),
      count_key(GLFW_KEY_4, &S::mirror_count, -LENS_STEP)}},
    {K::cycle_shapes,
     {"N", "shapes", "N"},
     {toggle_key(GLFW_KEY_N, &S::cycle_shapes, restart_shape_cycle)}},
    {K::move_camera, {"W/A/S/D", "move (pan) camera", "WASD"}, {}},
    {K::turn_camera, {"Arrows", "rotate camera", "ARROWS"}, {}},
    {K::fullscreen,
     {"F / F11", "fullscreen", "F/F11"},
     {plain_key(GLFW_KEY_F, KeyAction::Fullscreen),
      plain_key(GLFW_KEY_F11, KeyAction::Fullscreen)}},
    {K::perf_hud, {"F1", "perf HUD", "F1"}, {toggle_key(GLFW_KEY_F1, &S::perf_hud)}},
    {K::vsync,
     {"F2", "VSync on/off (uncap FPS)", "F2"},
     {toggle_key(GLFW_KEY_F2, &S::vsync, apply_swap_interval)}},
    {K::bloom, {"F3", "bloom / legacy glow", "F3"}, {toggle_key(GLFW_KEY_F3, &S::bloom)}},
    {K::pause, {"Space", "pause", "SPACE"}, {toggle_key(GLFW_KEY_SPACE, &S::paused)}},
    {K::quit, {"Esc", "quit", "ESC"}, {plain_key(GLFW_KEY_ESCAPE, KeyAction::Quit)}},
};
static_assert(std::size(KEY_CONTROLS) == (size_t)KeyControl::count);

// The table is indexed by control: each row must stand at its control's place.
constexpr bool rows_in_control_order() {
    for (size_t i = 0; i < std::size(KEY_CONTROLS); ++i) {
        if ((size_t)KEY_CONTROLS[i].control != i) return false;
    }
    return true;
}
static_assert(rows_in_control_order());

// A held key that moves one camera value.
struct HeldKey {
    int key;
    float Camera::*field;
    float rate; // units or degrees per second
};

constexpr HeldKey HELD_KEYS[] = {
    {GLFW_KEY_W, &Camera::cam_y, CAMERA_PAN_RATE},          // W
    {GLFW_KEY_S, &Camera::cam_y, -CAMERA_PAN_RATE},         // S
    {GLFW_KEY_D, &Camera::cam_x, CAMERA_PAN_RATE},          // D
    {GLFW_KEY_A, &Camera::cam_x, -CAMERA_PAN_RATE},         // A
    {GLFW_KEY_LEFT, &Camera::cam_yaw, -CAMERA_TURN_RATE},   // Left arrow
    {GLFW_KEY_RIGHT, &Camera::cam_yaw, CAMERA_TURN_RATE},   // Right arrow
    {GLFW_KEY_UP, &Camera::cam_pitch, CAMERA_TURN_RATE},    // Up arrow
    {GLFW_KEY_DOWN, &Camera::cam_pitch, -CAMERA_TURN_RATE}, // Down arrow
};
static_assert(sizeof HELD_KEYS / sizeof HELD_KEYS[0] == HELD_KEY_COUNT);

// Steps value, then takes the lower limit if below it, else the upper one if above it.
template <typename T> T step_within(T value, T step, T lower, T upper) {
    value += step;
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

// Steps the shown figure and converts it back to bodies per reference render distance.
void step_density(int step) {
    const int shown = std::clamp(effective_density(settings.density, settings.render_dist) + step,
                                 DENSITY_MIN, DENSITY_MAX);
    const float stored = (float)shown * (DENSITY_REFERENCE / settings.render_dist) + 0.5f;
    // Compared before the truncation, so that no product can overflow the conversion.
    if (!(stored >= (float)DENSITY_MIN))
        settings.density = DENSITY_MIN;
    else if (stored >= (float)DENSITY_MAX)
        settings.density = DENSITY_MAX;
    else
        settings.density = (int)stored;
}

// size_min has a floor and no ceiling; size_max follows it up but never past 54.
void step_size_min(float step) {
    settings.size_min = std::max(SIZE_FLOOR, settings.size_min + step);
    if (settings.size_max < settings.size_min) settings.size_max = settings.size_min;
    settings.size_max = std::min(settings.size_max, SIZE_MAX_CEILING);
}

// size_max never drops below size_min and never passes 54.
void step_size_max(float step) {
    if (settings.size_min < SIZE_FLOOR) settings.size_min = SIZE_FLOOR;
    settings.size_max =
        std::min(std::max(settings.size_min, settings.size_max + step), SIZE_MAX_CEILING);
}

// A step crosses at most one full turn: 360 or more loses a turn, a negative result gains one.
// The shared wrap does exactly that, and also keeps a tiny negative result (a hue cycled to just
// under 6, then stepped down) from rounding to 360 itself.
void step_hue(float step) {
    settings.hue = wrap_hue(settings.hue + step);
}

// The saved key's limits of a field, from the saved keys' table.
template <typename T> const SavedKey& saved_row(T Settings::*field) {
    for (const SavedKey& row : SAVED_KEYS) {
        if constexpr (std::is_same_v<T, float>) {
            if (row.real == field) return row;
        } else {
            if (row.whole == field) return row;
        }
    }
    return SAVED_KEYS[0]; // every stepped field is a saved key
}

void apply_binding(const KeyBinding& row, GLFWwindow* window) {
    switch (row.action) {
    case KeyAction::None:
        break;
    case KeyAction::Step: {
        const SavedKey& limits = saved_row(row.real);
        settings.*row.real =
            step_within(settings.*row.real, row.step, (float)limits.low, (float)limits.high);
        break;
    }
    case KeyAction::Count: {
        const SavedKey& limits = saved_row(row.whole);
        settings.*row.whole =
            step_within(settings.*row.whole, row.count_step, (int)limits.low, (int)limits.high);
        break;
    }
    case KeyAction::Density:
        step_density(row.count_step);
        if (row.fill_pool) sync_body_pool();
        break;
    case KeyAction::SizeMin:
        step_size_min(row.step);
        break;
    case KeyAction::SizeMax:
        step_size_max(row.step);
        break;
    case KeyAction::Hue:
        step_hue(row.step);
        break;
    case KeyAction::Toggle:
        settings.*row.whole = settings.*row.whole ? 0 : 1;
        if (row.after) row.after();
        break;
    case KeyAction::Fullscreen:
        toggle_fullscreen(window);
        break;
    case KeyAction::Quit:
        glfwSetWindowShouldClose(window, GLFW_TRUE);
        break;
    }
}

// The binding of a key, or null when the key is bound to nothing.
const KeyBinding* find_binding(int key) {
    for (const KeyControlRow& row : KEY_CONTROLS) {
        for (const KeyBinding& binding : row.keys) {
            if (binding.action != KeyAction::None && binding.key == key) return &binding;
        }
    }
    return nullptr;
}

} // namespace

void key_callback(GLFWwindow* window, int key, int, int action, int) {
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
    // Any key at all keeps the on-screen display up while the user types.
    app_state.last_input_time = glfwGetTime();
    const KeyBinding* binding = find_binding(key);
    if (binding) apply_binding(*binding, window);
}

const KeyLabels& key_labels(KeyControl control) {
    return KEY_CONTROLS[(int)control].labels;
}

bool move_camera(Camera& view, const bool held[HELD_KEY_COUNT], float step) {
    bool any_held = false;
    for (int i = 0; i < HELD_KEY_COUNT; ++i) {
        if (!held[i]) continue;
        view.*HELD_KEYS[i].field += HELD_KEYS[i].rate * step;
        any_held = true;
    }
    view.cam_x = std::clamp(view.cam_x, -CAMERA_PAN_LIMIT, CAMERA_PAN_LIMIT);
    view.cam_y = std::clamp(view.cam_y, -CAMERA_PAN_LIMIT, CAMERA_PAN_LIMIT);
    // The remainder keeps the sign, so a turn past zero goes on without a jump in the view.
    view.cam_yaw = std::fmod(view.cam_yaw, CAMERA_TURN_WRAP);
    view.cam_pitch = std::fmod(view.cam_pitch, CAMERA_TURN_WRAP);
    return any_held;
}

void apply_held_keys(float step, double time) {
    bool held[HELD_KEY_COUNT] = {};
    // Without a window nothing can be held, but the limits still hold.
    if (app_state.main_window) {
        for (int i = 0; i < HELD_KEY_COUNT; ++i)
            held[i] = glfwGetKey(app_state.main_window, HELD_KEYS[i].key) == GLFW_PRESS;
    }
    if (move_camera(render_state.camera, held, step)) app_state.last_input_time = time;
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
    MonitorMode mode = {};
    // Without a monitor there is nowhere to go; the flag still flips, as on a refused switch.
    if (!current_monitor_mode(monitor, mode)) return;
    // The colour depths come from the window's creation, which asked for the same mode's.
    glfwSetWindowMonitor(window, monitor, 0, 0, mode.width, mode.height, mode.refresh_rate);
}
