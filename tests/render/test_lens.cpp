// Lens bodies on a real context, over known pictures: where each disc samples the frame (the
// magnifier enlarged about its centre, the glass ball turned, the mirror ball the ring around
// it), one capture for all lenses, the mirror ball's tint and lighting, rim colours, brightness
// and alpha, the skip rules and the radius limits, and the GL state the passes leave.
#include "gl_fixture.h"

#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/draw.h"
#include "render/gl_resources.h"
#include "render/lens.h"
#include "shapes/mesh.h"

#include "render/gl_api.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using prismfall::body_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

// The frame the lens passes draw on: the lower left width x height pixels of the window.
struct FrameSize {
    int width, height;
    // Pixels per world unit at unit distance: half the frame height over tan(30 degrees).
    double focal() const { return (height / 2.0) / std::tan(std::numbers::pi / 6.0); }
};
constexpr FrameSize WINDOW_FRAME = {VIEW_WIDTH, VIEW_HEIGHT};

const double FOCAL_PIXELS = WINDOW_FRAME.focal();
const double CENTRE_X = VIEW_WIDTH / 2.0;  // window pixels
const double CENTRE_Y = VIEW_HEIGHT / 2.0; // window pixels
constexpr int CELL = 10;                   // side of a cell of the cell field, pixels
constexpr uint8_t LIT = 220;               // grey level of lit cells and of the white field

enum class Kind { magnifier, glass, mirror };

const char* kind_name(Kind kind) {
    switch (kind) {
    case Kind::magnifier:
        return "magnifier";
    case Kind::glass:
        return "glass ball";
    case Kind::mirror:
        return "mirror ball";
    }
    return "?";
}

// Screen radius per unit of size x focal length over depth.
double size_factor(Kind kind) {
    return kind == Kind::magnifier ? 0.82 : 0.9;
}

// A lens body given by where it lands: window centre (sx, sy) and distance ahead of the eye.
struct Lens {
    Kind kind;
    double sx, sy, depth;
    float size;
    float fade = 1.0f;
    float hue_offset = 0.0f;
    double radius(const FrameSize& frame = WINDOW_FRAME) const {
        return size_factor(kind) * size * frame.focal() / depth;
    }
};

// A camera turned about y by yaw degrees after a translation.
struct CameraPose {
    double yaw;
    double tx, ty, tz;
};
constexpr CameraPose PLAIN_POSE = {0.0, 0.0, 0.0, 0.0};

void load_camera(const CameraPose& camera) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(camera.yaw, 0.0, 1.0, 0.0);
    glTranslated(camera.tx, camera.ty, camera.tz);
}

// The body whose eye-space position under the loaded camera is where the lens lands on the frame.
Body lens_body(const Lens& lens, const FrameSize& frame) {
    double m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    const double focal = frame.focal();
    const double eye[3] = {(lens.sx - frame.width / 2.0) * lens.depth / focal,
                           (lens.sy - frame.height / 2.0) * lens.depth / focal, -lens.depth};
    const double moved[3] = {eye[0] - m[12], eye[1] - m[13], eye[2] - m[14]};
    double world[3];
    for (int i = 0; i < 3; ++i) // the transposed rotation undoes the camera's turn
        world[i] = m[i * 4 + 0] * moved[0] + m[i * 4 + 1] * moved[1] + m[i * 4 + 2] * moved[2];
    Body body = {};
    const int32_t shapes[] = {shape_state.magnifier_shape, shape_state.glass_ball_shape,
                              shape_state.mirror_ball_shape};
    body.shape = shapes[(int)lens.kind];
    body.x = (float)world[0];
    body.y = (float)world[1];
    body.z = (float)-world[2];
    body.size = lens.size;
    body.axis[1] = 1.0f;
    body.fade = lens.fade;
    body.hue_offset = lens.hue_offset;
    body.lens_shape = body.shape;
    return body;
}

// Puts the lenses into the pool and their lists in the given order and runs the lens passes
// over the frame.
void run_lens_passes(const std::vector<Lens>& lenses, const FrameSize& frame = WINDOW_FRAME) {
    static LensList lists[3];
    for (LensList& list : lists)
        list.count = 0;
    for (size_t i = 0; i < lenses.size(); ++i) {
        body_state.pool[i] = lens_body(lenses[i], frame);
        LensList& list = lists[(int)lenses[i].kind];
        list.bodies[list.count++] = (int32_t)i;
    }
    body_state.active = (int)lenses.size();
    draw_lens_passes(lists[0], lists[1], lists[2], frame.width, frame.height);
}

Image blank_field(uint8_t level) {
    Image field;
    field.width = VIEW_WIDTH;
    field.height = VIEW_HEIGHT;
    field.rgb.assign((size_t)VIEW_WIDTH * VIEW_HEIGHT * 3, level);
    return field;
}

// Whether cell (i, j) of the cell field is lit: a scrambled, unsymmetric pattern, so that no
// turn or mirror image of it matches itself.
bool cell_lit(int i, int j) {
    uint32_t h = (uint32_t)i * 2654435761u ^ ((uint32_t)j + 0x9e3779b9u) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h & 1;
}

Image cell_field() {
    Image field = blank_field(0);
    for (int y = 0; y < VIEW_HEIGHT; ++y)
        for (int x = 0; x < VIEW_WIDTH; ++x)
            if (cell_lit(x / CELL, y / CELL))
                std::fill_n(&field.rgb[3 * ((size_t)y * VIEW_WIDTH + x)], 3, LIT);
    return field;
}

// Writes the picture into the frame pixel for pixel, under screen-space matrices.
void draw_field(const Image& field) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0.0, VIEW_WIDTH, 0.0, VIEW_HEIGHT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_BLEND);
    glRasterPos2i(0, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(field.width, field.height, GL_RGB, GL_UNSIGNED_BYTE, field.rgb.data());
    glEnable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// A small filled square of the given colour centred on (x, y), window pixels.
void mark(Image& field, double x, double y, int side, const uint8_t colour[3]) {
    const int x0 = (int)std::lround(x - side / 2.0), y0 = (int)std::lround(y - side / 2.0);
    for (int v = y0; v < y0 + side; ++v)
        for (int u = x0; u < x0 + side; ++u)
            std::copy_n(colour, 3, &field.rgb[3 * ((size_t)v * VIEW_WIDTH + u)]);
}

// Signed distance from a lens centre of the frame point a disc shows at radius fraction f of
// radius R: one linear map for the magnifier's fan, linear within each of the balls' nine rings.
double source_radius(Kind kind, double f, double radius) {
    if (kind == Kind::magnifier) return f * radius / 2.3;
    auto reach = [&](double a) {
        return kind == Kind::glass ? -1.55 * std::pow(a, 1.7) * radius
                                   : (2.0 * std::pow(a, 1.6) + 0.25) * radius;
    };
    const int ring = std::min(8, (int)(f * 9.0));
    const double a0 = ring / 9.0, a1 = (ring + 1) / 9.0;
    return reach(a0) + (f - a0) / (a1 - a0) * (reach(a1) - reach(a0));
}

// The lenses in the order the passes draw them: magnifiers, glass balls, mirror balls.
std::vector<Lens> drawing_order(std::vector<Lens> lenses) {
    std::stable_sort(lenses.begin(), lenses.end(),
                     [](const Lens& a, const Lens& b) { return (int)a.kind < (int)b.kind; });
    return lenses;
}

// The frame point the pixel centre (px, py) shows: through the topmost disc over it (top: its
// index in the drawing order), else itself (top: -1). False where the answer is too fine to
// tell: at a disc's edge, and in the mirror ball's innermost ring, whose fan-like triangles each
// sample the centre from their own direction.
bool source_point(const std::vector<Lens>& ordered, double px, double py, double& qx, double& qy,
                  int& top) {
    qx = px;
    qy = py;
    top = -1;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const Lens& lens = ordered[i];
        const double dx = px - lens.sx, dy = py - lens.sy;
        const double d = std::hypot(dx, dy), radius = lens.radius();
        if (std::fabs(d - radius) < 2.5) return false;
        if (d > radius) continue;
        if (lens.kind == Kind::mirror && d < radius / 9.0 + 1.0) return false;
        const double q = source_radius(lens.kind, d / radius, radius);
        qx = d > 0.0 ? lens.sx + q * dx / d : lens.sx;
        qy = d > 0.0 ? lens.sy + q * dy / d : lens.sy;
        top = (int)i;
    }
    return true;
}

int level_sum(const uint8_t* p) {
    return p[0] + p[1] + p[2];
}

// Every entry point as GLFW finds it, the blit counted.
int blits_counted = 0;
PFNGLBLITFRAMEBUFFERPROC real_blit = nullptr;

void APIENTRY counting_blit(GLint x0, GLint y0, GLint x1, GLint y1, GLint u0, GLint v0, GLint u1,
                            GLint v1, GLbitfield mask, GLenum filter) {
    ++blits_counted;
    real_blit(x0, y0, x1, y1, u0, v0, u1, v1, mask, filter);
}

void* counting_blit_lookup(const char* name) {
    void* real = reinterpret_cast<void*>(glfwGetProcAddress(name));
    if (strcmp(name, "glBlitFramebuffer") != 0) return real;
    real_blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(real);
    return reinterpret_cast<void*>(counting_blit);
}

} // namespace

class RenderLens : public RenderGlTest {
  protected:
    void SetUp() override {
        RenderGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        reset_body_pool();
        set_body_view();
    }

    void TearDown() override {
        reset_body_pool();
        RenderGlTest::TearDown();
    }

    // The frame the lens passes leave over the picture, seen through the camera.
    static Image lenses_over(const Image& field, const std::vector<Lens>& lenses,
                             const CameraPose& pose = PLAIN_POSE) {
        set_body_view();
        draw_field(field);
        load_camera(pose);
        run_lens_passes(lenses);
        return read_back_buffer();
    }

    // Fills the whole capture texture for the frame, also the part no frame is copied to, with
    // one grey level (black by default), so that discs reaching beyond the frame sample
    // something known.
    static void blacken_capture_texture(uint8_t level = 0, const FrameSize& frame = WINDOW_FRAME) {
        capture_frame(frame.width, frame.height);
        const std::vector<uint8_t> flat(
            (size_t)render_state.capture_width * render_state.capture_height * 3, level);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, render_state.capture_width,
                        render_state.capture_height, GL_RGB, GL_UNSIGNED_BYTE, flat.data());
    }
};

TEST_F(RenderLens, DiscsShowTheFrameFromTheirSourcePoints) {
    // Each lens set is drawn over the cell field and over a white and a black field; rims,
    // sheens, highlights and the mirror ball's shading are the same in all three, so a pixel
    // whose source point lies in a lit cell must match the white frame, else the black one.
    // Source points: the magnifier's at d / 2.3 from the centre, the glass ball's at
    // 1.55 (d / R)^1.7 R across it, the mirror ball's at (2 (d / R)^1.6 + 0.25) R on the same
    // side; where discs overlap the later one counts, and every disc samples the frame as it was
    // before any lens.
    struct MappingCase {
        const char* name;
        CameraPose camera;
        std::vector<Lens> lenses; // in list order
    };
    const MappingCase cases[] = {
        {"magnifier", PLAIN_POSE, {{Kind::magnifier, 550.0, 380.0, 12.0, 2.0f}}},
        {"glass ball", PLAIN_POSE, {{Kind::glass, 563.0, 392.0, 12.0, 2.0f}}},
        {"mirror ball only", PLAIN_POSE, {{Kind::mirror, 537.0, 371.0, 12.0, 2.0f}}},
        {"faded magnifier, turned camera",
         {25.0, 3.0, -2.0, -6.0},
         {{Kind::magnifier, 600.0, 350.0, 11.0, 2.0f, 0.2f}}},
        {"overlapping magnifiers",
         PLAIN_POSE,
         {{Kind::magnifier, 450.0, 380.0, 12.0, 2.0f},
          {Kind::magnifier, 545.0, 405.0, 14.0, 2.0f}}},
        {"mixed kinds",
         {-15.0, -1.0, 1.5, 4.0},
         {{Kind::mirror, 700.0, 380.0, 17.0, 2.0f},
          {Kind::glass, 600.0, 420.0, 15.0, 2.0f},
          {Kind::magnifier, 510.0, 360.0, 14.0, 2.0f}}},
    };
    const Image field = cell_field();
    for (const MappingCase& c : cases) {
        const Image over_cells = lenses_over(field, c.lenses, c.camera);
        const Image over_white = lenses_over(blank_field(LIT), c.lenses, c.camera);
        const Image over_black = lenses_over(blank_field(0), c.lenses, c.camera);
        const std::vector<Lens> ordered = drawing_order(c.lenses);
        int checked = 0, wrong = 0;
        std::vector<int> checked_in_disc(ordered.size(), 0);
        int wrong_x = -1, wrong_y = -1; // the first wrong pixel
        for (int y = 0; y < VIEW_HEIGHT; ++y)
            for (int x = 0; x < VIEW_WIDTH; ++x) {
                double qx = 0, qy = 0;
                int top = -1;
                if (!source_point(ordered, x + 0.5, y + 0.5, qx, qy, top)) continue;
                const double in_x = qx - CELL * std::floor(qx / CELL);
                const double in_y = qy - CELL * std::floor(qy / CELL);
                const double margin = 1.75; // the filter and the model's error stay within it
                if (std::min({in_x, in_y, CELL - in_x, CELL - in_y}) < margin) continue;
                const uint8_t* white = over_white.at(x, y);
                const uint8_t* black = over_black.at(x, y);
                if (level_sum(white) - level_sum(black) < 60) continue; // nothing to tell apart
                const uint8_t* expected =
                    cell_lit((int)std::floor(qx / CELL), (int)std::floor(qy / CELL)) ? white
                                                                                     : black;
                const uint8_t* seen = over_cells.at(x, y);
                ++checked;
                if (top >= 0) ++checked_in_disc[top];
                bool same = true;
                for (int k = 0; k < 3; ++k)
                    same = same && std::abs(seen[k] - expected[k]) <= 10;
                if (same) continue;
                if (++wrong > 1) continue;
                wrong_x = x;
                wrong_y = y;
            }
        for (size_t i = 0; i < ordered.size(); ++i) {
            const double area = std::numbers::pi * ordered[i].radius() * ordered[i].radius();
            EXPECT_GT(checked_in_disc[i], 0.2 * area) << c.name << ", lens " << i;
        }
        EXPECT_EQ(wrong, 0) << c.name << ": of " << checked << ", first at " << wrong_x << ", "
                            << wrong_y;
    }
}

TEST_F(RenderLens, FeaturesAppearWhereEachLensMovesThem) {
    // A red square on black at a given offset from the lens centre, and where the lens shows it;
    // lenses of radius R = 98.7 (the magnifier 90) at the frame's centre.
    struct MarkerCase {
        Kind kind;
        double marker_x, marker_y; // offset of the square from the centre, pixels
        bool shown;
        double seen_x, seen_y; // offset where the lens shows it, pixels
    };
    const double R = 0.9 * 2.0 * FOCAL_PIXELS / 12.0;
    const double glass_5 = 1.55 * std::pow(5.0 / 9.0, 1.7) * R;          // shown at 5/9 R, across
    const double glass_3 = 1.55 * std::pow(3.0 / 9.0, 1.7) * R;          // shown at 3/9 R, across
    const double mirror_5 = (2.0 * std::pow(5.0 / 9.0, 1.6) + 0.25) * R; // shown at 5/9 R
    const MarkerCase cases[] = {
        {Kind::magnifier, 20.0, 0.0, true, 46.0, 0.0},   // 2.3 times as far out
        {Kind::magnifier, 0.0, -15.0, true, 0.0, -34.5}, // also below the centre
        {Kind::glass, 0.0, 0.0, true, 0.0, 0.0},         // the centre shows the body's own place
        {Kind::glass, -glass_5, 0.0, true, 5.0 / 9.0 * R, 0.0},  // left of the centre: right
        {Kind::glass, 0.0, glass_3, true, 0.0, -3.0 / 9.0 * R},  // above: below
        {Kind::mirror, mirror_5, 0.0, true, 5.0 / 9.0 * R, 0.0}, // same side, squeezed inward
        {Kind::mirror, 0.0, 0.0, false, 0.0, 0.0}, // the centre's surroundings start at R / 4
    };
    const uint8_t red[3] = {255, 0, 0};
    for (const MarkerCase& c : cases) {
        Image field = blank_field(0);
        mark(field, CENTRE_X + c.marker_x, CENTRE_Y + c.marker_y, 7, red);
        const Image image = lenses_over(field, {{c.kind, CENTRE_X, CENTRE_Y, 12.0, 2.0f}});
        const uint8_t* seen = image.at((int)(CENTRE_X + c.seen_x), (int)(CENTRE_Y + c.seen_y));
        if (c.shown) {
            EXPECT_GT(seen[0], 100)
                << kind_name(c.kind) << " marker at " << c.marker_x << "," << c.marker_y;
            EXPECT_LT(seen[1], seen[0] / 4) << kind_name(c.kind);
        } else {
            EXPECT_LT(seen[0], 40) << kind_name(c.kind) << " shows its own centre";
        }
        const bool moved = c.marker_x != c.seen_x || c.marker_y != c.seen_y;
        if (moved && std::hypot(c.marker_x, c.marker_y) < 0.9 * R) {
            const uint8_t* own =
                image.at((int)(CENTRE_X + c.marker_x), (int)(CENTRE_Y + c.marker_y));
            EXPECT_LT(own[0], 40) << kind_name(c.kind) << ": the disc covers the marker's place";
        }
    }
}

TEST_F(RenderLens, MirrorBallIsTintedBlueAndLitFromAbove) {
    const Lens mirror = {Kind::mirror, CENTRE_X, CENTRE_Y, 10.0, 2.0f, 1.0f, 70.0f};
    const double R = mirror.radius();
    const Image grey = lenses_over(blank_field(128), {mirror});
    double sums[3] = {}, top = 0.0, bottom = 0.0;
    int top_count = 0, bottom_count = 0, out_of_order = 0;
    for (int y = 0; y < VIEW_HEIGHT; ++y)
        for (int x = 0; x < VIEW_WIDTH; ++x) {
            const double dx = x + 0.5 - CENTRE_X, dy = y + 0.5 - CENTRE_Y;
            if (std::hypot(dx, dy) > R - 3.0) continue;
            if (std::hypot(dx + 0.4 * R, dy - 0.42 * R) < 0.13 * R + 3.0) continue; // highlight
            const uint8_t* p = grey.at(x, y);
            for (int k = 0; k < 3; ++k)
                sums[k] += p[k];
            out_of_order += !(p[2] >= p[1] && p[1] >= p[0]);
            if (dy > 0.5 * R) top += level_sum(p), ++top_count;
            if (dy < -0.5 * R) bottom += level_sum(p), ++bottom_count;
        }
    EXPECT_EQ(out_of_order, 0) << "every pixel of the disc has b >= g >= r";
    EXPECT_GT(sums[2], 1.04 * sums[1]);
    EXPECT_GT(sums[1], 1.01 * sums[0]);
    ASSERT_GT(top_count, 0);
    ASSERT_GT(bottom_count, 0);
    EXPECT_GT(top / top_count, 2.5 * (bottom / bottom_count)) << "lit from above";

    // The mirror ball has no hue of its own.
    settings.hue = 0.0f;
    const Image red_hue = lenses_over(blank_field(128), {mirror});
    settings.hue = 120.0f;
    settings.multicolor = 1;
    const Image green_hue = lenses_over(blank_field(128), {mirror});
    EXPECT_EQ(red_hue.rgb, grey.rgb);
    EXPECT_EQ(green_hue.rgb, grey.rgb);
}

TEST_F(RenderLens, RimsTakeTheLensHue) {
    // Over black, the light in a band around the radius is the rim's; its channels are in the
    // proportions of the rim colour. Faded to stay clear of saturation.
    struct RimCase {
        Kind kind;
        float hue; // the global hue, degrees
        int multicolor;
        float hue_offset;
        Rgb colour;
    };
    const RimCase cases[] = {
        {Kind::magnifier, 0.0f, 0, 120.0f, {1.0f, 0.1f, 0.1f}}, // the global hue, 0
        {Kind::magnifier, 0.0f, 1, 120.0f, {0.1f, 1.0f, 0.1f}}, // the body's own hue
        {Kind::glass, 0.0f, 0, 120.0f, {1.0f, 0.58f, 0.58f}},   // paler: 0.6, then 70/30 with white
        {Kind::glass, 0.0f, 1, 240.0f, {0.58f, 0.58f, 1.0f}},
        // The body's own hue is the global hue plus its offset: 120 + 120 is blue, where either
        // alone is green; 300 + 120 wraps round to yellow.
        {Kind::magnifier, 120.0f, 1, 120.0f, {0.1f, 0.1f, 1.0f}},
        {Kind::magnifier, 120.0f, 0, 120.0f, {0.1f, 1.0f, 0.1f}},
        {Kind::glass, 300.0f, 1, 120.0f, {1.0f, 1.0f, 0.58f}},
    };
    for (const RimCase& c : cases) {
        settings.hue = c.hue;
        settings.multicolor = c.multicolor;
        const Lens lens = {c.kind, CENTRE_X, CENTRE_Y, 12.0, 2.0f, 0.3f, c.hue_offset};
        const Image image = lenses_over(blank_field(0), {lens});
        double sums[3] = {};
        for (int y = 0; y < VIEW_HEIGHT; ++y)
            for (int x = 0; x < VIEW_WIDTH; ++x) {
                const double d = std::hypot(x + 0.5 - CENTRE_X, y + 0.5 - CENTRE_Y);
                if (std::fabs(d - lens.radius()) > 3.0) continue;
                for (int k = 0; k < 3; ++k)
                    sums[k] += image.at(x, y)[k];
            }
        const double total = sums[0] + sums[1] + sums[2];
        const double expected[3] = {c.colour.r, c.colour.g, c.colour.b};
        const double expected_total = expected[0] + expected[1] + expected[2];
        ASSERT_GT(total, 0.0) << kind_name(c.kind);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(sums[k] / total, expected[k] / expected_total, 0.012)
                << kind_name(c.kind) << " hue " << c.hue << " multicolor " << c.multicolor
                << " channel " << k;
    }
}

TEST_F(RenderLens, AddedLightFollowsBrightnessAndAlpha) {
    // Over black the discs are black, so all light comes from rims, sheen and highlights, which
    // carry brightness c and alpha u: c u in proportion. The same lens on the screen is put at
    // other distances from the origin by moving the camera with it; t = distance / 140.
    struct LightCase {
        double distance; // from the origin, world units
        float fade;
        double cu; // c x u
    };
    const LightCase cases[] = {
        {14.0, 0.3f, 0.925 * 0.3},         // t 0.1
        {70.0, 0.3f, 0.625 * 0.3},         // t 0.5
        {126.0, 1.0f, 0.325 * 0.1 / 0.15}, // t 0.9: fading out
        {168.0, 1.0f, 0.0},                // t beyond 1: faded out
        {14.0, 0.0f, 0.0},                 // not faded in yet
    };
    for (Kind kind : {Kind::magnifier, Kind::glass, Kind::mirror}) {
        double reference = 0.0; // light per unit of c u, from the first case
        for (const LightCase& c : cases) {
            const Lens lens = {kind, CENTRE_X, CENTRE_Y, 12.0, 2.0f, c.fade};
            const CameraPose pose = {0.0, 0.0, 0.0, c.distance - 12.0};
            const Image image = lenses_over(blank_field(0), {lens}, pose);
            double light = 0.0;
            for (uint8_t level : image.rgb)
                light += level;
            if (c.cu == 0.0) {
                EXPECT_EQ(light, 0.0) << kind_name(kind) << " at " << c.distance;
                continue;
            }
            if (reference == 0.0) reference = light / c.cu;
            EXPECT_NEAR(light / (c.cu * reference), 1.0, 0.04)
                << kind_name(kind) << " at " << c.distance << " fade " << c.fade;
        }
    }
}

TEST_F(RenderLens, SkippedLensesDrawNothing) {
    // Over black with a far render distance every drawn lens shows a bright rim. Some cases move
    // the near plane to 0.1 so that the 0.4 limit is not hidden behind it.
    settings.render_dist = 1000.0f;
    struct SkipCase {
        const char* name;
        double near_plane; // world units
        CameraPose camera;
        Lens lens;
        bool drawn;
    };
    const CameraPose back_5 = {0.0, 0.0, 0.0, -5.0}; // camera 5 units behind the origin
    const CameraPose ahead_3 = {0.0, 0.0, 0.0, 3.0}; // camera 3 units ahead of it
    const double r12 = Lens{Kind::magnifier, 0.0, 0.0, 12.0, 2.0f}.radius(); // 90 pixels
    const SkipCase cases[] = {
        {"behind the camera", 0.5, PLAIN_POSE, {Kind::magnifier, 550, 380, -10.0, 2.0f}, false},
        {"0.35 ahead", 0.1, PLAIN_POSE, {Kind::glass, 550, 380, 0.35, 0.1f}, false},
        {"0.45 ahead", 0.1, PLAIN_POSE, {Kind::glass, 550, 380, 0.45, 0.1f}, true},
        {"0.45 ahead, before the near plane",
         0.5,
         PLAIN_POSE,
         {Kind::mirror, 550, 380, 0.45, 0.1f},
         false},
        {"beyond the far plane", 0.5, PLAIN_POSE, {Kind::magnifier, 550, 380, 230.0, 54.0f}, false},
        {"magnifier of radius 4.9",
         0.5,
         PLAIN_POSE,
         {Kind::magnifier, 550, 380, 110.1, 1.0f},
         false},
        {"magnifier of radius 5.4",
         0.5,
         PLAIN_POSE,
         {Kind::magnifier, 550, 380, 100.0, 1.0f},
         true},
        {"glass ball of radius 5.4", 0.5, PLAIN_POSE, {Kind::glass, 550, 380, 110.1, 1.0f}, true},
        {"mirror ball of radius 5.4", 0.5, PLAIN_POSE, {Kind::mirror, 550, 380, 110.1, 1.0f}, true},
        {"0.3 ahead of the origin, 5.3 of the camera",
         0.5,
         back_5,
         {Kind::glass, 550, 380, 5.3, 1.0f},
         true},
        {"3.3 ahead of the origin, 0.3 of the camera",
         0.1,
         ahead_3,
         {Kind::magnifier, 550, 380, 0.3, 0.1f},
         false},
        // Left of the frame, radius 90: the disc and its rim reaching 1 pixel in, and all of
        // the lens 4 pixels out.
        {"reaching 1 pixel in",
         0.5,
         PLAIN_POSE,
         {Kind::magnifier, 1.0 - r12, 380, 12.0, 2.0f},
         true},
        {"wholly left of the frame",
         0.5,
         PLAIN_POSE,
         {Kind::magnifier, -4.0 - r12, 380, 12.0, 2.0f},
         false},
    };
    for (const SkipCase& c : cases) {
        set_body_view();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, (double)VIEW_WIDTH / VIEW_HEIGHT, c.near_plane, 220.0);
        load_camera(c.camera);
        run_lens_passes({c.lens});
        const Image image = read_back_buffer();
        if (c.drawn)
            EXPECT_GT(image.lit_pixels(), 0) << c.name;
        else
            EXPECT_EQ(image.lit_pixels(), 0) << c.name;
    }
}

TEST_F(RenderLens, TheFrameIsCopiedOnlyWhereDrawnLensesSampleIt) {
    // Before each pass the capture texture is filled with white, which the cell field never
    // shows. Lenses that are all skipped leave it white; drawn lenses give exactly the picture
    // they give from a copy of the whole frame, so the part copied holds everything they sample:
    // the glass ball's 1.55 R and the mirror ball's 2.25 R across or around the centre, also
    // from the part of a disc inside the frame when the rest lies beyond it, and lenses far
    // apart each from a copy of their own. Both ways of copying: by glCopyTexSubImage2D, and by
    // a blit where the driver has one.
    // By blit the copies are counted: separate rectangles where joining them would copy 131072
    // pixels more (the magnifier's box is its disc's over 2.3, the glass ball's 1.55 R and the
    // mirror ball's 2.25 R about the centre, each 4 pixels wider on every side).
    struct CopyCase {
        const char* name;
        std::vector<Lens> lenses;
        int copies; // 0: nothing drawn
    };
    const Lens behind = {Kind::magnifier, 550, 380, -12.0, 2.0f};
    const Lens tiny = {Kind::glass, 300, 300, 150.0, 1.0f};      // radius 3.9 pixels
    const Lens too_far = {Kind::mirror, 700, 380, 230.0, 54.0f}; // beyond the far plane
    // Radius 99, 103 pixels left of the frame: its ring of 2.25 R would reach into it.
    const Lens outside = {Kind::mirror, -202, 380, 12.0, 2.0f};
    const CopyCase cases[] = {
        {"all skipped", {behind, tiny, too_far, outside}, 0},
        {"one magnifier", {{Kind::magnifier, 420, 300, 12.0, 2.0f}}, 1},
        {"a glass ball near a corner", {{Kind::glass, 90, 660, 12.0, 2.0f}}, 1},
        {"a mirror ball", {{Kind::mirror, 700, 350, 16.0, 2.0f}}, 1},
        {"one drawn among skipped", {behind, {Kind::glass, 820, 200, 14.0, 2.0f}, tiny}, 1},
        {"two apart",
         {{Kind::magnifier, 150, 150, 20.0, 2.0f}, {Kind::mirror, 950, 600, 18.0, 2.0f}},
         2}, // joined they would add 520000 pixels
        {"three small ones, two along the bottom",
         {{Kind::magnifier, 100, 100, 40.0, 2.0f},
          {Kind::glass, 1000, 90, 40.0, 2.0f},
          {Kind::mirror, 560, 660, 40.0, 2.0f}},
         2}, // the bottom two joined add 85000 pixels, the third then 549000
        {"a glass ball half beyond the left edge", {{Kind::glass, 30, 400, 12.0, 2.0f}}, 1},
        {"a mirror ball centred above the top edge", {{Kind::mirror, 600, 800, 12.0, 2.0f}}, 1},
        {"a mirror ball centred beyond a corner", {{Kind::mirror, 1150, -40, 10.0, 2.0f}}, 1},
        {"a magnifier in a corner, partly out", {{Kind::magnifier, 1080, 20, 12.0, 2.0f}}, 1},
    };
    const Image field = cell_field();
    constexpr uint8_t WHITE = 255;
    for (const bool by_blit : {false, true})
        for (const CopyCase& c : cases) {
            const char* way = by_blit ? " (blit)" : " (copy)";
            reset_gl_resources();
            if (by_blit) init_gl_resources_using(counting_blit_lookup);
            set_body_view();
            draw_field(field);
            blacken_capture_texture(WHITE);         // beyond the frame, as below
            capture_frame(VIEW_WIDTH, VIEW_HEIGHT); // what a copy of the whole frame holds
            run_lens_passes(c.lenses);
            const Image from_whole_frame = read_back_buffer();

            set_body_view();
            draw_field(field);
            blacken_capture_texture(WHITE);
            blits_counted = 0;
            run_lens_passes(c.lenses);
            const Image seen = read_back_buffer();
            if (by_blit) {
                EXPECT_EQ(blits_counted, c.copies) << c.name;
            }
            EXPECT_EQ(seen.rgb == from_whole_frame.rgb, true) << c.name << way;
            EXPECT_EQ(render_state.capture_blit, by_blit ? BLIT_WORKS : BLIT_UNTRIED)
                << c.name << way;
            if (c.copies > 0) continue;
            std::vector<uint8_t> texels((size_t)render_state.capture_width *
                                        render_state.capture_height * 3);
            glBindTexture(GL_TEXTURE_2D, render_state.capture_texture);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
            EXPECT_EQ(std::count(texels.begin(), texels.end(), WHITE), (long)texels.size())
                << c.name << way << ": nothing copied";
        }
}

TEST_F(RenderLens, DiscsSamplingBeyondTheFrameShowItsEdgeTexels) {
    // A lens reaching into the frame across an edge or a corner, its centre 0.6 R beyond it: the
    // magnifier enlarges the circle of R / 2.3 about its centre, the glass ball shows what lies
    // 0.6 R and more across its centre, so every sample falls beyond the frame, where the copy
    // texture clamps to the frame's edge texels. The texture holds an earlier frame of another
    // picture, copied whole; the lens must show the current frame's edge as it does from a copy
    // of the whole current frame. In a frame of power-of-two sides the texture ends at all four
    // edges of the frame, in the window's frame at the left and the bottom one.
    constexpr uint8_t EARLIER = 90;                         // grey of the earlier frame
    const FrameSize frames[] = {{1024, 512}, WINDOW_FRAME}; // window pixels
    const Image field = cell_field();
    auto frame_view = [](const FrameSize& frame) {
        set_body_view();
        glViewport(0, 0, frame.width, frame.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, (double)frame.width / frame.height, 0.5, 220.0);
        glMatrixMode(GL_MODELVIEW);
    };
    auto frame_pixels = [](const Image& image, const FrameSize& frame) {
        std::vector<uint8_t> inside;
        for (int y = 0; y < frame.height; ++y)
            inside.insert(inside.end(), image.at(0, y), image.at(frame.width, y));
        return inside;
    };
    for (const FrameSize& frame : frames)
        for (Kind kind : {Kind::magnifier, Kind::glass})
            for (int side_x = -1; side_x <= 1; ++side_x)
                for (int side_y = -1; side_y <= 1; ++side_y) {
                    if (side_x == 0 && side_y == 0) continue;
                    Lens lens = {kind, 0.0, 0.0, 12.0, 2.0f};
                    const double beyond = 0.6 * lens.radius(frame);
                    auto place = [&](int side, int size) {
                        return side < 0 ? -beyond : side > 0 ? size + beyond : size / 2.0;
                    };
                    lens.sx = place(side_x, frame.width);
                    lens.sy = place(side_y, frame.height);

                    set_body_view();
                    draw_field(field);
                    blacken_capture_texture(255, frame);
                    capture_frame(frame.width, frame.height);
                    frame_view(frame);
                    run_lens_passes({lens}, frame);
                    const std::vector<uint8_t> from_whole_frame =
                        frame_pixels(read_back_buffer(), frame);

                    set_body_view();
                    draw_field(blank_field(EARLIER));
                    blacken_capture_texture(255, frame);
                    capture_frame(frame.width, frame.height);
                    draw_field(field);
                    frame_view(frame);
                    run_lens_passes({lens}, frame);
                    const Image seen = read_back_buffer();
                    EXPECT_TRUE(frame_pixels(seen, frame) == from_whole_frame)
                        << kind_name(kind) << " beyond side " << side_x << "," << side_y << " of "
                        << frame.width << " x " << frame.height;
                    int earlier = 0; // pixels showing the earlier frame's grey
                    for (int y = 0; y < frame.height; ++y)
                        for (int x = 0; x < frame.width; ++x) {
                            const uint8_t* p = seen.at(x, y);
                            earlier += p[0] == EARLIER && p[1] == EARLIER && p[2] == EARLIER;
                        }
                    EXPECT_EQ(earlier, 0) << kind_name(kind) << " beyond side " << side_x << ","
                                          << side_y << " of " << frame.width;
                }
}

TEST_F(RenderLens, VeryNearLensesAreLimitedInRadius) {
    // 0.6 ahead, far to the left: unlimited, the rims would cross the middle row at 899
    // (magnifier) and 1075 (balls); limited to 1.6 H and 1.7 H they cross at 316 and 392.
    struct LimitCase {
        Kind kind;
        double rim_x; // window pixels
    };
    const LimitCase cases[] = {
        {Kind::magnifier, -900.0 + 1.6 * VIEW_HEIGHT},
        {Kind::glass, -900.0 + 1.7 * VIEW_HEIGHT},
        {Kind::mirror, -900.0 + 1.7 * VIEW_HEIGHT},
    };
    blacken_capture_texture();
    for (const LimitCase& c : cases) {
        const Image image = lenses_over(blank_field(0), {{c.kind, -900.0, CENTRE_Y, 0.6, 2.0f}});
        int brightest = -1, best = 0;
        for (int x = 0; x < VIEW_WIDTH; ++x) {
            const int level = level_sum(image.at(x, (int)CENTRE_Y));
            if (level > best) best = level, brightest = x;
        }
        EXPECT_GT(best, 100) << kind_name(c.kind);
        EXPECT_NEAR(brightest + 0.5, c.rim_x, 2.0) << kind_name(c.kind);
    }
}

TEST_F(RenderLens, PassesLeaveTheSharedState) {
    struct StateCase {
        const char* name;
        std::vector<Lens> lenses;
        bool captured;
        float line_width; // the last one set; 3 when no lens was drawn
    };
    const Lens magnifier = {Kind::magnifier, 400, 380, 12.0, 2.0f};
    const Lens glass = {Kind::glass, 600, 380, 12.0, 2.0f};
    const Lens mirror = {Kind::mirror, 800, 380, 12.0, 2.0f};
    const Lens behind = {Kind::magnifier, 550, 380, -12.0, 2.0f};
    const StateCase cases[] = {
        {"magnifier", {magnifier}, true, 2.5f},
        {"glass ball", {glass}, true, 2.0f},
        {"mirror ball", {mirror}, true, 1.8f},
        {"magnifier and glass ball", {glass, magnifier}, true, 2.0f},
        {"all kinds", {mirror, glass, magnifier}, true, 1.8f},
        {"no lens", {}, false, 3.0f},
        {"a lens behind the camera", {behind}, false, 3.0f}, // skipped before any copy
    };
    const CameraPose pose = {20.0, 1.0, -2.0, 3.0};
    for (const StateCase& c : cases) {
        reset_gl_resources();
        set_body_view();
        load_camera(pose);
        glLineWidth(3.0f);
        GLdouble model_before[16], projection_before[16], model_after[16], projection_after[16];
        GLint model_depth = 0, projection_depth = 0, depth = 0;
        glGetDoublev(GL_MODELVIEW_MATRIX, model_before);
        glGetDoublev(GL_PROJECTION_MATRIX, projection_before);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &model_depth);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projection_depth);

        run_lens_passes(c.lenses);

        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << c.name;
        glGetDoublev(GL_MODELVIEW_MATRIX, model_after);
        glGetDoublev(GL_PROJECTION_MATRIX, projection_after);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(model_after[i], model_before[i]) << c.name << " modelview " << i;
            EXPECT_EQ(projection_after[i], projection_before[i]) << c.name << " projection " << i;
        }
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, model_depth) << c.name;
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, projection_depth) << c.name;
        GLint mode = 0, source = 0, destination = 0, bound = -1;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        GLfloat width = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_EQ(mode, GL_MODELVIEW) << c.name;
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << c.name;
        EXPECT_EQ(source, GL_SRC_ALPHA) << c.name;
        EXPECT_EQ(destination, GL_ONE) << c.name;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << c.name;
        EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH)) << c.name;
        EXPECT_FLOAT_EQ(width, c.line_width) << c.name;
        EXPECT_EQ(render_state.capture_width, c.captured ? 2048 : 0) << c.name;
        EXPECT_EQ(render_state.capture_height, c.captured ? 1024 : 0) << c.name;
        if (c.captured) {
            EXPECT_NE(render_state.capture_texture, 0u) << c.name;
            EXPECT_EQ(bound, (GLint)render_state.capture_texture) << c.name;
        }
    }
}
