// The settings block: every user-tunable value, its defaults and limits, and the settings file.
//
// Eighteen values persist in ".prismfall" in the directory named by HOME (else USERPROFILE, else
// the working directory) as key=value lines under a header comment; the rest start from their
// defaults on every run. The file is read once at start-up in both run modes and written once at
// exit in application mode. Every value that enters the block is clamped at once, never rejected.
// Only a regular file is ever read or replaced: a directory, FIFO, device or socket at the path is
// left alone, so that start-up cannot block on it and exit cannot destroy it.
#pragma once

#include "base/file.h"

#include <cstddef>

// One global record, read and written in place by every module; a change takes effect where the
// value is next read.
struct Settings {
    // Saved values, in the order they are written to the file.
    float speed;       // approach speed, percent, -100..100 (negative recedes)
    float tumble;      // tumble (spin) rate, percent, 0..100
    float tumble_var;  // spread of the spin rate between bodies, percent, 0..100
    float render_dist; // recycling distance, world units, 40..1520; far plane is this + 80
    int density;       // ordinary bodies per reference render distance of 140, 1..7200
    float size_min;    // smallest body size at spawn, world units, at least 0.4, no ceiling
    float size_max;    // largest body size, world units, 0.4..54 and at least size_min
    float hue;         // base hue, degrees, [0, 360)
    float hue_cycle;   // hue-cycling rate, percent, 0..100 (100 turns 120 degrees per second)
    int multicolor;    // 0 or 1: each body adds its own hue offset
    int cycle_shapes;  // 0 or 1: new bodies take the catalogue's shapes in order
    float glow;        // glow strength, percent, 0..100
    float flicker;     // random brightness flicker, percent, 0..100
    int mag_count;     // magnifier lens bodies on top of the density, 0..1000
    int glass_count;   // glass-ball lens bodies on top of the density, 0..1000
    int mirror_count;  // mirror-ball lens bodies on top of the density, 0..1000
    int fullscreen;    // 0 or 1: application window full screen
    // Saved after the keys above; the keyboard and the panel leave it alone.
    int other_monitors; // 0 or 1: the screensaver's other monitors black (0) or the field (1)

    // Unsaved values, defaults on every run.
    int bloom;                  // 0 or 1: framebuffer bloom (1) or legacy widened-line glow (0)
    int perf_hud;               // 0 or 1: performance HUD shown
    int vsync;                  // 0 or 1: swap interval
    int paused;                 // 0 or 1: body motion stopped
    int windowed_x, windowed_y; // window position kept across a full-screen period, screen coords
    int windowed_w, windowed_h; // window size kept across a full-screen period, screen coords
};

// Built-in defaults, the block's state before the file is read.
inline constexpr Settings DEFAULT_SETTINGS = {
    .speed = 35.0f,
    .tumble = 40.0f,
    .tumble_var = 50.0f,
    .render_dist = 140.0f,
    .density = 50,
    .size_min = 1.4f,
    .size_max = 4.6f,
    .hue = 200.0f,
    .hue_cycle = 0.0f,
    .multicolor = 0,
    .cycle_shapes = 0,
    .glow = 45.0f,
    .flicker = 18.0f,
    .mag_count = 0,
    .glass_count = 0,
    .mirror_count = 0,
    .fullscreen = 0,
    .other_monitors = 1,
    .bloom = 1,
    .perf_hud = 1,
    .vsync = 1,
    .paused = 0,
    .windowed_x = 0,
    .windowed_y = 0,
    .windowed_w = 1100,
    .windowed_h = 760,
};

namespace prismfall {

extern Settings settings; // the settings room's state

} // namespace prismfall

// Limits of the saved values, enforced wherever a value enters the block (file or key).
inline constexpr float SPEED_MIN = -100.0f;       // percent; negative makes the bodies recede
inline constexpr float SPEED_MAX = 100.0f;        // percent
inline constexpr float PERCENT_MIN = 0.0f;        // percent, floor of tumble, glow and the like
inline constexpr float PERCENT_MAX = 100.0f;      // percent, ceiling of the same
inline constexpr float RENDER_DIST_MIN = 40.0f;   // world units
inline constexpr float RENDER_DIST_MAX = 1520.0f; // world units
inline constexpr int LENS_COUNT_MIN = 0;          // lens bodies of one kind
inline constexpr int LENS_COUNT_MAX = 1000;       // lens bodies of one kind
inline constexpr float HUE_TURN = 360.0f;         // degrees in a full turn of the hue circle
inline constexpr int DENSITY_MIN = 1;             // bodies
inline constexpr int DENSITY_MAX = 7200;          // bodies, the capacity of the body pool
inline constexpr float SIZE_FLOOR = 0.4f;         // world units, smallest size_min and size_max
inline constexpr float SIZE_MAX_CEILING = 54.0f;  // world units, largest size_max

// Render distance the density counts its bodies per, world units.
inline constexpr float DENSITY_REFERENCE = 140.0f;

// The body count the field keeps and the display shows: density x render_dist / 140, rounded,
// within 1 .. 7200 (a not-a-number product gives 1).
int effective_density(int density, float render_dist);

// The hue taken into [0, 360): the floating remainder by 360, a full turn added when negative.
float wrap_hue(float degrees);

inline constexpr int SETTINGS_PATH_CAPACITY = FILE_PATH_CAPACITY; // the path buffer, bytes
// Bytes read per line; a longer line comes in pieces, each handled as a line.
inline constexpr int SETTINGS_LINE_CAPACITY = 256;
inline constexpr const char* SETTINGS_FILE_NAME = ".prismfall";

// Builds the settings file's path into out. Returns false, leaving out empty, when the path does
// not fit the buffer: a cut-off path would name some other file.
bool settings_path(char (&out)[SETTINGS_PATH_CAPACITY]);

// Reads the settings file at settings_path() into the global block and applies the limits; a
// missing or unreadable file, anything but a regular file, or a path that does not fit, leaves the
// block as it is.
void load_settings();

// Writes the saved values to settings_path(), replacing the old file only once the new one is
// complete and on disk; nothing is written when the path does not fit. A link at the path (or a
// chain of links) is followed and stays a link: the file it names gets the new values, or is made
// when it is missing and its folder exists. Where the folder takes no new files (or the file
// cannot be renamed over), a file the user may write is rewritten in place instead, and a failure
// there puts the old text back. A failed save leaves the old file whole and prints one line on
// standard error: "Prismfall: could not save settings to FILE: REASON", FILE being the file really
// tried (links followed), its control bytes shown as \xNN. Only where the old text could not be
// put back either does the line say the file may be damaged, followed by the text it should hold.
void save_settings();

// The same two operations on an explicit path (the settings_path() of the above, or a test's).
void load_settings_from(const char* path);
// True when the file holds the new values (replaced, or rewritten in place). On failure, reason
// (when given) receives a short text for the message, such as "No space left on device" or "not
// a regular file".
bool save_settings_to(const char* path, const char** reason = nullptr);

// Loads size bytes as if they were the settings file's content: the same line loop and limits as
// load_settings_from, run over the bytes in memory (which may hold NULs and need no terminator).
void load_settings_text(Settings& block, const char* bytes, size_t size);

// Handles one line (or one piece of a long line) of the settings file: comments, lines without
// '=' and unknown keys are skipped; the values "inf", "infinity" and "nan" (any case, signed) are
// ignored. A number too large for a float is clamped to the field's limits where it has them and
// ignored where a side is open (hue; size_min upwards).
void apply_settings_line(Settings& block, const char* line);

// Clamps every saved value into its limits, in the load order.
void apply_settings_limits(Settings& block);
