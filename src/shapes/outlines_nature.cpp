// Outline drawings: the rose, clouds, ice and the flag. Each member appends its picture to an empty
// sketch; the guide after each subject gives the means it is drawn with and its size as points /
// edges.
#include "shapes/outlines.h"

// Rose (425-426). Guide: arcs, segments, computed points; 67 / 58 (large: its prism keeps the front
// copy and the back points that fit).
void draw_rose(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Cloud (433-434). Guide: arcs, segments; 27 / 22.
void draw_cloud(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Iceberg (437-438). Guide: segments, polylines; 13 / 12.
void draw_iceberg(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Flag (449-450). Guide: segments, polylines; 12 / 9.
void draw_flag(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
