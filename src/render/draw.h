// Line drawing of bodies: the hue colour function, the projection of higher-dimensional shapes
// to 3-D, the one place where mesh lines are submitted and counted, the brightness, alpha and
// line width a drawn body gets from its distance, fade-in and flicker, and one body's draw with
// its transform, colour, width and, for the prism, its light rays.
//
// A mesh of m edges is one batch of 2m vertices: indexed from the shape's buffers, from the
// streamed buffer after projection, or in immediate mode from scratch_vertices.
#pragma once

#include <cstdint>

#include "bodies/pool.h"
#include "shapes/mesh.h"

inline constexpr double FIELD_OF_VIEW = 60.0;   // vertical field of view of the projection, degrees
inline constexpr float BODY_SATURATION = 0.9f;  // saturation of body colours
inline constexpr float PRISM_RAY_WIDTH = 2.2f;  // line width of the prism's rays, pixels
inline constexpr int PRISM_RAYS = 7;            // coloured rays leaving the prism
inline constexpr float GLOW_THRESHOLD = 0.001f; // glow or flicker fractions at or below: off
inline constexpr float FLICKER_DEPTH = 0.6f;    // largest brightness drop at full flicker

// One colour, each channel 0 .. 1.
struct Rgb {
    float r, g, b;
};

// HSV with value 1: hue in degrees (any value), saturation 0 .. 1; channels in [1 - s, 1].
Rgb hue_to_rgb(float hue, float saturation);

// Fills scratch_vertices with the mesh's 3-D vertices for a body at spin angle and hue offset:
// copied for 3-D meshes, else rotated in the extra planes, projected down and scaled to radius 1.
void project_vertices(const ShapeMesh& mesh, float angle, float hue_offset);

// Submits the lines of the catalogue's shape from the bound buffers or scratch_vertices, and
// counts one batch and 2 x edges vertices.
void draw_mesh(int32_t shape);

// What a drawn body's distance, fade-in and flicker give it.
struct BodyVisibility {
    float brightness; // 1 at the origin to 0.25 at the render distance, less the flicker's drop
    float alpha;      // the fade-in, fading out over the outer 15 % of the render distance
    float nearness;   // 1 at the origin, 0 at the render distance and beyond
};

// The visibility of a body at squared distance d2 from the origin, with its fade-in 0 .. 1, the
// flicker amount 0 .. 1 and the frame's flicker draw 0 .. 32767 (read only while the flicker
// is on, which is when the body pass takes one).
BodyVisibility body_visibility(float d2, float render_dist, float fade, float flicker,
                               int flicker_draw);

// A body's line width at nearness 0 .. 1: 3 pixels at the origin, 1 at the render distance.
float body_line_width(float nearness);

// What the frame's settings give every body's draw.
struct BodyLook {
    float flicker;     // 0 .. 1
    float glow;        // 0 .. 1
    bool bloom_active; // framebuffers, the bloom setting and some glow: no legacy glow passes
};

// The look for the current settings and GL resources.
BodyLook derive_body_look();

// Draws one body (a step of the body pass) at brightness, alpha and nearness 0 .. 1 (1 at the
// origin, 0 at the render distance), with the legacy glow passes when the look asks for them.
void draw_body(const Body& body, float brightness, float alpha, float nearness,
               const BodyLook& look);
