// Outline drawings: the flat chess pieces and the flat twins of the lathe objects. Each member
// appends its picture to an empty sketch; the guide after each subject gives the means it is drawn
// with and its size as points / edges.
#include "shapes/outlines.h"

// Chess pawn (180). Guide: mirrored outlines; 22 / 22.
void draw_chess_pawn(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Chess rook (181). Guide: segments, mirrored outlines, computed points; 32 / 23.
void draw_chess_rook(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Chess bishop (182). Guide: segments, mirrored outlines; 27 / 26.
void draw_chess_bishop(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Chess king (183). Guide: segments, mirrored outlines; 26 / 24.
void draw_chess_king(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Chess queen (184). Guide: mirrored outlines, computed points; 49 / 44.
void draw_chess_queen(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Candle in candlestick (185). Guide: segments, mirrored outlines; 26 / 22.
void draw_candlestick(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Mug (186). Guide: arcs, mirrored outlines; 16 / 15.
void draw_mug(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Bottle with a ball-shaped cap (187). Guide: polygons, mirrored outlines; 26 / 26.
void draw_ball_capped_bottle(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Tall vase (188). Guide: mirrored outlines; 21 / 21.
void draw_tall_vase(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Crystal (189). Guide: segments, mirrored outlines; 14 / 12.
void draw_crystal(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Pineapple (190). Guide: segments, mirrored outlines, computed points; 33 / 22.
void draw_pineapple(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}

// Ring (191). Guide: polygons; 38 / 38.
void draw_ring(OutlineSketch* sketch) {
    draw_placeholder(sketch);
}
