// Outline drawings: shoes. Each member appends its picture to an empty sketch;
// the guide after each subject gives the means it is drawn with and its size as points / edges.
#include "shapes/outlines.h"

// Sneaker (427-428). Guide: arcs, segments, polylines, computed points; 22 / 17.
void draw_sneaker(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Boot (429-430). Guide: segments, polylines; 10 / 8.
void draw_boot(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
