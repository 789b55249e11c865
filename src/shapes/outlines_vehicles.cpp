// Outline drawings: vehicles, buildings and signs of the road and the sea. Each member appends its
// picture to an empty sketch; the guide after each subject gives the means it is drawn with and its
// size as points / edges.
#include "shapes/outlines.h"

#include <cmath>

// Fire hydrant (341-342). Guide: arcs, segments, polygons, polylines; 41 / 36.
void draw_fire_hydrant(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Silo (345-346). Guide: segments, computed points; 17 / 12.
void draw_silo(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Car (347-348). Guide: segments, polygons, polylines; 34 / 32.
void draw_car(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

constexpr int SIGN_CORNERS = 8;               // corners of the octagonal sign
constexpr double SIGN_FIRST_CORNER = 22.5;    // angle of its first corner, degrees (flat top)
constexpr double SIGN_CORNER_STEP = 45.0;     // angle between corners, degrees
constexpr double SIGN_INNER_RADIUS = 0.82;    // radius of the inner border, sketch units (outer: 1)
constexpr double SIGN_BAR_HALF_LENGTH = 0.45; // half length of each bar, sketch units
constexpr double SIGN_BAR_Y = 0.12;           // height of the upper bar, the lower one mirrored

// A closed octagon with a flat top, its corners from 22.5 degrees counter-clockwise.
static void draw_sign_octagon(OutlineSketch* sketch, double radius) {
    SketchPoint corners[SIGN_CORNERS];
    for (int k = 0; k < SIGN_CORNERS; ++k) {
        const double theta = (SIGN_FIRST_CORNER + SIGN_CORNER_STEP * k) * DEGREE;
        corners[k] = {radius * std::cos(theta), radius * std::sin(theta)};
    }
    sketch_polyline(sketch, corners, SIGN_CORNERS, 1);
}

// Octagonal sign with two bars (351-352). Guide: segments, computed points; 20 / 18.
void draw_octagonal_sign(OutlineSketch* sketch) {
    draw_sign_octagon(sketch, 1.0);
    draw_sign_octagon(sketch, SIGN_INNER_RADIUS);
    sketch_segment(sketch, -SIGN_BAR_HALF_LENGTH, SIGN_BAR_Y, SIGN_BAR_HALF_LENGTH, SIGN_BAR_Y);
    sketch_segment(sketch, -SIGN_BAR_HALF_LENGTH, -SIGN_BAR_Y, SIGN_BAR_HALF_LENGTH, -SIGN_BAR_Y);
}

// Submarine (369-370). Guide: arcs, segments, polygons, polylines; 34 / 28.
void draw_submarine(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Sailing boat (371-372). Guide: segments, polylines; 18 / 14.
void draw_sailing_boat(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Anchor (373-374). Guide: arcs, segments, polygons; 25 / 20.
void draw_anchor(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Lighthouse (400). Guide: arcs, segments, polylines, computed points; 23 / 17.
void draw_lighthouse(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
