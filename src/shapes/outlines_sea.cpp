// Outline drawings: sea creatures, leaves and the pine cone. Each member appends its picture to an
// empty sketch; the guide after each subject gives the means it is drawn with and its size as
// points / edges.
#include "shapes/outlines.h"

// Plump fish (357-358). Guide: arcs, polygons, ellipses, polylines; 30 / 28.
void draw_plump_fish(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Octopus (359-360). Guide: arcs, segments, polygons, ellipses, computed points; 45 / 36.
void draw_octopus(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pine cone (361-362). Guide: segments, computed points; 26 / 17.
void draw_pine_cone(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Maple leaf (363-364). Guide: polylines, computed points; 20 / 19.
void draw_maple_leaf(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Life ring (392). Guide: polygons, computed points; 44 / 36.
void draw_life_ring(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pointed leaf (396). Guide: segments, polylines; 8 / 7.
void draw_pointed_leaf(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Squid (408). Guide: arcs, polygons, computed points; 29 / 22.
void draw_squid(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Jellyfish (410). Guide: arcs, segments, computed points; 48 / 39.
void draw_jellyfish(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
