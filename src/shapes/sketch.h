// Outline sketches: the flat scratch record the line drawings are made in, its drawing
// primitives, and its conversion into a catalogue mesh, flat or extruded into a prism.
//
// A sketch holds up to 128 points in the plane (y up) and 512 edges between them. Primitives never
// share points: each call appends its own. Flat, a sketch of n points and m edges becomes a mesh
// of n vertices and m edges at z = 0; extruded, 2n vertices (front copy at +depth, back copy at
// -depth) and 2m + n edges (each front edge beside its back edge, then one connecting edge per
// point). Whatever does not fit in the mesh is left out, and no stored edge names a vertex that
// was not stored.
#pragma once

#include <cstdint>

#include "shapes/mesh.h"

inline constexpr int MAX_SKETCH_VERTICES = 128; // points per sketch
inline constexpr int MAX_SKETCH_EDGES = 512;    // edges per sketch
inline constexpr double OUTLINE_EXTRUDE_DEPTH =
    0.5; // half thickness of an outline prism, sketch units

// The scratch record of one drawing. Emptied by setting both counts to 0; the arrays are not
// cleared, and entries past the counts mean nothing.
struct OutlineSketch {
    float x[MAX_SKETCH_VERTICES];     // x of point i
    float y[MAX_SKETCH_VERTICES];     // y of point i
    int32_t edge_a[MAX_SKETCH_EDGES]; // first point of edge k
    int32_t edge_b[MAX_SKETCH_EDGES]; // second point of edge k
    int32_t vertex_count;             // points in use, 0..128
    int32_t edge_count;               // edges in use, 0..512
};

// A line drawing: appends its picture to the sketch (empty on entry), the same every call.
using OutlineDrawing = void (*)(OutlineSketch* sketch);

// A point of a polyline or of a mirrored half outline, sketch units.
struct SketchPoint {
    double x, y;
};

// Stores the point and returns its index. A full sketch stores nothing and returns 127, so the
// last point stands in for the one that did not fit.
int sketch_add_vertex(OutlineSketch* sketch, double x, double y);

// Appends the edge (a, b) while the sketch holds fewer than 512 edges, both ends are not negative
// and they differ.
void sketch_add_edge(OutlineSketch* sketch, int a, int b);

// Open arc of steps + 1 points from angle a0 to a1 (radians, counter-clockwise from +x).
void sketch_arc(OutlineSketch* sketch, double cx, double cy, double r, double a0, double a1,
                int steps);

// One straight stroke; (x1, y1) is stored first, then (x0, y0).
void sketch_segment(OutlineSketch* sketch, double x0, double y0, double x1, double y1);

// Closed regular n-gon, the drawings' circle; its first point lies at angle 0.
void sketch_polygon(OutlineSketch* sketch, double cx, double cy, double r, int n);

// Closed ellipse of n points with radii rx, ry, turned by phi radians about its centre.
void sketch_ellipse(OutlineSketch* sketch, double cx, double cy, double rx, double ry, double phi,
                    int n);

// Closed outline symmetric about x = 0 from the right half given top to bottom (or bottom to
// top); points with x exactly 0 are not doubled.
void sketch_mirrored_outline(OutlineSketch* sketch, const SketchPoint* points, int n);

// Closed star about the origin: n tips from straight up, alternating with inner points of radius
// inner; odd tips have radius alt when alt > 0, every other tip radius 1.
void sketch_star(OutlineSketch* sketch, int n, double alt, double inner);

// The points joined in order, closed back to the first when closed is not 0.
void sketch_polyline(OutlineSketch* sketch, const SketchPoint* points, int n, int closed);

// Rewrites the mesh from the sketch (flat when depth <= 0, else extruded to +-depth), then
// centres it and scales it to unit radius.
void sketch_to_mesh(ShapeMesh& mesh, const OutlineSketch& sketch, double depth);

// Converts the sketch into the next catalogue slot.
void register_sketch(const OutlineSketch& sketch, double depth);

// Two adjacent catalogue entries from one drawing: flat, then extruded.
void register_outline(OutlineDrawing drawing);

// One flat catalogue entry from the drawing.
void register_outline_flat(OutlineDrawing drawing);
