// Outline drawings: signs and punctuation. Each member appends its picture to an empty sketch;
// the guide after each subject gives the means it is drawn with and its size as points / edges.
#include "shapes/outlines.h"

// Three-lobed spinner (66-67). Guide: arcs, polygons; 38 / 35.
void draw_three_lobed_spinner(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Peace sign (68-69). Guide: polygons, computed points; 23 / 22.
void draw_peace_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Cross (70-71). Guide: polylines; 12 / 12.
void draw_cross(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Question mark (72-73). Guide: arcs, polygons, computed points; 19 / 18.
void draw_question_mark(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Exclamation mark (74-75). Guide: polygons, polylines; 10 / 10.
void draw_exclamation_mark(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hash sign (76-77). Guide: segments; 8 / 4.
void draw_hash_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Dollar sign (78-79). Guide: segments, polylines; 12 / 10.
void draw_dollar_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pound sign (80-81). Guide: arcs, segments, computed points; 15 / 13.
void draw_pound_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// At sign (118-119). Guide: arcs, segments, polygons; 35 / 33.
void draw_at_sign(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
