// The one check that the settings fuzz target and the corpus replay test share: bytes loaded as
// the settings file, over the built-in defaults, leave every value within its limits and the
// unsaved values untouched.
//
// Limits: speed -100..100; tumble, tumble_var, hue_cycle, glow, flicker 0..100; render_dist
// 40..1520; density 1..7200; size_min at least 0.4 (no ceiling); size_max 0.4..54 and at least
// size_min while that is at most 54; hue in [0, 360); the three flags 0 or 1; each lens count
// 0..1000. A comparison with NaN fails, so a NaN anywhere is caught as out of range.
#pragma once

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

// The first saved value outside its limits, by its key, or null when all are within.
inline const char* saved_value_out_of_limits(const Settings& s) {
    if (!within(s.speed, SPEED_MIN, SPEED_MAX)) return "speed";
    if (!within(s.tumble, PERCENT_MIN, PERCENT_MAX)) return "tumble";
    if (!within(s.tumble_var, PERCENT_MIN, PERCENT_MAX)) return "tumble_var";
    if (!within(s.render_dist, RENDER_DIST_MIN, RENDER_DIST_MAX)) return "render_dist";
    if (!within(s.density, DENSITY_MIN, DENSITY_MAX)) return "density";
    // No ceiling, but an infinity would still be out of range: the loader refuses it.
    if (!within(s.size_min, SIZE_FLOOR, FLT_MAX)) return "size_min";
    if (!within(s.size_max, SIZE_FLOOR, SIZE_MAX_CEILING)) return "size_max";
    if (s.size_min <= SIZE_MAX_CEILING && s.size_max < s.size_min) return "size_max";
    if (!(s.hue >= 0.0f && s.hue < HUE_TURN)) return "hue";
    if (!within(s.hue_cycle, PERCENT_MIN, PERCENT_MAX)) return "hue_cycle";
    if (!is_flag(s.multicolor)) return "multicolor";
    if (!is_flag(s.cycle_shapes)) return "cycle_shapes";
    if (!within(s.glow, PERCENT_MIN, PERCENT_MAX)) return "glow";
    if (!within(s.flicker, PERCENT_MIN, PERCENT_MAX)) return "flicker";
    if (!within(s.mag_count, LENS_COUNT_MIN, LENS_COUNT_MAX)) return "mag_count";
    if (!within(s.glass_count, LENS_COUNT_MIN, LENS_COUNT_MAX)) return "glass_count";
    if (!within(s.mirror_count, LENS_COUNT_MIN, LENS_COUNT_MAX)) return "mirror_count";
    if (!is_flag(s.fullscreen)) return "fullscreen";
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
