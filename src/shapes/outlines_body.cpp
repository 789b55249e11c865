// Outline drawings: clothes, the brain and skulls. Each member appends its picture to an empty
// sketch; the guide after each subject gives the means it is drawn with and its size as points /
// edges.
#include "shapes/outlines.h"

#include <cmath>

// Trousers (323-324). Guide: segments, polylines; 10 / 9.
void draw_trousers(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Long dress (325-326). Guide: arcs, polylines; 16 / 15.
void draw_long_dress(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

constexpr int BRAIN_OUTLINE_POINTS = 20;   // points round the brain's outline
constexpr double BRAIN_ANGLE_STEP = 18.0;  // angle between them, degrees
constexpr double BRAIN_MEAN_RADIUS = 0.85; // outline radius before the bumps, sketch units
constexpr double BRAIN_LOBES = 0.13;       // amplitude of the five-fold bumps, sketch units
constexpr double BRAIN_RIPPLES = 0.06;     // amplitude of the eight-fold bumps, sketch units
constexpr double BRAIN_WIDTH = 1.05;       // horizontal stretch of the outline
constexpr double BRAIN_HEIGHT = 0.85;      // vertical stretch of the outline
constexpr double BRAIN_FISSURE_TOP = 0.7;  // half length of the middle fissure, sketch units
constexpr int BRAIN_FOLD_ROWS = 4;         // rows of folds, one on each side per row
constexpr double BRAIN_TOP_FOLD_Y = 0.45;  // height of the top row, sketch units
constexpr double BRAIN_FOLD_SPACING = 0.3; // drop from one row to the next, sketch units
constexpr double BRAIN_FOLD_X = 0.4;       // distance of a fold's centre from the fissure
constexpr double BRAIN_FOLD_RADIUS = 0.2;  // radius of a fold, sketch units
constexpr int BRAIN_FOLD_STEPS = 3;        // strokes of a fold

// Brain (343-344). Guide: arcs, segments, computed points; 54 / 45.
void draw_brain(OutlineSketch* sketch) {
    SketchPoint outline[BRAIN_OUTLINE_POINTS];
    for (int i = 0; i < BRAIN_OUTLINE_POINTS; ++i) {
        const double theta = i * BRAIN_ANGLE_STEP * DEGREE;
        const double r = BRAIN_MEAN_RADIUS + BRAIN_LOBES * std::sin(5.0 * theta) +
                         BRAIN_RIPPLES * std::sin(8.0 * theta);
        outline[i] = {BRAIN_WIDTH * r * std::cos(theta), BRAIN_HEIGHT * r * std::sin(theta)};
    }
    sketch_polyline(sketch, outline, BRAIN_OUTLINE_POINTS, 1);
    sketch_segment(sketch, 0.0, BRAIN_FISSURE_TOP, 0.0, -BRAIN_FISSURE_TOP);
    for (int k = 0; k < BRAIN_FOLD_ROWS; ++k) {
        const double y = BRAIN_TOP_FOLD_Y - BRAIN_FOLD_SPACING * k;
        sketch_arc(sketch, -BRAIN_FOLD_X, y, BRAIN_FOLD_RADIUS, -60.0 * DEGREE, 180.0 * DEGREE,
                   BRAIN_FOLD_STEPS);
        sketch_arc(sketch, BRAIN_FOLD_X, y, BRAIN_FOLD_RADIUS, 0.0 * DEGREE, 240.0 * DEGREE,
                   BRAIN_FOLD_STEPS);
    }
}

// Skull and crossbones (355-356). Guide: segments, polygons; 52 / 48.
void draw_skull_and_crossbones(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Skull (404). Guide: arcs, segments, polygons, computed points; 43 / 34.
void draw_skull(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
