// The settings block's storage, its limits, and the reading and writing of the settings file.
//
// The table of the saved keys (settings/saved_keys.h), in file order, drives both directions and
// the limits: load looks a key up in it, save and the limits walk it. Loading is forgiving by
// design (bad lines are skipped, values are clamped) and one line loop serves the file and bytes in
// memory alike. Saving formats the lines into one text and hands it to the file layer
// (base/file.h), which replaces the file whole or not at all, follows a link at the path and
// rewrites the file in place where it must; a failure is reported under the name of the file
// really tried, its control bytes shown escaped. Nothing here allocates but the C library's stream
// records.
#include "settings/settings.h"

#include "settings/saved_keys.h"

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

namespace prismfall {

Settings settings = DEFAULT_SETTINGS;

} // namespace prismfall

using prismfall::settings;

namespace {

constexpr const char* SETTINGS_HEADER = "# Prismfall settings (auto-saved on exit)";
// The UTF-8 encoding of U+FEFF that may open a file written by a Windows editor; never written.
constexpr char UTF8_BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr size_t BYTE_ORDER_MARK_SIZE = sizeof UTF8_BYTE_ORDER_MARK - 1; // bytes

constexpr double INT_FIELD_LOW = -2147483648.0; // lowest value an int32 field can take
constexpr double INT_FIELD_HIGH = 2147483647.0; // highest value an int32 field can take

// The key must match in full: "speed" is not a prefix match for "speed_x" nor for "spe".
const SavedKey* find_field(const char* key, size_t length) {
    for (const SavedKey& field : SAVED_KEYS) {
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
void store_real(const SavedKey& field, float& slot, double value) {
    value = std::clamp(value, field.low, field.high);
    if (!(std::fabs(value) <= FLT_MAX)) return;
    slot = (float)value;
}

// Converting an out-of-range double to int is undefined, so the value is first brought into the
// int32 range; the limits then pull it the rest of the way.
void store_whole(int& slot, double value) {
    if (std::isnan(value)) return;
    slot = (int)std::clamp(value, INT_FIELD_LOW, INT_FIELD_HIGH);
}

int to_flag(int value) {
    return value != 0 ? 1 : 0;
}

// Formats the file's text into text, with the platform's line ends. Returns its length, or 0
// when it does not fit (it always does: the 19 lines take some 600 bytes).
size_t format_settings_text(char (&text)[FILE_TEXT_CAPACITY], const Settings& block) {
    size_t length = 0;
    const auto add = [&](int printed) {
        length =
            printed < 0 || length + (size_t)printed >= sizeof text ? sizeof text : length + printed;
    };
    add(format_text(text, sizeof text, "%s%s", SETTINGS_HEADER, TEXT_LINE_END));
    for (const SavedKey& field : SAVED_KEYS) {
        if (length >= sizeof text) break;
        char* at = text + length;
        const size_t room = sizeof text - length;
        add(field.real
                ? format_text(at, room, "%s=%g%s", field.key, (double)(block.*field.real),
                              TEXT_LINE_END)
                : format_text(at, room, "%s=%d%s", field.key, block.*field.whole, TEXT_LINE_END));
    }
    return length < sizeof text ? length : 0;
}

// The line loop of every load, then the limits. A UTF-8 byte-order mark at the very start of the
// file (Windows editors write one) is not part of the first key.
void read_settings_lines(Settings& block, FILE* file) {
    // A line longer than the buffer arrives in pieces; each piece is treated as a line.
    char line[SETTINGS_LINE_CAPACITY];
    for (bool first = true; fgets(line, sizeof line, file); first = false) {
        const bool marked = first && strncmp(line, UTF8_BYTE_ORDER_MARK, BYTE_ORDER_MARK_SIZE) == 0;
        apply_settings_line(block, marked ? line + BYTE_ORDER_MARK_SIZE : line);
    }
    apply_settings_limits(block);
}

// HOME, else USERPROFILE; null when neither is set to something. UTF-8, as every path.
const char* home_directory() {
    const char* home = environment_text("HOME");
    if (!home || !*home) home = environment_text("USERPROFILE");
    if (!home || !*home) return nullptr;
    return home;
}

// True for a byte that would break a one-line message or reach the terminal as a control: the
// C0 controls and DEL. (UTF-8's C1 controls, two bytes from 0xC2 0x80, are caught by the caller.)
bool is_control_byte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// Prints a name with its control bytes (and those of UTF-8's C1 range, U+0080 .. U+009F, which
// some terminals obey) as \xNN, so that a line feed or an escape in HOME cannot split the
// message or drive the terminal.
void print_name(const char* name) {
    for (const unsigned char* at = (const unsigned char*)name; *at; at++) {
        const bool c1 = at[0] == 0xC2 && at[1] >= 0x80 && at[1] <= 0x9F;
        if (c1) {
            print_to(stderr, "\\x%02x\\x%02x", at[0], at[1]);
            at++;
        } else if (is_control_byte(*at)) {
            print_to(stderr, "\\x%02x", *at);
        } else {
            fputc(*at, stderr);
        }
    }
}

// What a failed save leaves on standard error: one line naming the file and the reason, and,
// where a rewrite in place could not be undone, that the file may be damaged and the text it
// should hold, so that the values are not lost with it.
void report_save_failure(const char* file, const char* reason, const char* undo_error,
                         const char* text) {
    print_to(stderr, "Prismfall: could not save settings to ");
    print_name(file);
    if (!undo_error) {
        print_to(stderr, ": %s\n", reason);
        return;
    }
    print_to(stderr,
             ": %s; putting its old text back failed too (%s), so it may be damaged. The "
             "settings it should hold:\n%s",
             reason, undo_error, text);
}

// The save of both entry points: the block's text, through the file layer.
void save_settings_as(const char* path, ReplaceOutcome& outcome) {
    char text[FILE_TEXT_CAPACITY];
    const size_t size = format_settings_text(text, settings);
    // A text that did not fit must not replace the file with an empty one.
    if (size == 0) {
        outcome = {false, strerror(ENOBUFS), nullptr, {}};
        format_text(outcome.file, sizeof outcome.file, "%s", path);
        return;
    }
    replace_file_contents(path, text, size, outcome);
}

// One key's own limit; the size pair's order is apply_size_order's.
void apply_key_limits(Settings& block, const SavedKey& row) {
    switch (row.kind) {
    case SavedKind::Number:
        block.*row.real = std::clamp(block.*row.real, (float)row.low, (float)row.high);
        break;
    case SavedKind::Count:
        block.*row.whole = std::clamp(block.*row.whole, (int)row.low, (int)row.high);
        break;
    case SavedKind::Flag:
        block.*row.whole = to_flag(block.*row.whole);
        break;
    case SavedKind::Hue:
        block.*row.real = wrap_hue(block.*row.real);
        break;
    case SavedKind::Size:
        break;
    }
}

// size_min has no ceiling, so it may end above size_max; spawning then uses size_min alone.
void apply_size_order(Settings& block) {
    if (block.size_min < SIZE_FLOOR) {
        block.size_min = SIZE_FLOOR;
        block.size_max = std::clamp(block.size_max, SIZE_FLOOR, SIZE_MAX_CEILING);
    } else {
        if (block.size_min > block.size_max) block.size_max = block.size_min;
        block.size_max = std::min(block.size_max, SIZE_MAX_CEILING);
    }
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
        print_to(stderr, "Prismfall: could not save settings to ");
        print_name(home_directory());
        print_to(stderr, "/%s: %s\n", SETTINGS_FILE_NAME, strerror(ENAMETOOLONG));
        return;
    }
    static ReplaceOutcome outcome;
    save_settings_as(path, outcome);
    if (outcome.done) return;
    char text[FILE_TEXT_CAPACITY];
    format_settings_text(text, settings);
    report_save_failure(outcome.file, outcome.reason, outcome.undo_error, text);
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
    static ReplaceOutcome outcome;
    save_settings_as(path, outcome);
    if (reason) *reason = outcome.reason;
    return outcome.done;
}

void apply_settings_line(Settings& block, const char* line) {
    if (line[0] == '#' || line[0] == '\n') return;
    const char* equals = strchr(line, '=');
    if (!equals) return;
    const SavedKey* field = find_field(line, (size_t)(equals - line));
    if (!field) return;
    const char* text = equals + 1;
    if (names_non_finite(text)) return;
    const double value = atof(text);
    if (field->real)
        store_real(*field, block.*field->real, value);
    else
        store_whole(block.*field->whole, value);
}

void apply_settings_limits(Settings& block) {
    for (const SavedKey& row : SAVED_KEYS)
        apply_key_limits(block, row);
    apply_size_order(block);
}
