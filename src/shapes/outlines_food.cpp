// Outline drawings: food and plants. Each member appends its picture to an empty sketch;
// the guide after each subject gives the means it is drawn with and its size as points / edges.
#include "shapes/outlines.h"

// Banana (198-199). Guide: arcs, segments, computed points; 24 / 23.
void draw_banana(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Bowl with five mounds (202-203). Guide: arcs, segments; 42 / 35.
void draw_bowl_with_mounds(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pizza slice (204-205). Guide: arcs, polygons, polylines; 27 / 26.
void draw_pizza_slice(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Fork (224-225). Guide: segments, polylines, computed points; 14 / 9.
void draw_fork(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hot dog (277-278). Guide: arcs, segments, computed points; 37 / 28.
void draw_hot_dog(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hamburger (279-280). Guide: arcs, segments, polygons, polylines, computed points; 50 / 45.
void draw_hamburger(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Palm tree (297-298). Guide: segments, computed points; 38 / 19.
void draw_palm_tree(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Cactus (299-300). Guide: arcs, segments, polylines; 22 / 16.
void draw_cactus(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Bunch of grapes (316). Guide: segments, computed points; 58 / 56.
void draw_bunch_of_grapes(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
