// Outline drawings: wheels, discs, dials and rings. Each member appends its picture to an empty
// sketch; the guide after each subject gives the means it is drawn with and its size as points /
// edges.
#include "shapes/outlines.h"

#include <cmath>

// Concentric rings (321-322). Guide: computed points; 64 / 64.
void draw_concentric_rings(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Rimmed wheel with hub and spokes (337-338). Guide: polygons, computed points; 94 / 78 (large: its
// prism keeps the front copy and the back points that fit).
void draw_rimmed_wheel(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Half sun with rays (365-366). Guide: arcs, computed points; 31 / 19.
void draw_half_sun(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Spoked wheel (367-368). Guide: polygons, computed points; 66 / 56 (large: its prism keeps the
// front copy and the back points that fit).
void draw_spoked_wheel(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Letter A in a circle (377-378). Guide: segments, polygons; 28 / 25.
void draw_circled_letter_a(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Dial with one pointer (379-380). Guide: segments, polygons; 42 / 41.
void draw_dial(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hexagon in a circle (382). Guide: polygons, computed points; 36 / 30.
void draw_hexagon_in_circle(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hexagon with six spokes (386). Guide: segments, computed points; 20 / 13.
void draw_hexagon_with_spokes(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Six spokes with pentagon tips (388). Guide: polygons, computed points; 36 / 33.
void draw_six_spokes_with_pentagon_tips(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

constexpr int HELIX_STEPS = 20;      // strokes along each strand (21 points a strand)
constexpr double HELIX_RADIUS = 0.5; // half the strands' widest spacing, sketch units
constexpr double HELIX_TURNS = 3.0;  // turns of the helix over its height of 1
constexpr int HELIX_RUNG_EVERY = 2;  // a rung joins the strands at every second height

// Double helix (390). Guide: computed points; 42 / 51.
void draw_double_helix(OutlineSketch* sketch) {
    int previous_a = -1;
    int previous_b = -1;
    for (int j = 0; j <= HELIX_STEPS; ++j) {
        const double y = (double)j / HELIX_STEPS - 0.5;
        const double a = HELIX_RADIUS * std::cos(HELIX_TURNS * 360.0 * j / HELIX_STEPS * DEGREE);
        const int strand_a = sketch_add_vertex(sketch, a, y);
        const int strand_b = sketch_add_vertex(sketch, -a, y);
        if (j > 0) {
            sketch_add_edge(sketch, previous_a, strand_a);
            sketch_add_edge(sketch, previous_b, strand_b);
        }
        if (j % HELIX_RUNG_EVERY == 0) sketch_add_edge(sketch, strand_a, strand_b);
        previous_a = strand_a;
        previous_b = strand_b;
    }
}

// Compact disc (402). Guide: polygons; 37 / 37.
void draw_compact_disc(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
