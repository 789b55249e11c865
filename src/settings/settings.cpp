// The settings block's storage, its limits, and the reading and writing of the settings file.
//
// One table of the saved keys, in file order, drives both directions: load looks a key
// up in it and save walks it. Loading is forgiving by design (bad lines are skipped, values are
// clamped) and one line loop serves the file and bytes in memory alike. Saving hands the lines to
// the file layer (base/file.h), which replaces the file whole or not at all, follows a link at the
// path and rewrites the file in place where its folder refuses new files. Nothing here allocates
// but the C library's stream records.
#include "settings/settings.h"

#include "base/environment.h"
#include "base/file.h"
#include "base/print.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

Settings settings = DEFAULT_SETTINGS;

namespace {

constexpr const char* SETTINGS_HEADER = "# Prismfall settings (auto-saved on exit)";
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity(); // a side with no limit

constexpr double INT_FIELD_LOW = -2147483648.0; // lowest value an int32 field can take
constexpr double INT_FIELD_HIGH = 2147483647.0; // highest value an int32 field can take

enum class FieldKind { Real, Whole };

// One saved key: its text in the file and the field it names. Exactly one of the two member
// pointers is set, the one matching kind. A float field also carries its limits (UNBOUNDED on an
// open side), so that a value too large for a float can be clamped before it is converted.
struct SavedField {
    const char* key;
    FieldKind kind;
    float Settings::*real;
    int Settings::*whole;
    double low, high;
};

constexpr SavedField real_field(const char* key, float Settings::*field, double low, double high) {
    return {key, FieldKind::Real, field, nullptr, low, high};
}

constexpr SavedField whole_field(const char* key, int Settings::*field) {
    return {key, FieldKind::Whole, nullptr, field, INT_FIELD_LOW, INT_FIELD_HIGH};
}

// The saved keys in the order they are written.
constexpr SavedField SAVED_FIELDS[] = {
    real_field("speed", &Settings::speed, SPEED_MIN, SPEED_MAX),
    real_field("tumble", &Settings::tumble, PERCENT_MIN, PERCENT_MAX),
    real_field("tumble_var", &Settings::tumble_var, PERCENT_MIN, PERCENT_MAX),
    real_field("render_dist", &Settings::render_dist, RENDER_DIST_MIN, RENDER_DIST_MAX),
    whole_field("density", &Settings::density),
    real_field("size_min", &Settings::size_min, SIZE_FLOOR, UNBOUNDED),
    real_field("size_max", &Settings::size_max, SIZE_FLOOR, SIZE_MAX_CEILING),
    real_field("hue", &Settings::hue, -UNBOUNDED, UNBOUNDED),
    real_field("hue_cycle", &Settings::hue_cycle, PERCENT_MIN, PERCENT_MAX),
    whole_field("multicolor", &Settings::multicolor),
    whole_field("cycle_shapes", &Settings::cycle_shapes),
    real_field("glow", &Settings::glow, PERCENT_MIN, PERCENT_MAX),
    real_field("flicker", &Settings::flicker, PERCENT_MIN, PERCENT_MAX),
    whole_field("mag_count", &Settings::mag_count),
    whole_field("glass_count", &Settings::glass_count),
    whole_field("mirror_count", &Settings::mirror_count),
    whole_field("fullscreen", &Settings::fullscreen),
    whole_field("other_monitors", &Settings::other_monitors),
};

// The key must match in full: "speed" is not a prefix match for "speed_x" nor for "spe".
const SavedField* find_field(const char* key, size_t length) {
    for (const SavedField& field : SAVED_FIELDS) {
        if (strlen(field.key) == length && strncmp(field.key, key, length) == 0) return &field;
    }
    return nullptr;
}

// True when the text reads as "inf", "infinity" or "nan" (any case, signed, after white space),
// the words strtod reads as not finite. Not every C library's atof knows them (one reads "inf"
// as 0), so they are caught here, the same on every platform, and such a value is ignored.
bool names_non_finite(const char* text) {
    while (isspace((unsigned char)*text))
        text++;
    if (*text == '+' || *text == '-') text++;
    const auto starts_with = [text](const char* word) {
        for (size_t i = 0; word[i]; i++) {
            if (tolower((unsigned char)text[i]) != word[i]) return false;
        }
        return true;
    };
    return starts_with("inf") || starts_with("nan");
}

// The value is clamped to the field's limits in double precision first, so that a number too
// large for a float (speed=1e39) still ends at the limit, as the limits would take it. Only where
// a side has no limit (hue, the top of size_min) does such a number stay out of a float's range,
// and it is ignored: an infinity would pass the open limit and the hue's wrap would make it NaN.
void store_real(const SavedField& field, float& slot, double value) {
    value = std::clamp(value, field.low, field.high);
    if (!(std::fabs(value) <= FLT_MAX)) return;
    slot = (float)value;
}

// Converting an out-of-range double to int is undefined, so the value is first brought into the
// int32 range; the limits then pull it the rest of the way.
void store_whole(const SavedField& field, int& slot, double value) {
    if (std::isnan(value)) return;
    slot = (int)std::clamp(value, field.low, field.high);
}

int to_flag(int value) {
    return value != 0 ? 1 : 0;
}

bool write_settings_lines(FILE* file, const Settings& block) {
    bool ok = print_to(file, "%s\n", SETTINGS_HEADER) >= 0;
    for (const SavedField& field : SAVED_FIELDS) {
        const int written = field.kind == FieldKind::Real
                                ? print_to(file, "%s=%g\n", field.key, (double)(block.*field.real))
                                : print_to(file, "%s=%d\n", field.key, block.*field.whole);
        ok = ok && written >= 0;
    }
    return ok;
}

// The line loop of every load, then the limits.
void read_settings_lines(Settings& block, FILE* file) {
    // A line longer than the buffer arrives in pieces; each piece is treated as a line.
    char line[SETTINGS_LINE_CAPACITY];
    while (fgets(line, sizeof line, file))
        apply_settings_line(block, line);
    apply_settings_limits(block);
}

// HOME, else USERPROFILE; null when neither is set to something. UTF-8, as every path.
const char* home_directory() {
    const char* home = environment_text("HOME");
    if (!home || !*home) home = environment_text("USERPROFILE");
    if (!home || !*home) return nullptr;
    return home;
}

// The one line a failed save leaves on standard error.
void report_save_failure(const char* path, const char* reason) {
    print_to(stderr, "Prismfall: could not save settings to %s: %s\n", path, reason);
}

} // namespace

int effective_density(int density, float render_dist) {
    const float n = (float)density * (render_dist / DENSITY_REFERENCE) + 0.5f;
    if (!(n >= (float)DENSITY_MIN)) return DENSITY_MIN;
    if (n >= (float)DENSITY_MAX) return DENSITY_MAX;
    return (int)n;
}

float wrap_hue(float degrees) {
    float wrapped = std::fmod(degrees, HUE_TURN);
    if (wrapped < 0.0f) wrapped += HUE_TURN;
    // A tiny negative remainder plus a full turn rounds to exactly 360, which is outside the
    // circle.
    if (wrapped >= HUE_TURN) wrapped = 0.0f;
    return wrapped;
}

bool settings_path(char (&out)[SETTINGS_PATH_CAPACITY]) {
    const char* home = home_directory();
    if (!home) {
        format_text(out, sizeof out, "%s", SETTINGS_FILE_NAME);
        return true;
    }
    const int length = format_text(out, sizeof out, "%s/.prismfall", home);
    if (length >= 0 && length < SETTINGS_PATH_CAPACITY) return true;
    out[0] = '\0';
    return false;
}

void load_settings() {
    char path[SETTINGS_PATH_CAPACITY];
    if (!settings_path(path)) return;
    load_settings_from(path);
}

void save_settings() {
    char path[SETTINGS_PATH_CAPACITY];
    if (!settings_path(path)) {
        // The path that did not fit is named as it would have been, home folder and all.
        print_to(stderr, "Prismfall: could not save settings to %s/%s: %s\n", home_directory(),
                 SETTINGS_FILE_NAME, strerror(ENAMETOOLONG));
        return;
    }
    const char* reason = nullptr;
    if (!save_settings_to(path, &reason)) report_save_failure(path, reason);
}

void load_settings_from(const char* path) {
    FILE* file = open_regular_for_reading(path);
    if (!file) return;
    read_settings_lines(settings, file);
    fclose(file);
}

void load_settings_text(Settings& block, const char* bytes, size_t size) {
    // An empty file holds no line; only its limits apply. (A stream over no bytes is not
    // portable.)
    if (size == 0) {
        apply_settings_limits(block);
        return;
    }
    FILE* file = open_bytes_for_reading(bytes, size);
    if (!file) return;
    read_settings_lines(block, file);
    fclose(file);
}

bool save_settings_to(const char* path, const char** reason) {
    return replace_file_contents(
        path, [](FILE* file) { return write_settings_lines(file, settings); }, reason);
}

void apply_settings_line(Settings& block, const char* line) {
    if (line[0] == '#' || line[0] == '\n') return;
    const char* equals = strchr(line, '=');
    if (!equals) return;
    const SavedField* field = find_field(line, (size_t)(equals - line));
    if (!field) return;
    const char* text = equals + 1;
    if (names_non_finite(text)) return;
    const double value = atof(text);
    if (field->kind == FieldKind::Real)
        store_real(*field, block.*field->real, value);
    else
        store_whole(*field, block.*field->whole, value);
}

void apply_settings_limits(Settings& block) {
    block.speed = std::clamp(block.speed, SPEED_MIN, SPEED_MAX);
    block.tumble = std::clamp(block.tumble, PERCENT_MIN, PERCENT_MAX);
    block.tumble_var = std::clamp(block.tumble_var, PERCENT_MIN, PERCENT_MAX);
    block.render_dist = std::clamp(block.render_dist, RENDER_DIST_MIN, RENDER_DIST_MAX);

    block.mag_count = std::clamp(block.mag_count, LENS_COUNT_MIN, LENS_COUNT_MAX);
    block.glass_count = std::clamp(block.glass_count, LENS_COUNT_MIN, LENS_COUNT_MAX);
    block.mirror_count = std::clamp(block.mirror_count, LENS_COUNT_MIN, LENS_COUNT_MAX);

    block.hue_cycle = std::clamp(block.hue_cycle, PERCENT_MIN, PERCENT_MAX);
    block.glow = std::clamp(block.glow, PERCENT_MIN, PERCENT_MAX);
    block.flicker = std::clamp(block.flicker, PERCENT_MIN, PERCENT_MAX);

    block.hue = wrap_hue(block.hue);

    block.density = std::clamp(block.density, DENSITY_MIN, DENSITY_MAX);

    // size_min has no ceiling, so it may end above size_max; spawning then uses size_min alone.
    if (block.size_min < SIZE_FLOOR) {
        block.size_min = SIZE_FLOOR;
        block.size_max = std::clamp(block.size_max, SIZE_FLOOR, SIZE_MAX_CEILING);
    } else {
        if (block.size_min > block.size_max) block.size_max = block.size_min;
        block.size_max = std::min(block.size_max, SIZE_MAX_CEILING);
    }

    block.multicolor = to_flag(block.multicolor);
    block.cycle_shapes = to_flag(block.cycle_shapes);
    block.fullscreen = to_flag(block.fullscreen);
    block.other_monitors = to_flag(block.other_monitors);
}
