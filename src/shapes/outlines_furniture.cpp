// Outline drawings: furniture, grids and the plumb bob. Each member appends its picture to an empty
// sketch; the guide after each subject gives the means it is drawn with and its size as points /
// edges.
#include "shapes/outlines.h"

// Sofa (349-350). Guide: segments, polylines; 22 / 19.
void draw_sofa(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Office chair (353-354). Guide: segments, polygons, polylines, computed points; 40 / 34.
void draw_office_chair(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Cheese wedge (375-376). Guide: polygons, polylines; 35 / 35.
void draw_cheese_wedge(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Three-by-three grid (394). Guide: polylines, computed points; 12 / 8.
void draw_three_by_three_grid(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Plumb bob (398). Guide: segments, polylines; 9 / 7.
void draw_plumb_bob(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Two rows of five squares (406). Guide: segments, computed points; 36 / 18.
void draw_two_rows_of_squares(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
