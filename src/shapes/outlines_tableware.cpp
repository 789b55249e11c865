// Outline drawings: bottles, glasses, tableware and other household outlines. Each member appends
// its picture to an empty sketch; the guide after each subject gives the means it is drawn with and
// its size as points / edges.
#include "shapes/outlines.h"

// Umbrella (130-131). Guide: arcs, segments, computed points; 54 / 42.
void draw_umbrella(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Ice cream cone (140-141). Guide: arcs, segments, computed points; 30 / 23.
void draw_ice_cream_cone(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Light bulb (142-143). Guide: arcs, segments, computed points; 31 / 26.
void draw_light_bulb(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Window with four panes (146-147). Guide: segments, polylines; 14 / 11.
void draw_window(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Bowling pin (148-149). Guide: segments, mirrored outlines; 21 / 19.
void draw_bowling_pin(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Baseball bat (150-151). Guide: segments, mirrored outlines; 18 / 17.
void draw_baseball_bat(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Wine bottle (152-153). Guide: segments, mirrored outlines; 20 / 18.
void draw_wine_bottle(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Drinking glass (154-155). Guide: computed points; 12 / 12.
void draw_drinking_glass(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Bottle with label (156-157). Guide: segments, mirrored outlines; 24 / 20.
void draw_bottle_with_label(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Handbag (158-159). Guide: arcs, polygons, polylines; 37 / 36.
void draw_handbag(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Telephone box (160-161). Guide: segments, polylines; 20 / 15.
void draw_telephone_box(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Radio mast with signal arcs (162-163). Guide: arcs, segments, computed points; 49 / 29.
void draw_radio_mast(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
