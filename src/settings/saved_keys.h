// The saved keys: one row per key of the settings file, in the order they are written, with
// everything else that names the key. The file's reading, writing and limits, the screensaver's
// options and the fuzz check walk this table; the soak's expectations, the saver's dialog and
// the man pages' table are held against it by the settings tests. A default is read from
// DEFAULT_SETTINGS through the row's field, never restated here.
//
// 18 keys; 15 of them are screensaver options and offered by its dialog.
#pragma once

#include "settings/settings.h"

#include <limits>

inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity(); // an open side

// How a saved value is stored and kept within its limits.
enum class SavedKind {
    Number, // a float, clamped to low .. high
    Count,  // an int, clamped to low .. high
    Flag,   // an int, 0 or 1: any value but 0 reads as 1
    Hue,    // a float in degrees, wrapped into [0, 360) rather than clamped
    Size,   // a float clamped to low .. high, then size_max kept at least size_min
};

// How the screensaver's dialog offers a key.
enum class DialogControl {
    None,   // not in the dialog
    Number, // a slider or spin button writing "-option VALUE"
    Switch, // a check box writing "-option" when set
};

// One saved key. Exactly one of the two member pointers is set: real for Number, Hue and Size,
// whole for Count and Flag. The dialog's range is the file's limits unless the row narrows it
// (a slider over the useful values, an open side given an end).
struct SavedKey {
    const char* key;       // the text before '=' in the file
    SavedKind kind;        // storage and limit rule
    float Settings::*real; // the field of a float key
    int Settings::*whole;  // the field of an int key
    double low, high;      // limits, in the field's unit (UNBOUNDED on an open side)
    const char* option;    // the screensaver's option without its dash, or null
    DialogControl control; // what the dialog shows for the option
    double dialog_low;     // the dialog control's range, in the field's unit
    double dialog_high;

    // The same row with the dialog's range narrowed or closed.
    constexpr SavedKey dialog_range(double from, double to) const {
        SavedKey row = *this;
        row.dialog_low = from;
        row.dialog_high = to;
        return row;
    }
};

// A number offered by the dialog over the file's limits.
constexpr SavedKey number_row(const char* key, SavedKind kind, float Settings::*real,
                              int Settings::*whole, double low, double high, const char* option) {
    return {.key = key,
            .kind = kind,
            .real = real,
            .whole = whole,
            .low = low,
            .high = high,
            .option = option,
            .control = DialogControl::Number,
            .dialog_low = low,
            .dialog_high = high};
}

constexpr SavedKey real_key(const char* key, SavedKind kind, float Settings::*field, double low,
                            double high, const char* option) {
    return number_row(key, kind, field, nullptr, low, high, option);
}

constexpr SavedKey count_key(const char* key, int Settings::*field, double low, double high,
                             const char* option) {
    return number_row(key, SavedKind::Count, nullptr, field, low, high, option);
}

// A flag; with an option, the dialog's check box sets it.
constexpr SavedKey flag_key(const char* key, int Settings::*field, const char* option) {
    SavedKey row = number_row(key, SavedKind::Flag, nullptr, field, 0.0, 1.0, option);
    row.control = option ? DialogControl::Switch : DialogControl::None;
    return row;
}

// The top of the dialog's size sliders, world units: the sizes worth choosing there, where a
// slider up to 54 would leave them in its first few steps. The file and the options take 54.
inline constexpr double SIZE_DIALOG_TOP = 10.0;

inline constexpr SavedKey SAVED_KEYS[] = {
    real_key("speed", SavedKind::Number, &Settings::speed, SPEED_MIN, SPEED_MAX, "speed"),
    real_key("tumble", SavedKind::Number, &Settings::tumble, PERCENT_MIN, PERCENT_MAX, "tumble"),
    real_key("tumble_var", SavedKind::Number, &Settings::tumble_var, PERCENT_MIN, PERCENT_MAX,
             "tumble-var"),
    real_key("render_dist", SavedKind::Number, &Settings::render_dist, RENDER_DIST_MIN,
             RENDER_DIST_MAX, "render-dist"),
    count_key("density", &Settings::density, DENSITY_MIN, DENSITY_MAX, "density"),
    real_key("size_min", SavedKind::Size, &Settings::size_min, SIZE_FLOOR, UNBOUNDED, "size-min")
        .dialog_range(SIZE_FLOOR, SIZE_DIALOG_TOP),
    real_key("size_max", SavedKind::Size, &Settings::size_max, SIZE_FLOOR, SIZE_MAX_CEILING,
             "size-max")
        .dialog_range(SIZE_FLOOR, SIZE_DIALOG_TOP),
    // The dialog stops a degree short of the full turn, which is the same hue as 0.
    real_key("hue", SavedKind::Hue, &Settings::hue, -UNBOUNDED, UNBOUNDED, "hue")
        .dialog_range(0.0, HUE_TURN - 1.0),
    real_key("hue_cycle", SavedKind::Number, &Settings::hue_cycle, PERCENT_MIN, PERCENT_MAX,
             "hue-cycle"),
    flag_key("multicolor", &Settings::multicolor, "multicolor"),
    flag_key("cycle_shapes", &Settings::cycle_shapes, nullptr),
    real_key("glow", SavedKind::Number, &Settings::glow, PERCENT_MIN, PERCENT_MAX, "glow"),
    real_key("flicker", SavedKind::Number, &Settings::flicker, PERCENT_MIN, PERCENT_MAX, "flicker"),
    count_key("mag_count", &Settings::mag_count, LENS_COUNT_MIN, LENS_COUNT_MAX, "mag-count"),
    count_key("glass_count", &Settings::glass_count, LENS_COUNT_MIN, LENS_COUNT_MAX, "glass-count"),
    count_key("mirror_count", &Settings::mirror_count, LENS_COUNT_MIN, LENS_COUNT_MAX,
              "mirror-count"),
    flag_key("fullscreen", &Settings::fullscreen, nullptr),
    flag_key("other_monitors", &Settings::other_monitors, nullptr),
};
inline constexpr int SAVED_KEY_COUNT = (int)(sizeof SAVED_KEYS / sizeof SAVED_KEYS[0]);

// How many rows are screensaver options.
constexpr int saved_option_count() {
    int count = 0;
    for (const SavedKey& row : SAVED_KEYS)
        count += row.option ? 1 : 0;
    return count;
}

// A row's built-in default, as the file writes it.
inline double saved_default(const SavedKey& row) {
    return row.real ? (double)(DEFAULT_SETTINGS.*row.real) : (double)(DEFAULT_SETTINGS.*row.whole);
}
