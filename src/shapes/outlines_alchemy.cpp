// Outline drawings: alchemical signs and the arrow. Each member appends its picture to an empty
// sketch; the guide after each subject gives the means it is drawn with and its size as points /
// edges.
#include "shapes/outlines.h"

// Crossed double bars over two small rings (443-444). Guide: segments, polygons; 22 / 17.
void draw_crossed_bars_over_rings(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Sulfur sign (triangle on a cross) (461-462). Guide: segments, polylines; 7 / 5.
void draw_sulfur_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Mercury sign (horned circle above a cross) (463-464). Guide: arcs, segments, polygons; 22 / 19.
void draw_mercury_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Salt sign (circle with a horizontal bar) (465-466). Guide: polygons, computed points; 20 / 19.
void draw_salt_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Orb sign (circle with a cross on top) (467-468). Guide: segments, polygons; 20 / 18.
void draw_orb_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pentagram in a circle (469-470). Guide: polygons, computed points; 25 / 25.
void draw_circled_pentagram(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Female sign (circle above a cross) (471-472). Guide: segments, polygons; 16 / 14.
void draw_female_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Triangle with eye and rays (473-474). Guide: arcs, polygons, polylines, computed points; 30 / 23.
void draw_eye_triangle(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Arrow (479-480). Guide: segments, polygons, polylines; 18 / 15.
void draw_arrow(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
