// Outline drawings: faces, ghosts, space creatures and the hand. Each member appends its picture to
// an empty sketch; the guide after each subject gives the means it is drawn with and its size as
// points / edges.
#include "shapes/outlines.h"

// Smiling face (64-65). Guide: arcs, polygons; 39 / 38.
void draw_smiling_face(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Angry face (114-115). Guide: arcs, segments, polygons; 43 / 40.
void draw_angry_face(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Sad face (116-117). Guide: arcs, polygons; 39 / 38.
void draw_sad_face(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pixel alien (120-121). Guide: polygons, polylines; 32 / 32.
void draw_pixel_alien(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Flying saucer (122-123). Guide: arcs, ellipses, computed points; 54 / 53.
void draw_flying_saucer(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Chomping disc facing a dot (124-125). Guide: arcs, polygons, computed points; 37 / 37.
void draw_chomping_disc(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Alien head (126-127). Guide: ellipses, computed points; 40 / 40.
void draw_alien_head(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tadpole (128-129). Guide: arcs, segments, polylines; 21 / 18.
void draw_tadpole(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Hand (132-133). Guide: polylines; 18 / 18.
void draw_hand(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Arcade ghost (138-139). Guide: polygons, computed points; 47 / 47.
void draw_arcade_ghost(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Open mouth with teeth (144-145). Guide: arcs, computed points; 53 / 46.
void draw_open_mouth(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
