// Outline drawings: signs of the elements, rings, planets, spokes and other emblems. Each member
// appends its picture to an empty sketch; the guide after each subject gives the means it is drawn
// with and its size as points / edges.
#include "shapes/outlines.h"

#include <cmath>

// Compass rose in a ring (210-211). Guide: segments, polygons, polylines; 52 / 50.
void draw_compass_rose(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Fountain (216-217). Guide: arcs, segments; 24 / 19.
void draw_fountain(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

constexpr int SPIRAL_STEPS = 22;             // strokes of the open spiral (23 points)
constexpr double SPIRAL_INNER_RADIUS = 0.25; // radius at its inner end, sketch units
constexpr double SPIRAL_GROWTH = 0.7;        // radius gained to its outer end, sketch units
constexpr double SPIRAL_START_ANGLE = 40.0;  // angle of its inner end, degrees
constexpr double SPIRAL_TURNS = 0.95;        // turns it winds, counter-clockwise
constexpr double SPIRAL_RIM_RADIUS = 0.95;   // radius of the rim arc, sketch units
constexpr double SPIRAL_RIM_FROM = 60.0;     // start of the rim arc, degrees
constexpr double SPIRAL_RIM_TO = 330.0;      // end of the rim arc, degrees
constexpr int SPIRAL_RIM_STEPS = 14;         // strokes of the rim arc

// Spiral (220-221). Guide: arcs, computed points; 38 / 36.
void draw_spiral(OutlineSketch* sketch) {
    SketchPoint coil[SPIRAL_STEPS + 1];
    for (int i = 0; i <= SPIRAL_STEPS; ++i) {
        const double r = SPIRAL_INNER_RADIUS + SPIRAL_GROWTH * i / SPIRAL_STEPS;
        const double theta =
            (SPIRAL_START_ANGLE + SPIRAL_TURNS * 360.0 * i / SPIRAL_STEPS) * DEGREE;
        coil[i] = {r * std::cos(theta), r * std::sin(theta)};
    }
    sketch_polyline(sketch, coil, SPIRAL_STEPS + 1, 0);
    sketch_arc(sketch, 0.0, 0.0, SPIRAL_RIM_RADIUS, SPIRAL_RIM_FROM * DEGREE,
               SPIRAL_RIM_TO * DEGREE, SPIRAL_RIM_STEPS);
}

// Fire sign (upward triangle) (230-231). Guide: polylines; 3 / 3.
void draw_fire_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Water sign (downward triangle) (232-233). Guide: polylines; 3 / 3.
void draw_water_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Air sign (upward triangle with a bar) (234-235). Guide: polylines, computed points; 5 / 4.
void draw_air_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Earth sign (downward triangle with a bar) (236-237). Guide: polylines, computed points; 5 / 4.
void draw_earth_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Squared circle sign (circle in a triangle in a square in a circle) (238-239). Guide: polygons,
// polylines; 41 / 41.
void draw_squared_circle_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Satellite (240-241). Guide: segments, ellipses, polylines; 38 / 34.
void draw_satellite(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Ringed planet (242). Guide: polygons, ellipses; 36 / 36.
void draw_ringed_planet(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Three-armed molecule (243). Guide: polygons, computed points; 35 / 32.
void draw_three_armed_molecule(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Ten spokes with pentagon tips (245). Guide: computed points; 61 / 60.
void draw_ten_spokes_with_pentagon_tips(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Atom with three orbits (246). Guide: polygons, ellipses; 60 / 60.
void draw_three_orbit_atom(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

constexpr int HEART_POINTS =
    25; // points of the heart curve, 15 degrees apart, the last on the first

// Heart (253-254). Guide: computed points; 25 / 25.
void draw_heart(OutlineSketch* sketch) {
    draw_heart_curve(sketch, HEART_POINTS, 1.0, 0.0);
}

// Concentric rings around a pentagon (301-302). Guide: polygons; 47 / 47.
void draw_rings_around_pentagon(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Lightning bolt (305-306). Guide: polylines; 6 / 6.
void draw_lightning_bolt(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tall slab (308). Guide: polylines; 4 / 4.
void draw_tall_slab(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Double ellipse ring (310). Guide: ellipses; 46 / 46.
void draw_double_ellipse_ring(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tilted ringed planet (312). Guide: polygons, ellipses; 54 / 54.
void draw_tilted_ringed_planet(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Wheel with six-spoke hub and axle (314). Guide: segments, polygons, computed points; 49 / 42.
void draw_hub_wheel(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
