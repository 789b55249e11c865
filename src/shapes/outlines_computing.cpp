// Outline drawings: computer parts, chips, letters and the book. Each member appends its picture to
// an empty sketch; the guide after each subject gives the means it is drawn with and its size as
// points / edges.
#include "shapes/outlines.h"

// Joystick (218-219). Guide: segments, polygons, polylines; 22 / 21.
void draw_joystick(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Computer keyboard (255-256). Guide: segments, polylines, computed points; 28 / 16.
void draw_computer_keyboard(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Floppy disk (257-258). Guide: segments, polylines; 15 / 14.
void draw_floppy_disk(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Open book (261-262). Guide: segments, polylines; 16 / 12.
void draw_open_book(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Letter C (263-264). Guide: arcs, segments; 28 / 24.
void draw_letter_c(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Framed letters T and I (265-266). Guide: segments, polylines; 14 / 9.
void draw_framed_letters_t_i(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Sixteen-pin chip (267-268). Guide: arcs, polygons, polylines, computed points; 45 / 28.
void draw_sixteen_pin_chip(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Eight-pin chip (269-270). Guide: arcs, polygons, polylines, computed points; 29 / 20.
void draw_eight_pin_chip(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Square chip with pins on four sides (271-272). Guide: segments, polylines, computed points; 46
// / 25.
void draw_square_chip(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Processor chip (273-274). Guide: segments, polylines, computed points; 37 / 36.
void draw_processor_chip(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Chip with a four-pane window (275-276). Guide: segments, polygons, polylines, computed points; 40
// / 26.
void draw_windowed_chip(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pocket calculator (291-292). Guide: polylines, computed points; 22 / 15.
void draw_pocket_calculator(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
