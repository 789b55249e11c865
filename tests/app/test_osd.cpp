// The settings panel and the performance HUD: the text of the rows and lines for the values that
// matter, the fade curve, and on a real context (Mesa under Xvfb) where the overlays land, their
// colours, the fade cut-off and the GL state they leave behind.
#include "app/app_state.h"
#include "app/osd.h"

#include "app/app.h"
#include "bodies/pool.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "support/gl_image.h"
#include "support/display.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

#include "render/gl_api.h"
#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using prismfall::app_state;
using prismfall::body_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;

namespace {

std::string row_text(int row) {
    char text[OSD_TEXT_CAPACITY];
    format_osd_row(row, text);
    return text;
}

std::string hud_text(int line) {
    char text[HUD_TEXT_CAPACITY];
    format_hud_line(line, text);
    return text;
}

} // namespace

// Every test starts from the defaults, a centred camera and no frame figures.
class OsdText : public RunStateTest {};

TEST_F(OsdText, PanelAtTheDefaults) {
    render_state.framebuffers_available = 1;
    const char* const expected[OSD_ROW_COUNT] = {
        "SPEED      PGUP/DN 35%",    "TUMBLE     Q/E     40%",     "TUMBLE VAR T/Y     50%",
        "RENDER DST Z/X     140",    "DENSITY    +/-     50",      "SIZE MIN   U/J     1.4",
        "SIZE MAX   I/K     4.6",    "HUE        [ / ]   200",     "HUE CYCLE  C/V     OFF",
        "COLOR      M       SINGLE", "GLOW       O/L     45%",     "FLICKER    G/H     18%",
        "MAGNIFY    B/P     0",      "GLASS BALL 1/2     0",       "MIRROR     3/4     0",
        "SHAPES     N       RANDOM", "MOVE CAM   WASD    +0 +0",   "ROTATE CAM ARROWS  +0 +0",
        "FULLSCREEN F/F11   OFF",    "PERF HUD   F1      ON",      "VSYNC      F2      ON",
        "GLOW MODE  F3      BLOOM",  "PAUSE      SPACE   RUNNING", "QUIT       ESC",
    };
    for (int row = 0; row < OSD_ROW_COUNT; ++row)
        EXPECT_EQ(row_text(row), expected[row]) << "row " << row + 1;
}

struct TextCase {
    const char* name;
    void (*set)(); // puts the values in place, on top of the defaults
    int index;     // panel row or HUD line
    const char* expected;
};

TEST_F(OsdText, RowsForStatedValues) {
    const TextCase cases[] = {
        {"speed -35 recedes", [] { settings.speed = -35.0f; }, 0, "SPEED      PGUP/DN -35% REV"},
        {"speed 0", [] { settings.speed = 0.0f; }, 0, "SPEED      PGUP/DN 0%"},
        {"speed 100", [] { settings.speed = 100.0f; }, 0, "SPEED      PGUP/DN 100%"},
        {"hue cycle 0", [] { settings.hue_cycle = 0.0f; }, 8, "HUE CYCLE  C/V     OFF"},
        {"hue cycle 0.001", [] { settings.hue_cycle = 0.001f; }, 8, "HUE CYCLE  C/V     OFF"},
        {"hue cycle 0.5", [] { settings.hue_cycle = 0.5f; }, 8, "HUE CYCLE  C/V     0%"},
        {"hue cycle 65", [] { settings.hue_cycle = 65.0f; }, 8, "HUE CYCLE  C/V     65%"},
        {"effective density",
         [] {
             settings.density = 50;
             settings.render_dist = 280.0f;
         },
         4, "DENSITY    +/-     100"},
        {"effective density clamped",
         [] {
             settings.density = 7200;
             settings.render_dist = 1520.0f;
         },
         4, "DENSITY    +/-     7200"},
        {"hue", [] { settings.hue = 359.6f; }, 7, "HUE        [ / ]   360"},
        {"magnifiers", [] { settings.mag_count = 3; }, 12, "MAGNIFY    B/P     3"},
        {"glass balls", [] { settings.glass_count = 7; }, 13, "GLASS BALL 1/2     7"},
        {"mirror balls", [] { settings.mirror_count = 1000; }, 14, "MIRROR     3/4     1000"},
        {"pan keeps signs",
         [] {
             render_state.camera.cam_x = 0.0f;
             render_state.camera.cam_y = -12.4f;
         },
         16, "MOVE CAM   WASD    +0 -12"},
        {"turn keeps signs",
         [] {
             render_state.camera.cam_yaw = -90.0f;
             render_state.camera.cam_pitch = 15.6f;
         },
         17, "ROTATE CAM ARROWS  -90 +16"},
        {"bloom without framebuffers",
         [] {
             render_state.framebuffers_available = 0;
             settings.bloom = 1;
         },
         21, "GLOW MODE  F3      LEGACY"},
        {"bloom with framebuffers",
         [] {
             render_state.framebuffers_available = 1;
             settings.bloom = 1;
         },
         21, "GLOW MODE  F3      BLOOM"},
        {"bloom off",
         [] {
             render_state.framebuffers_available = 1;
             settings.bloom = 0;
         },
         21, "GLOW MODE  F3      LEGACY"},
        {"multicolour", [] { settings.multicolor = 1; }, 9, "COLOR      M       MULTICOLOR"},
        {"cycled shapes", [] { settings.cycle_shapes = 1; }, 15, "SHAPES     N       CYCLE"},
        {"full screen", [] { settings.fullscreen = 1; }, 18, "FULLSCREEN F/F11   ON"},
        {"HUD off", [] { settings.perf_hud = 0; }, 19, "PERF HUD   F1      OFF"},
        {"vsync off", [] { settings.vsync = 0; }, 20, "VSYNC      F2      OFF"},
        {"paused", [] { settings.paused = 1; }, 22, "PAUSE      SPACE   PAUSED"},
    };
    for (const TextCase& c : cases) {
        settings = DEFAULT_SETTINGS;
        render_state.camera = {};
        c.set();
        EXPECT_EQ(row_text(c.index), c.expected) << c.name;
    }
}

TEST_F(OsdText, HudLinesForStatedValues) {
    const TextCase cases[] = {
        {"frame rate",
         [] {
             app_state.frame_clock.fps = 59.6f;
             app_state.frame_clock.frame_ms = 16.776f;
         },
         0, "FPS 60  16.78 MS"},
        {"live slots", [] { body_state.active = 7250; }, 1, "BODIES  7250"},
        {"drawn past int", [] { frame_state.drawn = 3000000000u; }, 2, "DRAWN   3000000000"},
        {"batches", [] { frame_state.batches = 17; }, 3, "BATCHES 17"},
        {"verts under a thousand", [] { frame_state.verts = 999; }, 4, "VERTS   0K"},
        {"verts whole thousands", [] { frame_state.verts = 123999; }, 4, "VERTS   123K"},
        {"verts at the top", [] { frame_state.verts = UINT32_MAX; }, 4, "VERTS   4294967K"},
        {"vsync on", [] { settings.vsync = 1; }, 5, "VSYNC   ON"},
        {"vsync off", [] { settings.vsync = 0; }, 5, "VSYNC   OFF"},
        {"bloom with framebuffers", [] { render_state.framebuffers_available = 1; }, 6,
         "GLOW    BLOOM"},
        {"bloom without framebuffers", [] { render_state.framebuffers_available = 0; }, 6,
         "GLOW    LEGACY"},
        {"bloom off",
         [] {
             render_state.framebuffers_available = 1;
             settings.bloom = 0;
         },
         6, "GLOW    LEGACY"},
    };
    for (const TextCase& c : cases) {
        reset_run_state();
        c.set();
        EXPECT_EQ(hud_text(c.index), c.expected) << c.name;
    }
}

// Text longer than its buffer is cut, not overrun; indices past either end give nothing.
TEST_F(OsdText, LongTextIsCutAndStrayIndicesAreEmpty) {
    const float huge = 1e38f;
    render_state.camera.cam_x = render_state.camera.cam_y = huge;
    char full[256];
    snprintf(full, sizeof full, "MOVE CAM   WASD    %+.0f %+.0f", (double)huge, (double)huge);
    EXPECT_EQ(row_text(16), std::string(full, OSD_TEXT_CAPACITY - 1));

    app_state.frame_clock.fps = app_state.frame_clock.frame_ms = huge;
    snprintf(full, sizeof full, "FPS %.0f  %.2f MS", (double)huge, (double)huge);
    EXPECT_EQ(hud_text(0), std::string(full, HUD_TEXT_CAPACITY - 1));

    for (int row : {-1, OSD_ROW_COUNT})
        EXPECT_EQ(row_text(row), "") << "row " << row;
    for (int line : {-1, HUD_LINE_COUNT})
        EXPECT_EQ(hud_text(line), "") << "line " << line;
}

TEST(OsdFade, HoldsTenSecondsThenFadesOverFour) {
    const struct {
        float idle, fade;
    } points[] = {
        {-3.0f, 1.0f}, {0.0f, 1.0f},    {10.0f, 1.0f}, {11.0f, 0.75f},
        {12.0f, 0.5f}, {13.5f, 0.125f}, {14.0f, 0.0f}, {60.0f, 0.0f},
    };
    for (const auto& p : points)
        EXPECT_FLOAT_EQ(osd_fade(p.idle), p.fade) << "idle " << p.idle << " s";
}

namespace {

constexpr int FRAME_W = 1100;        // framebuffer of the application window, pixels
constexpr int FRAME_H = 760;         // pixels
constexpr double INPUT_TIME = 100.0; // last_input_time of the GL tests, seconds

// An inclusive pixel rectangle, y up from the lower edge.
struct Rect {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The box from x 8 to 384, top at H - 8, 566 high; the smooth border spills over by a pixel.
constexpr Rect PANEL_AREA = {8 - 2, FRAME_H - 8 - 566 - 2, 384 + 2, FRAME_H - 8 + 2};
// Seven lines from x W - 220, base lines from H - 26 down by 21, glyphs 13 high.
constexpr Rect HUD_AREA = {FRAME_W - 220 - 2, FRAME_H - 26 - 6 * 21 - 2, FRAME_W - 1,
                           FRAME_H - 26 + 13 + 2};

// The brightest level within the rectangle.
int peak(const Image& image, const Rect& r) {
    int best = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            best = std::max(best, image.level(x, y));
    return best;
}

// Channel sums within the rectangle over the pixels at least min_level bright.
void sums(const Image& image, const Rect& r, double out[3], int min_level = 1) {
    out[0] = out[1] = out[2] = 0.0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (image.level(x, y) >= min_level)
                for (int c = 0; c < 3; ++c)
                    out[c] += image.at(x, y)[c];
}

Image read_back() {
    return read_back_buffer(FRAME_W, FRAME_H);
}

float current_line_width() {
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    return width;
}

// What the overlays must hand back: the passes' shared state and both matrix stacks.
struct GlState {
    GLint blend, line_smooth, texture_2d;
    GLint blend_src_rgb, blend_dst_rgb, blend_src_alpha, blend_dst_alpha;
    GLint matrix_mode, projection_depth, modelview_depth;
    GLint array_buffer, framebuffer;
    GLfloat projection[16], modelview[16];
};

GlState read_gl_state() {
    GlState s = {};
    s.blend = glIsEnabled(GL_BLEND);
    s.line_smooth = glIsEnabled(GL_LINE_SMOOTH);
    s.texture_2d = glIsEnabled(GL_TEXTURE_2D);
    glGetIntegerv(GL_BLEND_SRC_RGB, &s.blend_src_rgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &s.blend_dst_rgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &s.blend_src_alpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &s.blend_dst_alpha);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrix_mode);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projection_depth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelview_depth);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.array_buffer);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
    return s;
}

void expect_same_state(const GlState& a, const GlState& b, const char* after) {
    EXPECT_EQ(a.blend, b.blend) << after;
    EXPECT_EQ(a.line_smooth, b.line_smooth) << after;
    EXPECT_EQ(a.texture_2d, b.texture_2d) << after;
    EXPECT_EQ(a.blend_src_rgb, b.blend_src_rgb) << after;
    EXPECT_EQ(a.blend_dst_rgb, b.blend_dst_rgb) << after;
    EXPECT_EQ(a.blend_src_alpha, b.blend_src_alpha) << after;
    EXPECT_EQ(a.blend_dst_alpha, b.blend_dst_alpha) << after;
    EXPECT_EQ(a.matrix_mode, b.matrix_mode) << after;
    EXPECT_EQ(a.projection_depth, b.projection_depth) << after;
    EXPECT_EQ(a.modelview_depth, b.modelview_depth) << after;
    EXPECT_EQ(a.array_buffer, b.array_buffer) << after;
    EXPECT_EQ(a.framebuffer, b.framebuffer) << after;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(a.projection[i], b.projection[i]) << after << ", projection " << i;
        EXPECT_EQ(a.modelview[i], b.modelview[i]) << after << ", model-view " << i;
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << after;
}

} // namespace

// A hidden 1100 x 760 window without multisampling, in the state the frame loop leaves for the
// overlays (body projection and camera loaded, additive smooth lines), cleared to black.
class OsdGl : public OsdText {
  protected:
    std::unique_ptr<HiddenGlWindow> context;

    void SetUp() override {
        OsdText::SetUp();
        SKIP_WITHOUT_DISPLAY();
        context = std::make_unique<HiddenGlWindow>(FRAME_W, FRAME_H, 0);
        ASSERT_NE(context->window, nullptr);
        app_state.last_input_time = INPUT_TIME;
        glViewport(0, 0, FRAME_W, FRAME_H);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, (double)FRAME_W / FRAME_H, 0.5, 220.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(12.0f, 1.0f, 0.0f, 0.0f);
        glTranslatef(-3.0f, 4.0f, 0.0f);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        glDisable(GL_TEXTURE_2D);
        glLineWidth(1.0f);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        context.reset();
        OsdText::TearDown();
    }
};

TEST_F(OsdGl, PanelAndHudLandInTheirCorners) {
    settings.hue = 120.0f; // pale green text
    app_state.frame_clock.fps = 60.0f;
    app_state.frame_clock.frame_ms = 16.67f;
    draw_osd(INPUT_TIME, FRAME_W, FRAME_H, 1.0f);
    draw_perf_hud(FRAME_W, FRAME_H, 1.0f);
    const Image image = read_back();

    int stray = 0;
    for (int y = 0; y < FRAME_H; ++y)
        for (int x = 0; x < FRAME_W; ++x)
            if (image.level(x, y) > 0 && !PANEL_AREA.contains(x, y) && !HUD_AREA.contains(x, y))
                ++stray;
    EXPECT_EQ(stray, 0) << "pixels lit outside the panel and the HUD";

    // The translucent box covers its whole area, even where no text is.
    const Rect box_inside = {10, FRAME_H - 8 - 566 + 2, 382, FRAME_H - 8 - 2};
    int unlit = 0;
    for (int y = box_inside.y0; y <= box_inside.y1; ++y)
        for (int x = box_inside.x0; x <= box_inside.x1; ++x)
            unlit += image.level(x, y) == 0;
    EXPECT_EQ(unlit, 0) << "pixels of the box left dark";

    // Title and 24 rows on their base lines; between two rows only the dim box shows.
    const int base = FRAME_H - 18;
    const Rect title = {22, base - 13, 22 + 13 * 16, base - 13 + 16};
    EXPECT_GT(peak(image, title), 100);
    double title_sums[3];
    sums(image, title, title_sums, 64); // the strokes, not the box behind them
    EXPECT_GT(title_sums[1], 1.2 * title_sums[0]) << "text tinted by the hue";
    EXPECT_NEAR(title_sums[0], title_sums[2], 0.05 * title_sums[1]);
    for (int row = 0; row < OSD_ROW_COUNT; ++row) {
        const int y = base - 13 - 28 - 22 * row;
        EXPECT_GT(peak(image, {22, y, 380, y + 13}), 100) << "row " << row + 1;
        EXPECT_LT(peak(image, {22, y + 17, 380, y + 18}), 24) << "above row " << row + 1;
    }

    // The frame-rate line and the six statistics lines.
    for (int line = 0; line < HUD_LINE_COUNT; ++line) {
        const int y = FRAME_H - 26 - 21 * line;
        EXPECT_GT(peak(image, {FRAME_W - 220, y, FRAME_W - 1, y + 13}), 100) << "line " << line;
    }
}

// Past 14 s nothing at all is drawn; the cut-off lies at a strength of 0.001, which is too faint
// to see, so the line width the panel would set tells drawn from skipped.
TEST_F(OsdGl, FadedPanelIsNotDrawn) {
    draw_osd(INPUT_TIME + 14.0, FRAME_W, FRAME_H, 1.0f);
    EXPECT_EQ(read_back().lit_pixels(), 0);

    const struct {
        double idle;
        bool drawn;
    } points[] = {{13.998, false}, {13.99, true}, {30.0, false}, {0.0, true}};
    for (const auto& p : points) {
        glLineWidth(5.0f);
        draw_osd(INPUT_TIME + p.idle, FRAME_W, FRAME_H, 1.0f);
        EXPECT_EQ(current_line_width() != 5.0f, p.drawn) << "idle " << p.idle << " s";
    }
}

// Half faded, the text's colour and its alpha are both halved: a quarter of the light.
TEST_F(OsdGl, FadeDimsTheText) {
    const Rect title = {22, FRAME_H - 31, 22 + 13 * 16, FRAME_H - 15};
    double full[3], half[3];
    draw_osd(INPUT_TIME, FRAME_W, FRAME_H, 1.0f);
    sums(read_back(), title, full);
    glClear(GL_COLOR_BUFFER_BIT);
    draw_osd(INPUT_TIME + 12.0, FRAME_W, FRAME_H, 1.0f);
    sums(read_back(), title, half);
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(half[c], 0.15 * full[c]) << "channel " << c;
        EXPECT_LT(half[c], 0.35 * full[c]) << "channel " << c;
    }
}

TEST_F(OsdGl, HudColourFollowsTheFrameRate) {
    const struct {
        float fps;
        bool green;
    } rates[] = {{30.0f, false}, {54.9f, false}, {55.0f, true}, {60.0f, true}};
    const Rect rate_line = {FRAME_W - 222, FRAME_H - 28, FRAME_W - 1, FRAME_H - 11};
    for (const auto& r : rates) {
        glClear(GL_COLOR_BUFFER_BIT);
        app_state.frame_clock.fps = r.fps;
        draw_perf_hud(FRAME_W, FRAME_H, 1.0f);
        double light[3];
        sums(read_back(), rate_line, light);
        ASSERT_GT(light[0] + light[1], 0.0) << r.fps << " fps";
        if (r.green) { // (0.4, 1, 0.35)
            EXPECT_NEAR(light[0] / light[1], 0.4, 0.08) << r.fps << " fps";
            EXPECT_NEAR(light[2] / light[1], 0.35, 0.08) << r.fps << " fps";
        } else { // (1, 0.55, 0.35)
            EXPECT_NEAR(light[1] / light[0], 0.55, 0.08) << r.fps << " fps";
            EXPECT_NEAR(light[2] / light[0], 0.35, 0.08) << r.fps << " fps";
        }
    }

    glClear(GL_COLOR_BUFFER_BIT);
    settings.perf_hud = 0;
    draw_perf_hud(FRAME_W, FRAME_H, 1.0f);
    EXPECT_EQ(read_back().lit_pixels(), 0) << "HUD switched off";
}

TEST_F(OsdGl, OverlaysLeaveTheGlStateAsTheyFoundIt) {
    glPushMatrix(); // a model-view level of the caller's own
    glTranslatef(1.0f, 2.0f, 3.0f);
    const GlState before = read_gl_state();
    draw_osd(INPUT_TIME, FRAME_W, FRAME_H, 1.0f);
    expect_same_state(before, read_gl_state(), "after the panel");
    draw_perf_hud(FRAME_W, FRAME_H, 1.0f);
    expect_same_state(before, read_gl_state(), "after the HUD");
    glPopMatrix();
}

// On a high-density screen every length of both overlays grows by the content scale: at 125 %
// the box runs from x 10 to 480 with its top 10 pixels below the window's, the HUD starts
// 275 pixels from the right edge, each row sits on its scaled base line, and the strokes are
// wider too, so the title gives 1.25 x 1.25 times the light it gives at scale 1 (1.25 times
// with strokes of the old width).
TEST_F(OsdGl, OverlaysGrowWithTheContentScale) {
    constexpr float SCALE = 1.25f;
    const auto scaled = [](double length) { return (int)(length * SCALE); };
    app_state.frame_clock.fps = 60.0f;
    draw_osd(INPUT_TIME, FRAME_W, FRAME_H, SCALE);
    draw_perf_hud(FRAME_W, FRAME_H, SCALE);
    const Image image = read_back();

    const int top = FRAME_H - scaled(8);
    const int bottom = top - scaled(566);
    const Rect panel = {scaled(8) - 2, bottom - 2, scaled(384) + 2, top + 2};
    const Rect hud = {FRAME_W - scaled(220) - 2, FRAME_H - scaled(26 + 6 * 21) - 2, FRAME_W - 1,
                      FRAME_H - scaled(26 - 13) + 2};
    int stray = 0;
    for (int y = 0; y < FRAME_H; ++y)
        for (int x = 0; x < FRAME_W; ++x)
            if (image.level(x, y) > 0 && !panel.contains(x, y) && !hud.contains(x, y)) ++stray;
    EXPECT_EQ(stray, 0) << "pixels lit outside the scaled panel and HUD";
    EXPECT_GT(image.level(scaled(8) + 2, bottom + 2), 0) << "the box reaches its scaled bottom";
    EXPECT_GT(image.level(scaled(384) - 2, top - 2), 0) << "the box reaches its scaled right edge";

    for (int row = 0; row < OSD_ROW_COUNT; ++row) {
        const int y = FRAME_H - scaled(18 + 13 + 28 + 22 * row);
        EXPECT_GT(peak(image, {scaled(22), y, scaled(380), y + scaled(13)}), 100)
            << "row " << row + 1;
        EXPECT_LT(peak(image, {scaled(22), y + scaled(17) + 1, scaled(380), y + scaled(18)}), 24)
            << "above row " << row + 1;
    }
    for (int line = 0; line < HUD_LINE_COUNT; ++line) {
        const int y = FRAME_H - scaled(26 + 21 * line);
        EXPECT_GT(peak(image, {FRAME_W - scaled(220), y, FRAME_W - 1, y + scaled(13)}), 100)
            << "HUD line " << line;
    }

    // The light of the title's strokes, without the dim box behind them, at 125 % and at 1.
    const auto title_light = [](const Image& picture, float scale) {
        long light = 0;
        const int base = FRAME_H - (int)((18 + 13) * scale);
        for (int y = base - 3; y <= base + (int)(16 * scale) + 3; ++y)
            for (int x = (int)(22 * scale) - 3; x <= (int)((22 + 13 * 16) * scale) + 3; ++x)
                if (picture.level(x, y) >= 16) light += picture.level(x, y);
        return light;
    };
    const long at_scale = title_light(image, SCALE);
    glClear(GL_COLOR_BUFFER_BIT);
    draw_osd(INPUT_TIME, FRAME_W, FRAME_H, 1.0f);
    const long at_one = title_light(read_back(), 1.0f);
    ASSERT_GT(at_one, 0);
    EXPECT_GT(at_scale, 1.45 * at_one) << "strokes as wide at 125 % as at 100 %";
    EXPECT_LT(at_scale, 1.7 * at_one);
}
