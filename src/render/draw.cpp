// Line drawing of bodies: the hue colour function, the projection of higher-dimensional shapes
// to 3-D, the one place where mesh lines are submitted and counted, and one body's draw.
//
// A mesh of m edges is one batch of 2m vertices; a body is one batch, or nine with the legacy
// glow passes drawn before its main pass. A body of a kind 1 shape draws from its static buffers;
// kind 2 streams 12 bytes per projected vertex; kind 0, or every shape without buffer objects,
// goes through immediate mode from scratch_vertices. A prism body adds one batch of 9 ray
// segments (2 white, 7 coloured), not counted and without glow.
#include "render/draw.h"

#include "base/frame_state.h"
#include "render/far_fade.h"
#include "render/gl_api.h"
#include "render/gl_resources.h"
#include "render/glow.h"
#include "settings/settings.h"
#include "shapes/random.h"

#include <algorithm>
#include <cmath>

using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

constexpr float HUE_SECTOR = 60.0f;               // degrees per sector of the colour circle
constexpr float DEGREES_TO_RADIANS = 0.01745329f; // hue offset phase, radians per degree
constexpr float RADIANS_TO_DEGREES = 57.29578f;   // body spin, degrees per radian
constexpr double VIEW_DISTANCE = 4.0;   // distance of the eye along each extra axis, units
constexpr double MIN_DEPTH = 0.5;       // smallest depth from that eye: enlargement at most 8
constexpr double RADIUS_EPSILON = 1e-9; // squared radius below which the shape is not rescaled

// One rotation of the higher-dimensional spin: plane (i, j) turned by
// spin x A + phase x P, applied when the mesh has at least min_dims coordinates.
struct SpinPlane {
    int min_dims;
    int i, j;
    double spin;  // share of the body angle A
    double phase; // share of the hue offset phase P
};

// In order of application.
constexpr SpinPlane SPIN_PLANES[] = {
    {0, 0, 1, 0.5, 0.0},  // (0, 1) by 0.5 A
    {4, 2, 3, 0.9, 1.0},  // (2, 3) by 0.9 A + P
    {4, 0, 3, 0.6, 0.0},  // (0, 3) by 0.6 A
    {5, 1, 4, 0.7, 0.5},  // (1, 4) by 0.7 A + 0.5 P
    {5, 3, 4, 0.45, 0.0}, // (3, 4) by 0.45 A
    {6, 2, 5, 0.8, 0.0},  // (2, 5) by 0.8 A
    {6, 4, 5, 0.4, 0.3},  // (4, 5) by 0.4 A + 0.3 P
};
constexpr int SPIN_PLANE_COUNT = sizeof SPIN_PLANES / sizeof SPIN_PLANES[0];

// The colours of the prism's spectrum, top ray first.
constexpr Rgb PRISM_RAY_COLOURS[PRISM_RAYS] = {
    {1.0f, 0.15f, 0.15f}, // red
    {1.0f, 0.5f, 0.1f},   // orange
    {1.0f, 0.95f, 0.2f},  // yellow
    {0.3f, 0.95f, 0.35f}, // green
    {0.2f, 0.7f, 1.0f},   // blue
    {0.35f, 0.35f, 1.0f}, // indigo
    {0.75f, 0.25f, 1.0f}, // violet
};
constexpr float PRISM_BEAM_GREY = 0.95f; // brightness of the incoming white beam
// The white beam enters at BEAM_START, bends at BEAM_BEND and leaves the prism at RAY_ORIGIN;
// the rays fan out to RAY_END_X, model units.
constexpr float BEAM_START[3] = {-2.4f, 0.5f, 0.0f};
constexpr float BEAM_BEND[3] = {-0.3f, 0.135f, 0.0f};
constexpr float RAY_ORIGIN[3] = {0.3f, -0.05f, 0.0f};
constexpr float RAY_END_X = 2.5f;
constexpr float RAY_END_BASE = 0.18f; // ray j ends at height BASE - STEP j - DROP, model units
constexpr float RAY_END_STEP = 0.22f; // drop from one ray's end to the next, model units
constexpr float RAY_END_DROP = 0.05f; // common drop of every ray's end, model units

// The rotation angles of the spin planes for one body, as cosine and sine.
struct SpinTurns {
    double cosine[SPIN_PLANE_COUNT];
    double sine[SPIN_PLANE_COUNT];
};

SpinTurns spin_turns(float angle, float hue_offset) {
    const double body_angle = angle;
    const double phase = (double)(hue_offset * DEGREES_TO_RADIANS);
    SpinTurns turns;
    for (int p = 0; p < SPIN_PLANE_COUNT; ++p) {
        const double q = SPIN_PLANES[p].spin * body_angle + SPIN_PLANES[p].phase * phase;
        turns.cosine[p] = std::cos(q);
        turns.sine[p] = std::sin(q);
    }
    return turns;
}

// One vertex of an n-dimensional mesh rotated in its spin planes and seen in perspective from
// distance 4 along each extra axis, last axis first.
void project_vertex(const float* vertex, int dims, const SpinTurns& turns, float* out) {
    double c[MAX_MESH_DIMS] = {};
    for (int k = 0; k < dims; ++k)
        c[k] = vertex[k];
    for (int p = 0; p < SPIN_PLANE_COUNT; ++p) {
        const SpinPlane& plane = SPIN_PLANES[p];
        if (dims < plane.min_dims) continue;
        const double ci = c[plane.i], cj = c[plane.j];
        c[plane.i] = turns.cosine[p] * ci - turns.sine[p] * cj;
        c[plane.j] = turns.sine[p] * ci + turns.cosine[p] * cj;
    }
    for (int k = dims - 1; k >= 3; --k) {
        const double q = VIEW_DISTANCE / std::max(MIN_DEPTH, VIEW_DISTANCE - c[k]);
        for (int m = 0; m < k; ++m)
            c[m] *= q;
    }
    for (int k = 0; k < 3; ++k)
        out[k] = (float)c[k];
}

// Scales the first count scratch vertices so the farthest lies at radius 1.
void rescale_to_unit_radius(int count) {
    double largest = 0.0;
    for (int v = 0; v < count; ++v) {
        const double x = render_state.scratch_vertices[v][0],
                     y = render_state.scratch_vertices[v][1],
                     z = render_state.scratch_vertices[v][2];
        largest = std::max(largest, x * x + y * y + z * z);
    }
    if (largest <= RADIUS_EPSILON) return; // a collapsed shape stays where it is
    const float factor = (float)(1.0 / std::sqrt(largest));
    for (int v = 0; v < count; ++v)
        for (int k = 0; k < 3; ++k)
            render_state.scratch_vertices[v][k] *= factor;
}

// Binds the vertices the body's mesh draws from; leaves nothing bound for immediate mode.
void bind_body_vertices(const Body& body, const ShapeMesh& mesh) {
    const uint8_t kind = render_state.buffer_kind[body.shape];
    if (render_state.buffers_available && kind == BUFFER_KIND_STATIC) {
        render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER,
                                    render_state.element_buffers[body.shape]);
        render_state.gl.bind_buffer(GL_ARRAY_BUFFER, render_state.vertex_buffers[body.shape]);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        return;
    }
    project_vertices(mesh, body.angle, body.hue_offset);
    if (!render_state.buffers_available || kind != BUFFER_KIND_STREAM) return;
    render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, render_state.element_buffers[body.shape]);
    render_state.gl.bind_buffer(GL_ARRAY_BUFFER, render_state.stream_buffer);
    render_state.gl.buffer_data(GL_ARRAY_BUFFER, (GLsizeiptr)mesh.vertex_count * 12,
                                render_state.scratch_vertices, GL_STREAM_DRAW);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
}

// The prism's light, in its model space: the white beam coming in and the spectrum leaving it.
void draw_prism_rays(float brightness, float alpha) {
    const float grey = PRISM_BEAM_GREY * brightness;
    glLineWidth(PRISM_RAY_WIDTH);
    glBegin(GL_LINES);
    glColor4f(grey, grey, grey, alpha);
    glVertex3fv(BEAM_START);
    glVertex3fv(BEAM_BEND);
    glVertex3fv(BEAM_BEND);
    glVertex3fv(RAY_ORIGIN);
    for (int j = 0; j < PRISM_RAYS; ++j) {
        const Rgb& colour = PRISM_RAY_COLOURS[j];
        glColor4f(colour.r * brightness, colour.g * brightness, colour.b * brightness, alpha);
        glVertex3fv(RAY_ORIGIN);
        glVertex3f(RAY_END_X, RAY_END_BASE - RAY_END_STEP * j - RAY_END_DROP, 0.0f);
    }
    glEnd();
}

} // namespace

Rgb hue_to_rgb(float hue, float saturation) {
    float h = std::fmod(hue, 360.0f);
    if (h < 0.0f) h += 360.0f;
    const float e = std::fmod(h / HUE_SECTOR, 2.0f);
    const float x = (1.0f - std::fabs(e - 1.0f)) * saturation;
    const float m = 1.0f - saturation;
    if (h < 60.0f) return {1.0f, x + m, m};
    if (h < 120.0f) return {x + m, 1.0f, m};
    if (h < 180.0f) return {m, 1.0f, x + m};
    if (h < 240.0f) return {m, x + m, 1.0f};
    if (h < 300.0f) return {x + m, m, 1.0f};
    return {1.0f, m, x + m};
}

void project_vertices(const ShapeMesh& mesh, float angle, float hue_offset) {
    const int count = mesh.vertex_count;
    if (mesh.dims == 3) {
        for (int v = 0; v < count; ++v)
            for (int k = 0; k < 3; ++k)
                render_state.scratch_vertices[v][k] = mesh.vertices[v][k];
        return;
    }
    const int dims = std::min(mesh.dims, MAX_MESH_DIMS);
    const SpinTurns turns = spin_turns(angle, hue_offset);
    for (int v = 0; v < count; ++v)
        project_vertex(mesh.vertices[v], dims, turns, render_state.scratch_vertices[v]);
    rescale_to_unit_radius(count);
}

void draw_mesh(int32_t shape) {
    const ShapeMesh& mesh = shape_state.catalogue.meshes[shape];
    frame_state.batches += 1;
    frame_state.verts += 2 * (uint32_t)mesh.edge_count;
    if (render_state.buffers_available && render_state.buffer_kind[shape] != BUFFER_KIND_DYNAMIC) {
        glDrawElements(GL_LINES, 2 * mesh.edge_count, GL_UNSIGNED_SHORT, nullptr);
        return;
    }
    glBegin(GL_LINES);
    for (int32_t e = 0; e < mesh.edge_count; ++e) {
        glVertex3fv(render_state.scratch_vertices[mesh.edges[e][0]]);
        glVertex3fv(render_state.scratch_vertices[mesh.edges[e][1]]);
    }
    glEnd();
}

BodyVisibility body_visibility(float d2, float render_dist, float fade, float flicker,
                               int flicker_draw) {
    const float t = std::min(1.0f, std::sqrt(d2) / render_dist);
    const DistanceLight light = far_fade(t, fade);
    BodyVisibility seen = {};
    seen.nearness = 1.0f - t;
    seen.brightness = light.brightness;
    if (flicker > GLOW_THRESHOLD)
        seen.brightness *= 1.0f - (float)flicker_draw / RANDOM_TOP * FLICKER_DEPTH * flicker;
    seen.alpha = light.alpha;
    return seen;
}

float body_line_width(float nearness) {
    return nearness + nearness + 1.0f;
}

BodyLook derive_body_look() {
    BodyLook look = {};
    look.flicker = settings.flicker / 100.0f;
    look.glow = settings.glow / 100.0f;
    look.bloom_active =
        render_state.framebuffers_available && settings.bloom && look.glow > GLOW_THRESHOLD;
    return look;
}

// One body: colour, width, vertex source, model transform, main pass and the prism rays.
void draw_body(const Body& body, float brightness, float alpha, float nearness,
               const BodyLook& look) {
    const ShapeMesh& mesh = shape_state.catalogue.meshes[body.shape];
    const float hue = settings.multicolor ? settings.hue + body.hue_offset : settings.hue;
    const Rgb colour = hue_to_rgb(hue, BODY_SATURATION);
    const float width = body_line_width(nearness);

    bind_body_vertices(body, mesh);
    glPushMatrix();
    glTranslatef(body.x, body.y, -body.z);
    glRotatef(body.angle * RADIANS_TO_DEGREES, body.axis[0], body.axis[1], body.axis[2]);
    glScalef(body.size, body.size, body.size);

    const Rgb line = {colour.r * brightness, colour.g * brightness, colour.b * brightness};
    if (!look.bloom_active && look.glow > GLOW_THRESHOLD)
        draw_legacy_glow(body.shape, line, alpha, width, look.glow);
    glColor4f(line.r, line.g, line.b, alpha);
    glLineWidth(width);
    draw_mesh(body.shape);

    if (body.shape == shape_state.prism_shape || body.shape == shape_state.prism_shape + 1)
        draw_prism_rays(brightness, alpha);
    glPopMatrix();
}
