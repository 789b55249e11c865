// The outline drawings' shared pieces: the stand-in square of a subject not yet drawn.
#include "shapes/outlines.h"

constexpr double PLACEHOLDER_HALF_EDGE = 0.8; // half the stand-in square's edge, sketch units

// A closed square: 4 points, 4 edges.
void draw_placeholder(OutlineSketch* sketch) {
    constexpr double h = PLACEHOLDER_HALF_EDGE;
    constexpr SketchPoint corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    sketch_polyline(sketch, corners, 4, 1);
}
