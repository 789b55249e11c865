// Outline drawings: tools, instruments and things to wear. Each member appends its picture to an
// empty sketch; the guide after each subject gives the means it is drawn with and its size as
// points / edges.
#include "shapes/outlines.h"

// Chess knight (192-193). Guide: polygons, polylines; 23 / 23.
void draw_chess_knight(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Padlock (194-195). Guide: arcs, segments, polygons, polylines; 27 / 23.
void draw_padlock(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Key with a ringed bow (196-197). Guide: segments, polygons, polylines; 26 / 24.
void draw_ringed_key(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Banjo (200-201). Guide: segments, ellipses, polylines, computed points; 38 / 31.
void draw_banjo(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Mallet (206-207). Guide: segments, polylines; 14 / 13.
void draw_mallet(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Microphone (208-209). Guide: arcs, polygons, polylines; 33 / 32.
void draw_microphone(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Drawing compass (212-213). Guide: segments, polygons; 14 / 10.
void draw_drawing_compass(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Set square (214-215). Guide: polylines; 6 / 6.
void draw_set_square(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Spectacles (222-223). Guide: arcs, segments, polygons; 34 / 31.
void draw_spectacles(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Match (226-227). Guide: ellipses, polylines; 16 / 16.
void draw_match(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pencil (228-229). Guide: segments, polylines; 13 / 10.
void draw_pencil(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hourglass (244). Guide: segments, polylines; 8 / 6.
void draw_hourglass(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Top hat (247-248). Guide: segments, ellipses, polylines; 26 / 24.
void draw_top_hat(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Peaked cap (249-250). Guide: arcs, segments, polygons, polylines; 23 / 21.
void draw_peaked_cap(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Nose (251-252). Guide: arcs, polylines; 13 / 11.
void draw_nose(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hand bell (259-260). Guide: polygons, mirrored outlines; 24 / 24.
void draw_hand_bell(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Unicycle (281-282). Guide: segments, polygons, computed points; 49 / 35.
void draw_unicycle(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Microscope (283-284). Guide: segments, polylines; 20 / 14.
void draw_microscope(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Telescope on tripod (285-286). Guide: segments, polylines; 14 / 9.
void draw_telescope(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Magnifying glass (287-288). Guide: segments, polygons; 39 / 36.
void draw_magnifying_glass(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Thermometer (289-290). Guide: arcs, segments, polygons, polylines, computed points; 35 / 27.
void draw_thermometer(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Stapler (293-294). Guide: polygons, polylines; 15 / 15.
void draw_stapler(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Paper clip (295-296). Guide: arcs, segments; 27 / 20.
void draw_paper_clip(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Wrench (303-304). Guide: arcs, segments, polygons, polylines; 28 / 24.
void draw_wrench(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Corkscrew (318). Guide: segments, computed points; 15 / 12.
void draw_corkscrew(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Battery (320). Guide: segments, polylines; 16 / 12.
void draw_battery(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
