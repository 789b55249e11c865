// Outline drawings: household objects. Each member appends its picture to an empty sketch;
// the guide after each subject gives the means it is drawn with and its size as points / edges.
#include "shapes/outlines.h"

// Police box (423-424). Guide: segments, polygons, polylines; 28 / 24.
void draw_police_box(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tin can (435-436). Guide: segments, polygons, ellipses, polylines; 36 / 34.
void draw_tin_can(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Bomb (439-440). Guide: polygons, polylines, computed points; 32 / 31.
void draw_bomb(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Comb (441-442). Guide: polylines, computed points; 48 / 26.
void draw_comb(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Mailbox with flag (445-446). Guide: arcs, segments; 27 / 18.
void draw_mailbox(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Ship wheel (447-448). Guide: polygons, computed points; 104 / 88 (large: its prism keeps the
// front copy and the back points that fit).
void draw_ship_wheel(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Popcorn (451-452). Guide: polylines, computed points; 42 / 38.
void draw_popcorn(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Teapot (453-454). Guide: arcs, segments, polygons, ellipses; 45 / 39.
void draw_teapot(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Bell on a bracket (455-456). Guide: arcs, segments, polygons, mirrored outlines; 29 / 25.
void draw_bracket_bell(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Anvil (457-458). Guide: polylines; 15 / 15.
void draw_anvil(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Stack of books (459-460). Guide: polylines, computed points; 18 / 15.
void draw_stack_of_books(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Key with a circular bow (477-478). Guide: segments, polygons; 20 / 16.
void draw_round_bow_key(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
