// The settings panel and the performance HUD. Both are stateless: every frame formats each line
// afresh into a stack buffer (80 bytes for the panel, 64 for the HUD) and draws it through the
// stroke font. The panel is a quad, its border loop, the title and 24 rows of two passes each;
// the HUD is seven single-pass lines.
#include "app/osd.h"

#include "app/app_state.h"
#include "render/gl_api.h"

#include "app/app.h"
#include "app/controls.h"
#include "app/font.h"
#include "base/print.h"
#include "bodies/pool.h"
#include "render/draw.h"
#include "render/gl_resources.h"
#include "settings/settings.h"

using prismfall::app_state;
using prismfall::body_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;

namespace {

constexpr float FADE_HOLD = 10.0f;         // idle time the panel stays at full strength, seconds
constexpr float FADE_RATE = 0.25f;         // strength lost per idle second after the hold
constexpr float FADE_VISIBLE_MIN = 0.001f; // strengths at or below this are not drawn at all

constexpr float PANEL_TOP_INSET = 18.0f; // the panel's base line B lies this far below the top, px
constexpr float PANEL_LEFT = 8.0f;       // left edge of the box, px
constexpr float PANEL_RIGHT = 384.0f;    // right edge of the box, px
constexpr float PANEL_RAISE = 10.0f;     // top edge of the box above B, px
constexpr float PANEL_HEIGHT = 566.0f;   // height of the box, px
constexpr Rgb PANEL_FILL = {0.02f, 0.03f, 0.06f};   // the box's dark blue
constexpr float PANEL_FILL_ALPHA = 0.55f;           // opacity of the box at full strength
constexpr Rgb PANEL_BORDER = {0.3f, 0.6f, 0.9f};    // the box's outline
constexpr float PANEL_BORDER_ALPHA = 0.35f;         // opacity of the outline at full strength
constexpr float TEXT_SATURATION = 0.35f;            // the text's pale tint of the hue, 0 .. 1
constexpr const char* TITLE_TEXT = "- PRISMFALL -"; // the panel's heading
constexpr float TEXT_LEFT = 22.0f;                  // left edge of title and rows, px
constexpr float TITLE_DROP = 13.0f;                 // title base line below B, px
constexpr float TITLE_SIZE = 16.0f;                 // title glyph height and advance, px
constexpr float TITLE_LINE_WIDTH = 2.4f;            // px
constexpr float ROW_GAP = 28.0f;                    // first row's base line below the title's, px
constexpr float ROW_STEP = 22.0f;                   // base line to base line of the rows, px
constexpr float ROW_SIZE = 13.0f;                   // row glyph height and advance, px
constexpr float HALO_SHADE = 0.6f;                  // halo brightness relative to the text
constexpr float HALO_ALPHA = 0.5f;                  // halo opacity relative to the text
constexpr float HALO_LINE_WIDTH = 3.0f;             // px
constexpr float ROW_LINE_WIDTH = 1.5f;              // px

constexpr float HUD_RIGHT_INSET = 220.0f;    // the HUD's left edge this far from the right edge, px
constexpr float HUD_TOP_INSET = 26.0f;       // the frame-rate base line below the top, px
constexpr float HUD_LINE_STEP = 21.0f;       // base line to base line, px
constexpr float HUD_SIZE = 13.0f;            // glyph height and advance, px
constexpr float HUD_RATE_LINE_WIDTH = 1.8f;  // frame-rate line, px
constexpr float HUD_STATS_LINE_WIDTH = 1.5f; // statistics lines, px
constexpr float HUD_SMOOTH_FPS = 55.0f;      // frame rates from this up show green, frames/s
constexpr Rgb HUD_SLOW = {1.0f, 0.55f, 0.35f};  // orange, below HUD_SMOOTH_FPS
constexpr Rgb HUD_SMOOTH = {0.4f, 1.0f, 0.35f}; // green
constexpr Rgb HUD_STATS = {0.5f, 0.8f, 1.0f};   // pale blue of the statistics lines

constexpr unsigned long VERTS_PER_K = 1000; // the vertex count is shown in whole thousands

// What a panel row shows after its fixed text.
enum class OsdValue {
    NONE,        // the row is its format alone
    NUMBER,      // one float setting
    COUNT,       // one int setting
    SWITCH,      // one of two texts by an int setting
    SPEED,       // speed, then a mark when it recedes
    DENSITY,     // the effective density
    HUE_CYCLE,   // hue_cycle while cycling, else a whole row of its own
    GLOW_MODE,   // BLOOM or LEGACY
    CAMERA_PAN,  // cam_x, cam_y
    CAMERA_TURN, // cam_yaw, cam_pitch
};

// One panel row: the setting's name and its keys (the key binding table's panel label), each in
// its column, then the value. Every field after value belongs to one kind of row, and the
// builders below fill only their own kind's, so a row cannot carry a value its kind never reads.
struct OsdRow {
    const char* name;                  // the first column
    KeyControl keys;                   // whose panel label fills the second column
    OsdValue value;                    // what follows the two columns
    const char* format = "";           // the value's conversion
    float Settings::*number = nullptr; // NUMBER: the setting shown
    int Settings::*count = nullptr;    // COUNT: the setting shown
    int Settings::*flag = nullptr;     // SWITCH: the setting that picks the text
    const char* when_off = nullptr;    // SWITCH: the text while flag is 0
    const char* when_on = nullptr;     // SWITCH: the text while flag is set
    const char* receding = nullptr;    // SPEED: the mark after a negative speed
    const char* idle = nullptr;        // HUE_CYCLE: the value while the hue stands still
};

constexpr int NAME_COLUMN = 11; // columns of the name, the keys starting after them
constexpr int KEYS_COLUMN = 8;  // columns of the keys, the value starting after them

constexpr OsdRow plain_row(const char* name, KeyControl keys, const char* format, OsdValue value) {
    return {.name = name, .keys = keys, .value = value, .format = format};
}
constexpr OsdRow number_row(const char* name, KeyControl keys, const char* format,
                            float Settings::*number) {
    return {
        .name = name, .keys = keys, .value = OsdValue::NUMBER, .format = format, .number = number};
}
constexpr OsdRow count_row(const char* name, KeyControl keys, int Settings::*count) {
    return {.name = name, .keys = keys, .value = OsdValue::COUNT, .format = "%d", .count = count};
}
constexpr OsdRow switch_row(const char* name, KeyControl keys, int Settings::*flag,
                            const char* when_off, const char* when_on) {
    return {.name = name,
            .keys = keys,
            .value = OsdValue::SWITCH,
            .format = "%s",
            .flag = flag,
            .when_off = when_off,
            .when_on = when_on};
}
constexpr OsdRow speed_row(const char* name, KeyControl keys, const char* format,
                           const char* receding) {
    return {.name = name,
            .keys = keys,
            .value = OsdValue::SPEED,
            .format = format,
            .receding = receding};
}
constexpr OsdRow hue_cycle_row(const char* name, KeyControl keys, const char* format,
                               const char* idle) {
    return {
        .name = name, .keys = keys, .value = OsdValue::HUE_CYCLE, .format = format, .idle = idle};
}

using enum OsdValue;
using S = Settings;
using K = KeyControl;

// Top to bottom. Switch rows name the text for off, then for on.
constexpr OsdRow OSD_ROWS[OSD_ROW_COUNT] = {
    speed_row("SPEED", K::speed, "%.0f%%%s", " REV"),                           // 1
    number_row("TUMBLE", K::tumble, "%.0f%%", &S::tumble),                      // 2
    number_row("TUMBLE VAR", K::tumble_var, "%.0f%%", &S::tumble_var),          // 3
    number_row("RENDER DST", K::render_dist, "%.0f", &S::render_dist),          // 4
    plain_row("DENSITY", K::density, "%d", DENSITY),                            // 5
    number_row("SIZE MIN", K::size_min, "%.1f", &S::size_min),                  // 6
    number_row("SIZE MAX", K::size_max, "%.1f", &S::size_max),                  // 7
    number_row("HUE", K::hue, "%.0f", &S::hue),                                 // 8
    hue_cycle_row("HUE CYCLE", K::hue_cycle, "%.0f%%", "OFF"),                  // 9
    switch_row("COLOR", K::multicolor, &S::multicolor, "SINGLE", "MULTICOLOR"), // 10
    number_row("GLOW", K::glow, "%.0f%%", &S::glow),                            // 11
    number_row("FLICKER", K::flicker, "%.0f%%", &S::flicker),                   // 12
    count_row("MAGNIFY", K::mag_count, &S::mag_count),                          // 13
    count_row("GLASS BALL", K::glass_count, &S::glass_count),                   // 14
    count_row("MIRROR", K::mirror_count, &S::mirror_count),                     // 15
    switch_row("SHAPES", K::cycle_shapes, &S::cycle_shapes, "RANDOM", "CYCLE"), // 16
    plain_row("MOVE CAM", K::move_camera, "%+.0f %+.0f", CAMERA_PAN),           // 17
    plain_row("ROTATE CAM", K::turn_camera, "%+.0f %+.0f", CAMERA_TURN),        // 18
    switch_row("FULLSCREEN", K::fullscreen, &S::fullscreen, "OFF", "ON"),       // 19
    switch_row("PERF HUD", K::perf_hud, &S::perf_hud, "OFF", "ON"),             // 20
    switch_row("VSYNC", K::vsync, &S::vsync, "OFF", "ON"),                      // 21
    plain_row("GLOW MODE", K::bloom, "%s", GLOW_MODE),                          // 22
    switch_row("PAUSE", K::pause, &S::paused, "RUNNING", "PAUSED"),             // 23
    plain_row("QUIT", K::quit, "", NONE),                                       // 24
};

// What a HUD line shows.
enum class HudValue {
    FRAME_RATE, // fps and frame_ms
    BODIES,     // live pool slots, lenses included
    DRAWN,      // bodies drawn this frame
    BATCHES,    // draw batches this frame
    KILO_VERTS, // vertices this frame, whole thousands
    VSYNC,      // ON or OFF
    GLOW_MODE,  // BLOOM or LEGACY
};

struct HudLine {
    const char* format;
    HudValue value;
};

// Top to bottom.
constexpr HudLine HUD_LINES[HUD_LINE_COUNT] = {
    {"FPS %.0f  %.2f MS", HudValue::FRAME_RATE}, // frame rate, in its own colour
    {"BODIES  %d", HudValue::BODIES},            // 1
    {"DRAWN   %u", HudValue::DRAWN},             // 2
    {"BATCHES %u", HudValue::BATCHES},           // 3
    {"VERTS   %luK", HudValue::KILO_VERTS},      // 4
    {"VSYNC   %s", HudValue::VSYNC},             // 5
    {"GLOW    %s", HudValue::GLOW_MODE},         // 6
};

// Bloom only runs where framebuffers exist, whatever the setting says.
const char* glow_mode_text() {
    return render_state.framebuffers_available && settings.bloom ? "BLOOM" : "LEGACY";
}

const char* on_off(int flag) {
    return flag ? "ON" : "OFF";
}

// The panel's box: translucent fill, then its outline at whatever line width is current.
void draw_panel_box(float base, float fade) {
    const float top = base + PANEL_RAISE;
    const float bottom = top - PANEL_HEIGHT;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(PANEL_FILL.r, PANEL_FILL.g, PANEL_FILL.b, PANEL_FILL_ALPHA * fade);
    glBegin(GL_QUADS);
    glVertex2f(PANEL_LEFT, top);
    glVertex2f(PANEL_RIGHT, top);
    glVertex2f(PANEL_RIGHT, bottom);
    glVertex2f(PANEL_LEFT, bottom);
    glEnd();
    glColor4f(PANEL_BORDER.r, PANEL_BORDER.g, PANEL_BORDER.b, PANEL_BORDER_ALPHA * fade);
    glBegin(GL_LINE_LOOP);
    glVertex2f(PANEL_LEFT, top);
    glVertex2f(PANEL_RIGHT, top);
    glVertex2f(PANEL_RIGHT, bottom);
    glVertex2f(PANEL_LEFT, bottom);
    glEnd();
}

// The title and the rows in the hue's pale tint, additive, each row over its own dim halo; the
// strokes widen with the scale.
void draw_panel_text(float base, float fade, float scale) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    const Rgb tint = hue_to_rgb(settings.hue, TEXT_SATURATION);
    const float r = tint.r * fade, g = tint.g * fade, b = tint.b * fade;

    glColor4f(r, g, b, fade);
    glLineWidth(TITLE_LINE_WIDTH * scale);
    draw_text(TITLE_TEXT, TEXT_LEFT, base - TITLE_DROP, TITLE_SIZE);

    char text[OSD_TEXT_CAPACITY];
    for (int row = 0; row < OSD_ROW_COUNT; ++row) {
        const float y = base - TITLE_DROP - ROW_GAP - row * ROW_STEP;
        format_osd_row(row, text);
        glColor4f(HALO_SHADE * r, HALO_SHADE * g, HALO_SHADE * b, HALO_ALPHA * fade);
        glLineWidth(HALO_LINE_WIDTH * scale);
        draw_text(text, TEXT_LEFT, y, ROW_SIZE);
        glColor4f(r, g, b, fade);
        glLineWidth(ROW_LINE_WIDTH * scale);
        draw_text(text, TEXT_LEFT, y, ROW_SIZE);
    }
}

// The value of a row after its two columns, into the rest of the row's buffer.
void format_osd_value(const OsdRow& layout, char* out, size_t room) {
    switch (layout.value) {
    case OsdValue::NONE:
        break;
    case OsdValue::NUMBER:
        format_text(out, room, layout.format, (double)(settings.*layout.number));
        break;
    case OsdValue::COUNT:
        format_text(out, room, layout.format, settings.*layout.count);
        break;
    case OsdValue::SWITCH:
        format_text(out, room, layout.format,
                    settings.*layout.flag ? layout.when_on : layout.when_off);
        break;
    case OsdValue::SPEED:
        format_text(out, room, layout.format, (double)settings.speed,
                    settings.speed < 0.0f ? layout.receding : "");
        break;
    case OsdValue::DENSITY:
        format_text(out, room, layout.format,
                    effective_density(settings.density, settings.render_dist));
        break;
    case OsdValue::HUE_CYCLE:
        if (settings.hue_cycle > HUE_CYCLE_MIN)
            format_text(out, room, layout.format, (double)settings.hue_cycle);
        else
            format_text(out, room, "%s", layout.idle);
        break;
    case OsdValue::GLOW_MODE:
        format_text(out, room, layout.format, glow_mode_text());
        break;
    case OsdValue::CAMERA_PAN:
        format_text(out, room, layout.format, (double)render_state.camera.cam_x,
                    (double)render_state.camera.cam_y);
        break;
    case OsdValue::CAMERA_TURN:
        format_text(out, room, layout.format, (double)render_state.camera.cam_yaw,
                    (double)render_state.camera.cam_pitch);
        break;
    }
}

} // namespace

float osd_fade(float seconds_idle) {
    if (seconds_idle <= FADE_HOLD) return 1.0f;
    const float fade = 1.0f - (seconds_idle - FADE_HOLD) * FADE_RATE;
    return fade > 0.0f ? fade : 0.0f;
}

void format_osd_row(int row, char (&out)[OSD_TEXT_CAPACITY]) {
    out[0] = '\0';
    if (row < 0 || row >= OSD_ROW_COUNT) return;
    const OsdRow& layout = OSD_ROWS[row];
    const char* keys = key_labels(layout.keys).panel_keys;
    // A row without a value ends at its keys.
    const int used =
        layout.value == OsdValue::NONE
            ? format_text(out, sizeof out, "%-*s%s", NAME_COLUMN, layout.name, keys)
            : format_text(out, sizeof out, "%-*s%-*s", NAME_COLUMN, layout.name, KEYS_COLUMN, keys);
    if (used < 0 || used >= OSD_TEXT_CAPACITY - 1) return;
    format_osd_value(layout, out + used, sizeof out - used);
}

void format_hud_line(int line, char (&out)[HUD_TEXT_CAPACITY]) {
    out[0] = '\0';
    if (line < 0 || line >= HUD_LINE_COUNT) return;
    const HudLine& layout = HUD_LINES[line];
    switch (layout.value) {
    case HudValue::FRAME_RATE:
        format_text(out, sizeof out, layout.format, (double)app_state.frame_clock.fps,
                    (double)app_state.frame_clock.frame_ms);
        break;
    case HudValue::BODIES:
        format_text(out, sizeof out, layout.format, body_state.active);
        break;
    case HudValue::DRAWN:
        format_text(out, sizeof out, layout.format, (unsigned)frame_state.drawn);
        break;
    case HudValue::BATCHES:
        format_text(out, sizeof out, layout.format, (unsigned)frame_state.batches);
        break;
    case HudValue::KILO_VERTS:
        format_text(out, sizeof out, layout.format, (unsigned long)frame_state.verts / VERTS_PER_K);
        break;
    case HudValue::VSYNC:
        format_text(out, sizeof out, layout.format, on_off(settings.vsync));
        break;
    case HudValue::GLOW_MODE:
        format_text(out, sizeof out, layout.format, glow_mode_text());
        break;
    }
}

// The settings panel at the upper left, faded by the idle time.
void draw_osd(double time, int width, int height, float scale) {
    const float fade = osd_fade((float)(time - app_state.last_input_time));
    if (fade <= FADE_VISIBLE_MIN) return;
    const double logical_height = height / (double)scale;
    const float base = (float)logical_height - PANEL_TOP_INSET;
    begin_screen_pass(width / (double)scale, logical_height); // logical pixels
    draw_panel_box(base, fade);
    draw_panel_text(base, fade, scale);
    end_screen_pass();
}

// The frame rate and drawing statistics at the upper right.
void draw_perf_hud(int width, int height, float scale) {
    if (!settings.perf_hud) return;
    const double logical_width = width / (double)scale;
    const double logical_height = height / (double)scale;
    const float x = (float)logical_width - HUD_RIGHT_INSET;
    const float top = (float)logical_height - HUD_TOP_INSET;
    begin_screen_pass(logical_width, logical_height); // logical pixels
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    char text[HUD_TEXT_CAPACITY];
    const Rgb rate = app_state.frame_clock.fps < HUD_SMOOTH_FPS ? HUD_SLOW : HUD_SMOOTH;
    glLineWidth(HUD_RATE_LINE_WIDTH * scale);
    glColor4f(rate.r, rate.g, rate.b, 1.0f);
    format_hud_line(0, text);
    draw_text(text, x, top, HUD_SIZE);

    glColor4f(HUD_STATS.r, HUD_STATS.g, HUD_STATS.b, 1.0f);
    glLineWidth(HUD_STATS_LINE_WIDTH * scale);
    for (int line = 1; line < HUD_LINE_COUNT; ++line) {
        format_hud_line(line, text);
        draw_text(text, x, top - line * HUD_LINE_STEP, HUD_SIZE);
    }
    end_screen_pass();
}
