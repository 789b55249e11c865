// Outline drawings: springs, the tent and the last flat members. Each member appends its picture to
// an empty sketch; the guide after each subject gives the means it is drawn with and its size as
// points / edges.
#include "shapes/outlines.h"

// Coil spring (482). Guide: computed points; 49 / 48.
void draw_coil_spring(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tight coil spring (484). Guide: computed points; 105 / 104.
void draw_tight_coil_spring(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tent (486). Guide: polylines, computed points; 5 / 4.
void draw_tent(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Fish (494). Guide: polygons, ellipses, polylines; 24 / 23.
void draw_fish(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Scissors (496). Guide: segments, polygons; 28 / 22.
void draw_scissors(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pointed oval (498). Guide: computed points; 22 / 22.
void draw_pointed_oval(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Candle (500). Guide: polylines, computed points; 22 / 21.
void draw_candle(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Two gears (502). Guide: polygons, computed points; 44 / 44.
void draw_two_gears(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Four-bladed fan (504). Guide: polygons, polylines; 38 / 38.
void draw_four_bladed_fan(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
