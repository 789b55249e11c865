// The lens bodies over the captured frame.
//
// A lens is placed from the camera matrices as they stand when its kind's pass begins: skipped
// when its eye depth is above -0.4 (behind or too near the camera), when it does not project or
// lies outside the depth range, or when its screen radius k x size x (H / 2) / (tan 30 x -depth)
// is below 5 pixels; the radius is limited to 1.6 H (magnifier) or 1.7 H (balls). A lens wholly
// outside the frame would show nothing and is left out as well. The discs are opaque and never
// fade; rims, sheen and highlights are added with the body's brightness c = 0.75 (1 - t) + 0.25
// and alpha u (the fade, fading out over the outer 15 % of the render distance), t being the
// distance from the origin over the render distance.
//
// Magnifier: fan of 40 segments, rim loop of 72. Glass and mirror ball: 9 ring strips of 40
// segments each (82 vertices), highlight fan (12 or 16 segments), rim loop of 80; the mirror
// ball also a sheen fan of 40 segments.
#include "render/lens.h"

#include "render/gl_api.h"
#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/frame_state.h"
#include "bodies/pool.h"
#include "render/draw.h"
#include "render/far_fade.h"
#include "render/gl_resources.h"
#include "settings/settings.h"

using prismfall::body_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;

namespace {

constexpr double HALF_FIELD_OF_VIEW = FIELD_OF_VIEW / 2.0 * DEGREE; // radians
constexpr double NEAREST_EYE_DEPTH = -0.4; // eye depth above which a lens is skipped, units
constexpr double MIN_RADIUS = 5.0;         // smallest screen radius drawn, pixels
// How far beyond the radius a lens can light a pixel: half the widest rim line (2.5 px) and the
// smoothing of its edges, with room to spare, pixels. A lens wholly farther outside the frame
// than this shows nothing, and is neither drawn nor copied for.
constexpr double RIM_REACH = 3.0;

constexpr int DISC_SEGMENTS = 40; // segments of every lens disc, ring strip and sheen fan
constexpr int BALL_RINGS = 9;     // ring strips of a ball's disc, centre outward

constexpr double MAGNIFICATION = 2.3;            // enlargement of the magnifier's disc
constexpr float MAGNIFIER_RIM_SATURATION = 0.9f; // saturation of the magnifier's rim hue
constexpr float MAGNIFIER_RIM_WIDTH = 2.5f;      // pixels
constexpr int MAGNIFIER_RIM_VERTICES = 72;       // vertices of the magnifier's rim loop

constexpr double GLASS_REACH = -1.55;         // texture radius at the glass ball's edge, radii
                                              // (negative: across the centre)
constexpr double GLASS_BEND = 1.7;            // exponent of the glass ball's radial mapping
constexpr float GLASS_RIM_SATURATION = 0.6f;  // saturation of the glass ball's rim hue
constexpr float GLASS_RIM_HUE_SHARE = 0.7f;   // the rim hue's share; the rest is white
constexpr float GLASS_RIM_WIDTH = 2.0f;       // pixels
constexpr float GLASS_HIGHLIGHT_ALPHA = 0.9f; // share of u in the highlight's alpha

constexpr double MIRROR_SPREAD = 2.0; // texture radius gained from centre to edge, radii
constexpr double MIRROR_BEND = 1.6;   // exponent of the mirror ball's radial mapping
constexpr double MIRROR_INNER = 0.25; // texture radius at the mirror ball's centre, radii
constexpr float SHADE_FLOOR = 0.18f;  // darkest shade, toward the bottom edge
constexpr float SHADE_BASE = 0.55f;   // shade along the horizontal diameter
constexpr float SHADE_SWING = 0.4f;   // shade gained toward the top edge at radius R
constexpr Rgb MIRROR_TINT = {0.95f, 0.98f, 1.08f}; // per-channel factors of the shaded disc
constexpr Rgb SHEEN_CENTRE = {0.07f, 0.08f, 0.1f}; // sheen colour at the centre, times c
constexpr Rgb SHEEN_EDGE = {0.85f, 0.9f, 1.0f};    // sheen colour at the edge, times L c
constexpr float SHEEN_SWING = 0.15f; // sheen level L gained from the bottom to the top edge
constexpr float SHEEN_FLOOR = 0.04f; // sheen level L at the bottom edge
constexpr Rgb MIRROR_RIM = {0.42f, 0.45f, 0.52f}; // rim colour, times c
constexpr float MIRROR_RIM_WIDTH = 1.8f;          // pixels

constexpr int BALL_RIM_VERTICES = 80; // vertices of a ball's rim loop

// A small bright disc on a ball, up and to the left of its centre; sizes in radii.
struct Highlight {
    double left, up, radius;
    int segments;
};
constexpr Highlight GLASS_HIGHLIGHT = {0.42, 0.42, 0.14, 12};
constexpr Highlight MIRROR_HIGHLIGHT = {0.4, 0.42, 0.13, 16};

// One lens as it lands on the screen.
struct LensSpot {
    double x, y;      // centre, window pixels
    double radius;    // R, pixels
    float brightness; // c
    float alpha;      // u
    float hue;        // degrees
};

void draw_magnifier(const LensSpot& lens);
void draw_glass_ball(const LensSpot& lens);
void draw_mirror_ball(const LensSpot& lens);

// A rectangle of window pixels, x0 .. x1 by y0 .. y1; empty when x1 <= x0 or y1 <= y0.
struct PixelRect {
    double x0, y0, x1, y1;
};

PixelRect magnifier_samples(const LensSpot& lens, const PixelRect& cells);
PixelRect glass_ball_samples(const LensSpot& lens, const PixelRect& cells);
PixelRect mirror_ball_samples(const LensSpot& lens, const PixelRect& cells);

// What sets one kind of lens apart in the common pass.
struct LensKind {
    float size_factor;   // k: screen radius over size x (H / 2) / (tan 30 x -depth)
    double radius_limit; // largest screen radius, frame heights
    // The frame pixels the disc's triangles with corners in cells sample.
    PixelRect (*samples)(const LensSpot& lens, const PixelRect& cells);
    void (*draw)(const LensSpot& lens);
};

constexpr int LENS_KIND_COUNT = 3;
// In drawing order.
constexpr LensKind LENS_KINDS[LENS_KIND_COUNT] = {
    {0.82f, 1.6, magnifier_samples, draw_magnifier},    // magnifier
    {0.9f, 1.7, glass_ball_samples, draw_glass_ball},   // glass ball
    {0.9f, 1.7, mirror_ball_samples, draw_mirror_ball}, // mirror ball
};

// Pixels beyond a disc's texture points that drawing it may still read: the neighbour texel of
// linear filtering, and the point a partly covered edge pixel of a multisampled frame takes
// from beyond its triangle (at most 0.71 px away, on maps of up to 3.2 px per px).
constexpr double SAMPLE_MARGIN = 4.0;
// The widest cell of a ball's ring strips, radii: a ring is R / 9 wide and a segment's chord at
// most 2 R sin (pi / 40); every triangle that reaches a pixel has its corners this near it.
constexpr double CELL_REACH = 0.2;

// The copy of the frame is split into several rectangles where that saves work: two are merged
// when their joint bounds add fewer pixels than one more copy costs. Measured on the software
// renderer at 7200 bodies: a further copy costs about 1.5 CPU ms, and this slack (a sixth of an
// 1100 x 760 frame) did best of 16384, 65536, 131072, 262144 and no split at all.
constexpr double COPY_SLACK = 131072.0;
constexpr int MAX_COPIES = 8;           // copies of one frame at most
constexpr int MAX_SEPARATE_LENSES = 32; // with more drawn lenses, one copy holds them all

// The lenses of one frame that are drawn, kind by kind in drawing order: those of kind i are
// spots[first[i]] .. spots[first[i + 1] - 1].
struct PlacedLenses {
    LensSpot spots[MAX_BODIES];
    int first[LENS_KIND_COUNT + 1];
};
PlacedLenses placed;

// The camera as the frame left it, read before a pass changes anything.
struct CameraState {
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];
};

// The angle of vertex j of a circle of n segments, counter-clockwise from +x.
double circle_angle(int j, int n) {
    return j * TWO_PI / n;
}

// One vertex sampling the captured frame at the window point (tx, ty).
void lens_vertex(double tx, double ty, double x, double y) {
    glTexCoord2d(tx / render_state.capture_width, ty / render_state.capture_height);
    glVertex2d(x, y);
}

// Brightness c, alpha u and hue of a lens body, as for a wire-frame body without flicker.
void lens_light(const Body& body, LensSpot& lens) {
    const double x = body.x, y = body.y, z = body.z;
    const float t = (float)std::min(1.0, std::sqrt(x * x + y * y + z * z) / settings.render_dist);
    const DistanceLight light = far_fade(t, body.fade);
    lens.brightness = light.brightness;
    lens.alpha = light.alpha;
    lens.hue = settings.multicolor ? settings.hue + body.hue_offset : settings.hue;
}

// True when some of the lens, rim included, lies inside the width x height frame.
bool reaches_frame(const LensSpot& lens, int width, int height) {
    const double reach = lens.radius + RIM_REACH;
    return lens.x + reach > 0.0 && lens.x - reach < width && lens.y + reach > 0.0 &&
           lens.y - reach < height;
}

// Where the body's lens lands on the width x height frame; false when it is not drawn.
bool place_lens(const Body& body, const LensKind& kind, const CameraState& camera, int width,
                int height, LensSpot& lens) {
    const double px = body.x, py = body.y, pz = -(double)body.z;
    const GLdouble* m = camera.modelview;
    const double eye_depth = m[2] * px + m[6] * py + m[10] * pz + m[14];
    if (eye_depth > NEAREST_EYE_DEPTH) return false;
    double depth = 0.0;
    if (!gluProject(px, py, pz, camera.modelview, camera.projection, camera.viewport, &lens.x,
                    &lens.y, &depth))
        return false;
    if (depth < 0.0 || depth > 1.0) return false;
    const float scale = kind.size_factor * body.size;
    // A slice of a larger picture sizes its lenses by the whole picture's field.
    const double field = frame_state.field_height > 0.0 ? frame_state.field_height : (double)height;
    const double radius = scale * (0.5 * field) / (-std::tan(HALF_FIELD_OF_VIEW) * eye_depth);
    if (radius < MIN_RADIUS) return false;
    lens.radius = std::min(radius, kind.radius_limit * field);
    if (!reaches_frame(lens, width, height)) return false;
    lens_light(body, lens);
    return true;
}

// Places the bodies of the kind's list, appending those drawn to placed.
void place_kind(const LensKind& kind, const LensList& list, const CameraState& camera, int width,
                int height, int& total) {
    const int listed = std::min(list.count, MAX_BODIES); // the list holds no more
    for (int i = 0; i < listed && total < MAX_BODIES; ++i)
        if (place_lens(body_state.pool[list.bodies[i]], kind, camera, width, height,
                       placed.spots[total]))
            ++total;
}

double area(const PixelRect& r) {
    return std::max(0.0, r.x1 - r.x0) * std::max(0.0, r.y1 - r.y0);
}

PixelRect joined(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelRect clipped(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The bounds of the centre and of the corners of cells taken to centre + scale (corner - centre).
PixelRect scaled_about_centre(const LensSpot& lens, const PixelRect& cells, double scale) {
    const double ax = lens.x + scale * (cells.x0 - lens.x),
                 bx = lens.x + scale * (cells.x1 - lens.x);
    const double ay = lens.y + scale * (cells.y0 - lens.y),
                 by = lens.y + scale * (cells.y1 - lens.y);
    return {std::min({lens.x, ax, bx}), std::min({lens.y, ay, by}), std::max({lens.x, ax, bx}),
            std::max({lens.y, ay, by})};
}

// The magnifier's texture point is centre + (point - centre) / 2.3 all over its fan.
PixelRect magnifier_samples(const LensSpot& lens, const PixelRect& cells) {
    return scaled_about_centre(lens, cells, 1.0 / MAGNIFICATION);
}

// The glass ball's corner at radius fraction f samples centre - 1.55 f^0.7 (corner - centre),
// so within the bounds of the centre and the cells turned and scaled by 1.55 about it.
PixelRect glass_ball_samples(const LensSpot& lens, const PixelRect& cells) {
    return scaled_about_centre(lens, cells, GLASS_REACH);
}

// The mirror ball's corner at radius fraction f > 0 samples centre + h(f) (corner - centre),
// h(f) = 2 f^0.6 + 0.25 / f, which is convex: over the cells it is largest at their nearest
// fraction or at the edge. All its samples lie within 2.25 R of the centre, which also bounds
// cells that hold the centre (whose corners there sample all round it).
PixelRect mirror_ball_samples(const LensSpot& lens, const PixelRect& cells) {
    const double r = MIRROR_SPREAD + MIRROR_INNER;
    const PixelRect ring = {lens.x - r * lens.radius, lens.y - r * lens.radius,
                            lens.x + r * lens.radius, lens.y + r * lens.radius};
    const double dx = std::max({cells.x0 - lens.x, 0.0, lens.x - cells.x1});
    const double dy = std::max({cells.y0 - lens.y, 0.0, lens.y - cells.y1});
    const double nearest = std::sqrt(dx * dx + dy * dy) / lens.radius;
    if (nearest <= 0.0) return ring;
    const double h = MIRROR_SPREAD * std::pow(nearest, MIRROR_BEND - 1.0) + MIRROR_INNER / nearest;
    return clipped(ring, scaled_about_centre(lens, cells, std::max(h, r)));
}

// The span lo .. hi of a frame side of size pixels, brought within the side but never to less
// than its nearest edge texel: the copy texture clamps to the edge, so a sample beyond the side
// reads the texel on it.
void clamp_span(double& lo, double& hi, double size) {
    lo = std::clamp(lo, 0.0, size - 1.0);
    hi = std::clamp(hi, 1.0, size);
}

// The frame pixels one placed lens of the kind reads from the copy, clamped to the edge texels
// where it samples beyond the frame.
PixelRect lens_samples(const LensSpot& lens, int kind, const PixelRect& frame) {
    const double grow = CELL_REACH * lens.radius;
    const PixelRect disc = {lens.x - lens.radius, lens.y - lens.radius, lens.x + lens.radius,
                            lens.y + lens.radius};
    const PixelRect near_frame = {frame.x0 - grow, frame.y0 - grow, frame.x1 + grow,
                                  frame.y1 + grow};
    const PixelRect cells = clipped(disc, near_frame);
    PixelRect sampled = LENS_KINDS[kind].samples(lens, cells);
    sampled = {sampled.x0 - SAMPLE_MARGIN, sampled.y0 - SAMPLE_MARGIN, sampled.x1 + SAMPLE_MARGIN,
               sampled.y1 + SAMPLE_MARGIN};
    clamp_span(sampled.x0, sampled.x1, frame.x1);
    clamp_span(sampled.y0, sampled.y1, frame.y1);
    return sampled;
}

// Merges the two rectangles whose joint bounds add the fewest pixels; false when even that adds
// COPY_SLACK or more and there are no more than limit.
bool merge_cheapest(PixelRect* rects, int& count, int limit) {
    int best_a = -1, best_b = -1;
    double best = 0.0;
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            const double added = area(joined(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
            if (best_a < 0 || added < best) best = added, best_a = a, best_b = b;
        }
    if (best_a < 0 || (best >= COPY_SLACK && count <= limit)) return false;
    rects[best_a] = joined(rects[best_a], rects[best_b]);
    rects[best_b] = rects[--count];
    return true;
}

// The rectangles of the width x height frame that the placed discs sample, at most MAX_COPIES;
// returns their number.
int copy_rectangles(int width, int height, PixelRect rects[MAX_COPIES]) {
    static PixelRect parts[MAX_SEPARATE_LENSES];
    const PixelRect frame = {0.0, 0.0, (double)width, (double)height};
    const bool separate = placed.first[LENS_KIND_COUNT] <= MAX_SEPARATE_LENSES;
    int count = 0;
    for (int k = 0; k < LENS_KIND_COUNT; ++k)
        for (int i = placed.first[k]; i < placed.first[k + 1]; ++i) {
            const PixelRect sampled = lens_samples(placed.spots[i], k, frame);
            if (area(sampled) <= 0.0) continue;
            if (separate || count == 0)
                parts[count++] = sampled;
            else
                parts[0] = joined(parts[0], sampled);
        }
    while (merge_cheapest(parts, count, MAX_COPIES)) {}
    std::copy_n(parts, count, rects);
    return count;
}

// Draws the placed lenses of one kind under screen-space matrices, from the captured frame.
void draw_placed_kind(int kind, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, render_state.capture_texture);
    begin_screen_pass(width, height); // window pixels
    for (int i = placed.first[kind]; i < placed.first[kind + 1]; ++i)
        LENS_KINDS[kind].draw(placed.spots[i]);
    end_screen_pass();
}

// Texturing on and blending off: the discs replace the picture behind them.
void begin_disc() {
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
}

// Back to additive, untextured drawing for the rims, sheen and highlights.
void end_disc() {
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
}

// A circle of vertices at the lens radius, in the current colour and line width.
void draw_rim_loop(const LensSpot& lens, int vertices) {
    glBegin(GL_LINE_LOOP);
    for (int j = 0; j < vertices; ++j) {
        const double a = circle_angle(j, vertices);
        glVertex2d(lens.x + lens.radius * std::cos(a), lens.y + lens.radius * std::sin(a));
    }
    glEnd();
}

// A ball's highlight: a small fan in the current colour.
void draw_highlight(const LensSpot& lens, const Highlight& spot) {
    const double cx = lens.x - spot.left * lens.radius;
    const double cy = lens.y + spot.up * lens.radius;
    const double r = spot.radius * lens.radius;
    glBegin(GL_TRIANGLE_FAN);
    glVertex2d(cx, cy);
    for (int j = 0; j <= spot.segments; ++j) {
        const double a = circle_angle(j, spot.segments);
        glVertex2d(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    glEnd();
}

// Lighting of the mirror ball's disc at radius fraction f and angle a: bright at the top edge,
// never below the floor at the bottom.
float mirror_shade(float f, double a) {
    return std::max(SHADE_FLOOR, SHADE_BASE + SHADE_SWING * f * (float)std::sin(a));
}

// The mirror ball's bluish vertex colour, which modulates the sampled frame.
void mirror_vertex_colour(float shade, float brightness) {
    const float level = shade * brightness;
    glColor3f(MIRROR_TINT.r * level, MIRROR_TINT.g * level, MIRROR_TINT.b * level);
}

// One ring of a ball's disc between the radius fractions a0 and a1, sampling the frame at the
// signed texture radii q0 and q1 (pixels; negative samples across the centre). Shaded: the
// mirror ball's vertex colours, else the current colour.
void draw_ball_ring(const LensSpot& lens, double a0, double a1, double q0, double q1, bool shaded) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int j = 0; j <= DISC_SEGMENTS; ++j) {
        const double a = circle_angle(j, DISC_SEGMENTS);
        const double cosine = std::cos(a), sine = std::sin(a);
        if (shaded) mirror_vertex_colour(mirror_shade((float)a0, a), lens.brightness);
        lens_vertex(lens.x + q0 * cosine, lens.y + q0 * sine, lens.x + a0 * lens.radius * cosine,
                    lens.y + a0 * lens.radius * sine);
        if (shaded) mirror_vertex_colour(mirror_shade((float)a1, a), lens.brightness);
        lens_vertex(lens.x + q1 * cosine, lens.y + q1 * sine, lens.x + a1 * lens.radius * cosine,
                    lens.y + a1 * lens.radius * sine);
    }
    glEnd();
}

// Texture radius of the glass ball at radius fraction f: the image turned and bent outward.
double glass_reach(double f, double radius) {
    return GLASS_REACH * std::pow(f, GLASS_BEND) * radius;
}

// Texture radius of the mirror ball at radius fraction f: a wide ring squeezed inward.
double mirror_reach(double f, double radius) {
    return (MIRROR_SPREAD * std::pow(f, MIRROR_BEND) + MIRROR_INNER) * radius;
}

// The magnifier: the circle of radius R / 2.3 about the centre, enlarged, and a hued rim.
void draw_magnifier(const LensSpot& lens) {
    begin_disc();
    glColor3f(1.0f, 1.0f, 1.0f);
    const double reach = lens.radius / MAGNIFICATION;
    glBegin(GL_TRIANGLE_FAN);
    lens_vertex(lens.x, lens.y, lens.x, lens.y);
    for (int j = 0; j <= DISC_SEGMENTS; ++j) {
        const double a = circle_angle(j, DISC_SEGMENTS);
        const double cosine = std::cos(a), sine = std::sin(a);
        lens_vertex(lens.x + reach * cosine, lens.y + reach * sine, lens.x + lens.radius * cosine,
                    lens.y + lens.radius * sine);
    }
    glEnd();
    end_disc();

    const Rgb hue = hue_to_rgb(lens.hue, MAGNIFIER_RIM_SATURATION);
    const float c = lens.brightness;
    glColor4f(hue.r * c, hue.g * c, hue.b * c, lens.alpha);
    glLineWidth(MAGNIFIER_RIM_WIDTH);
    draw_rim_loop(lens, MAGNIFIER_RIM_VERTICES);
}

// The glass ball: the picture turned through 180 degrees and bent toward the edge, a pale hued
// rim and a highlight.
void draw_glass_ball(const LensSpot& lens) {
    begin_disc();
    glColor3f(1.0f, 1.0f, 1.0f);
    for (int i = 0; i < BALL_RINGS; ++i) {
        const double a0 = (double)i / BALL_RINGS, a1 = (double)(i + 1) / BALL_RINGS;
        draw_ball_ring(lens, a0, a1, glass_reach(a0, lens.radius), glass_reach(a1, lens.radius),
                       false);
    }
    end_disc();

    const Rgb hue = hue_to_rgb(lens.hue, GLASS_RIM_SATURATION);
    const float white = 1.0f - GLASS_RIM_HUE_SHARE;
    const float c = lens.brightness;
    glColor4f((GLASS_RIM_HUE_SHARE * hue.r + white) * c, (GLASS_RIM_HUE_SHARE * hue.g + white) * c,
              (GLASS_RIM_HUE_SHARE * hue.b + white) * c, lens.alpha);
    glLineWidth(GLASS_RIM_WIDTH);
    draw_rim_loop(lens, BALL_RIM_VERTICES);

    glColor4f(c, c, c, GLASS_HIGHLIGHT_ALPHA * lens.alpha);
    draw_highlight(lens, GLASS_HIGHLIGHT);
}

// The mirror ball's sheen: dark at the centre, brighter toward the top edge.
void draw_sheen(const LensSpot& lens) {
    const float c = lens.brightness;
    glBegin(GL_TRIANGLE_FAN);
    glColor4f(SHEEN_CENTRE.r * c, SHEEN_CENTRE.g * c, SHEEN_CENTRE.b * c, lens.alpha);
    glVertex2d(lens.x, lens.y);
    for (int j = 0; j <= DISC_SEGMENTS; ++j) {
        const double a = circle_angle(j, DISC_SEGMENTS);
        const float level = ((0.5f * (float)std::sin(a) + 0.5f) * SHEEN_SWING + SHEEN_FLOOR) * c;
        glColor4f(SHEEN_EDGE.r * level, SHEEN_EDGE.g * level, SHEEN_EDGE.b * level, lens.alpha);
        glVertex2d(lens.x + lens.radius * std::cos(a), lens.y + lens.radius * std::sin(a));
    }
    glEnd();
}

// The mirror ball: a shaded, bluish reflection of the ring around it, a sheen, a highlight and a
// grey-blue rim.
void draw_mirror_ball(const LensSpot& lens) {
    begin_disc();
    for (int i = 0; i < BALL_RINGS; ++i) {
        const double a0 = (double)i / BALL_RINGS, a1 = (double)(i + 1) / BALL_RINGS;
        draw_ball_ring(lens, a0, a1, mirror_reach(a0, lens.radius), mirror_reach(a1, lens.radius),
                       true);
    }
    end_disc();

    draw_sheen(lens);
    const float c = lens.brightness;
    glColor4f(c, c, c, lens.alpha);
    draw_highlight(lens, MIRROR_HIGHLIGHT);

    glColor4f(MIRROR_RIM.r * c, MIRROR_RIM.g * c, MIRROR_RIM.b * c, lens.alpha);
    glLineWidth(MIRROR_RIM_WIDTH);
    draw_rim_loop(lens, BALL_RIM_VERTICES);
}

} // namespace

void draw_lens_passes(const LensList& magnifiers, const LensList& glass_balls,
                      const LensList& mirror_balls, int width, int height) {
    if (magnifiers.count <= 0 && glass_balls.count <= 0 && mirror_balls.count <= 0) return;
    CameraState camera;
    glGetDoublev(GL_MODELVIEW_MATRIX, camera.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, camera.projection);
    glGetIntegerv(GL_VIEWPORT, camera.viewport);

    // Every lens is placed before the copy: a frame whose lenses are all skipped copies nothing.
    const LensList* lists[LENS_KIND_COUNT] = {&magnifiers, &glass_balls, &mirror_balls};
    int total = 0;
    for (int k = 0; k < LENS_KIND_COUNT; ++k) {
        placed.first[k] = total;
        place_kind(LENS_KINDS[k], *lists[k], camera, width, height, total);
    }
    placed.first[LENS_KIND_COUNT] = total;
    if (total == 0) return;

    // The frame is copied before any lens is drawn, so no lens shows another, and only where
    // the lenses sample it; it lands where a whole copy would, so every disc samples what it
    // would from one.
    PixelRect rects[MAX_COPIES];
    const int copies = copy_rectangles(width, height, rects);
    capture_frame_rectangle(width, height, 0, 0, 0, 0); // the texture fits the frame
    for (int c = 0; c < copies; ++c) {
        const int x0 = (int)std::floor(rects[c].x0), y0 = (int)std::floor(rects[c].y0);
        const int x1 = (int)std::ceil(rects[c].x1), y1 = (int)std::ceil(rects[c].y1);
        capture_frame_rectangle(width, height, x0, y0, x1 - x0, y1 - y0);
    }
    for (int k = 0; k < LENS_KIND_COUNT; ++k)
        if (placed.first[k + 1] > placed.first[k]) draw_placed_kind(k, width, height);
}
