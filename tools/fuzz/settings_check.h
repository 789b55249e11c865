// The one check that the settings fuzz target and the corpus replay test share: bytes loaded as
// the settings file, over the built-in defaults, leave every value within its limits and the
// unsaved values untouched.
//
// The limits are the saved keys' table's (settings/saved_keys.h), every row of it: a float
// within low .. high (an open top still below infinity, which the loader refuses), an int within
// low .. high, a flag 0 or 1, the hue in [0, 360), and size_max at least size_min while that is
// at most 54. A comparison with NaN fails, so a NaN anywhere is caught as out of range.
#pragma once

#include "settings/saved_keys.h"
#include "settings/settings.h"

#include <cfloat>
#include <cstddef>

namespace settings_check {

inline bool within(float value, float low, float high) {
    return value >= low && value <= high;
}

inline bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

inline bool is_flag(int value) {
    return value == 0 || value == 1;
}

// True when the row's value in the block lies within the row's limits.
inline bool within_limits(const Settings& s, const SavedKey& row) {
    switch (row.kind) {
    case SavedKind::Count:
        return within(s.*row.whole, (int)row.low, (int)row.high);
    case SavedKind::Flag:
        return is_flag(s.*row.whole);
    case SavedKind::Hue:
        return s.*row.real >= 0.0f && s.*row.real < HUE_TURN;
    case SavedKind::Number:
    case SavedKind::Size:
        break;
    }
    const float high = row.high == UNBOUNDED ? FLT_MAX : (float)row.high;
    return within(s.*row.real, (float)row.low, high);
}

// The first saved value outside its limits, by its key, or null when all are within.
inline const char* saved_value_out_of_limits(const Settings& s) {
    for (const SavedKey& row : SAVED_KEYS) {
        if (!within_limits(s, row)) return row.key;
    }
    if (s.size_min <= SIZE_MAX_CEILING && s.size_max < s.size_min) return "size_max";
    return nullptr;
}

// The first unsaved value the file changed, or null: no line of the file may reach them.
inline const char* unsaved_value_changed(const Settings& s) {
    const Settings& d = DEFAULT_SETTINGS;
    if (s.bloom != d.bloom) return "bloom";
    if (s.perf_hud != d.perf_hud) return "perf_hud";
    if (s.vsync != d.vsync) return "vsync";
    if (s.paused != d.paused) return "paused";
    if (s.windowed_x != d.windowed_x || s.windowed_y != d.windowed_y) return "windowed position";
    if (s.windowed_w != d.windowed_w || s.windowed_h != d.windowed_h) return "windowed size";
    return nullptr;
}

// Loads the bytes over the defaults into block; returns null when the result is sound, else the
// name of the first value that is not.
inline const char* load_and_check(Settings& block, const char* bytes, size_t size) {
    block = DEFAULT_SETTINGS;
    load_settings_text(block, bytes, size);
    if (const char* broken = saved_value_out_of_limits(block)) return broken;
    return unsaved_value_changed(block);
}

} // namespace settings_check
