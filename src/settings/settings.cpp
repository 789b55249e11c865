// The settings block's storage, its limits, and the reading and writing of the settings file.
//
// One table of the seventeen saved keys, in file order, drives both directions: load looks a key
// up in it and save walks it. Loading is forgiving by design (bad lines are skipped, values are
// clamped); saving goes through a temporary file beside the real one so that a failed save never
// leaves a half-written settings file behind. Nothing here allocates.
#include "settings/settings.h"

#include "app/print.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#endif

Settings settings = DEFAULT_SETTINGS;

namespace {

constexpr const char* SETTINGS_HEADER = "# Prismfall settings (auto-saved on exit)";
constexpr const char* TEMP_SUFFIX = ".tmp"; // appended to the path for the file being written

constexpr double INT_FIELD_LOW = -2147483648.0; // lowest value an int32 field can take
constexpr double INT_FIELD_HIGH = 2147483647.0; // highest value an int32 field can take

enum class FieldKind { Real, Whole };

// One saved key: its text in the file and the field it names. Exactly one of the two member
// pointers is set, the one matching kind.
struct SavedField {
    const char* key;
    FieldKind kind;
    float Settings::*real;
    int Settings::*whole;
};

constexpr SavedField real_field(const char* key, float Settings::*field) {
    return {key, FieldKind::Real, field, nullptr};
}

constexpr SavedField whole_field(const char* key, int Settings::*field) {
    return {key, FieldKind::Whole, nullptr, field};
}

// The saved keys in the order they are written.
constexpr SavedField SAVED_FIELDS[] = {
    real_field("speed", &Settings::speed),
    real_field("tumble", &Settings::tumble),
    real_field("tumble_var", &Settings::tumble_var),
    real_field("render_dist", &Settings::render_dist),
    whole_field("density", &Settings::density),
    real_field("size_min", &Settings::size_min),
    real_field("size_max", &Settings::size_max),
    real_field("hue", &Settings::hue),
    real_field("hue_cycle", &Settings::hue_cycle),
    whole_field("multicolor", &Settings::multicolor),
    whole_field("cycle_shapes", &Settings::cycle_shapes),
    real_field("glow", &Settings::glow),
    real_field("flicker", &Settings::flicker),
    whole_field("mag_count", &Settings::mag_count),
    whole_field("glass_count", &Settings::glass_count),
    whole_field("mirror_count", &Settings::mirror_count),
    whole_field("fullscreen", &Settings::fullscreen),
};

// The key must match in full: "speed" is not a prefix match for "speed_x" nor for "spe".
const SavedField* find_field(const char* key, size_t length) {
    for (const SavedField& field : SAVED_FIELDS) {
        if (strlen(field.key) == length && strncmp(field.key, key, length) == 0) return &field;
    }
    return nullptr;
}

// A float field refuses what a float cannot hold: an infinity would pass the open-ended size_min
// limit and a NaN passes every clamp. The negated test also catches NaN.
void store_real(float& field, double value) {
    if (!(std::fabs(value) <= FLT_MAX)) return;
    field = (float)value;
}

// Converting an out-of-range double to int is undefined, so the value is first brought into the
// int32 range; the limits then pull it the rest of the way.
void store_whole(int& field, double value) {
    if (!std::isfinite(value)) return;
    field = (int)std::clamp(value, INT_FIELD_LOW, INT_FIELD_HIGH);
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

// Moves the finished file over the old one in one step, so a reader sees either file whole.
bool replace_file(const char* from, const char* to) {
#ifdef _WIN32
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return rename(from, to) == 0;
#endif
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
    const char* home = getenv("HOME");
    if (!home || !*home) home = getenv("USERPROFILE");
    if (!home || !*home) {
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
    if (!settings_path(path)) return;
    save_settings_to(path);
}

void load_settings_from(const char* path) {
    FILE* file = fopen(path, "r");
    if (!file) return;
    // A line longer than the buffer arrives in pieces; each piece is treated as a line.
    char line[SETTINGS_LINE_CAPACITY];
    while (fgets(line, sizeof line, file))
        apply_settings_line(settings, line);
    fclose(file);
    apply_settings_limits(settings);
}

bool save_settings_to(const char* path) {
    char temp_path[SETTINGS_PATH_CAPACITY];
    const int length = format_text(temp_path, sizeof temp_path, "%s%s", path, TEMP_SUFFIX);
    if (length < 0 || length >= SETTINGS_PATH_CAPACITY) return false;

    // A leftover from an interrupted save, or a link planted in its place, is cleared first; the
    // exclusive create then refuses anything that reappears there instead of writing through it.
    remove(temp_path);
    FILE* file = fopen(temp_path, "wx");
    if (!file) return false;

    bool ok = write_settings_lines(file, settings);
    ok = fflush(file) == 0 && !ferror(file) && ok;
    ok = fclose(file) == 0 && ok;
    if (ok) ok = replace_file(temp_path, path);
    if (!ok) remove(temp_path);
    return ok;
}

void apply_settings_line(Settings& block, const char* line) {
    if (line[0] == '#' || line[0] == '\n') return;
    const char* equals = strchr(line, '=');
    if (!equals) return;
    const SavedField* field = find_field(line, (size_t)(equals - line));
    if (!field) return;
    const double value = atof(equals + 1);
    if (field->kind == FieldKind::Real)
        store_real(block.*field->real, value);
    else
        store_whole(block.*field->whole, value);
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
}
