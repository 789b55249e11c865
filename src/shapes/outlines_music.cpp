// Outline drawings: music, games and targets. Each member appends its picture to an empty sketch;
// the guide after each subject gives the means it is drawn with and its size as points / edges.
#include "shapes/outlines.h"

// Cassette tape (411-412). Guide: polygons, polylines, computed points; 52 / 47.
void draw_cassette_tape(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Archery target (413-414). Guide: polygons; 101 / 101 (large: its prism keeps the front copy and
// the back points that fit).
void draw_archery_target(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Vinyl record (415-416). Guide: segments, polygons; 62 / 61.
void draw_vinyl_record(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Ring of tick marks around an eye (417-418). Guide: arcs, segments, polygons, computed points; 118
// / 88 (large: its prism keeps the front copy and the back points that fit).
void draw_tick_ring_eye(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Kite (419-420). Guide: segments, polygons, polylines, computed points; 29 / 26.
void draw_kite(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Baseball (421-422). Guide: arcs, polygons, computed points; 58 / 46.
void draw_baseball(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Piano keyboard (431-432). Guide: segments, polylines, computed points; 56 / 46.
void draw_piano_keyboard(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tennis ball (475-476). Guide: arcs, polygons; 28 / 26.
void draw_tennis_ball(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
