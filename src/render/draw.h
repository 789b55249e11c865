// Line drawing of bodies: the hue colour function, the projection of higher-dimensional shapes
// to 3-D, the one place where mesh lines are submitted and counted, and one body's draw with its
// transform, colour, width and, for the prism, its light rays.
//
// A mesh of m edges is one batch of 2m vertices: indexed from the shape's buffers, from the
// streamed buffer after projection, or in immediate mode from scratch_vertices.
#pragma once

#include <cstdint>

#include "bodies/pool.h"
#include "shapes/mesh.h"

inline constexpr float BODY_SATURATION = 0.9f; // saturation of body colours
inline constexpr float PRISM_RAY_WIDTH = 2.2f; // line width of the prism's rays, pixels
inline constexpr int PRISM_RAYS = 7;           // coloured rays leaving the prism

// One colour, each channel 0 .. 1.
struct Rgb {
    float r, g, b;
};

extern float scratch_vertices[MAX_MESH_VERTICES][3]; // the current body's 3-D vertices

// HSV with value 1: hue in degrees (any value), saturation 0 .. 1; channels in [1 - s, 1].
Rgb hue_to_rgb(float hue, float saturation);

// Fills scratch_vertices with the mesh's 3-D vertices for a body at spin angle and hue offset:
// copied for 3-D meshes, else rotated in the extra planes, projected down and scaled to radius 1.
void project_vertices(const ShapeMesh& mesh, float angle, float hue_offset);

// Submits the lines of the catalogue's shape from the bound buffers or scratch_vertices, and
// counts one batch and 2 x edges vertices.
void draw_mesh(int32_t shape);

// Draws one body (a step of the body pass) at brightness, alpha and nearness 0 .. 1 (1 at the
// origin, 0 at the render distance).
void draw_body(const Body& body, float brightness, float alpha, float nearness);
