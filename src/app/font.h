// The vector stroke font of all on-screen text: 46 glyphs on a 4 x 6 grid, drawn as immediate-mode
// line strips in the caller's colour, line width and two-dimensional projection (y up).
//
// A glyph is a stroke program of signed bytes: a pair (x, y) is a grid point of the current
// polyline, 127 lifts the pen, -128 where an x would be ends the glyph. One character cell is
// size wide and size high; a glyph covers 4/6 of the width, leaving a gap of 2/6.
#pragma once

#include <cstdint>

inline constexpr int8_t GLYPH_PEN_UP = 127; // ends the current polyline, starts a new one
inline constexpr int8_t GLYPH_END = -128;   // ends the glyph, read where an x would be
inline constexpr int GLYPH_GRID_WIDTH = 4;  // grid units across a glyph
inline constexpr int GLYPH_GRID_HEIGHT = 6; // grid units up a glyph; also the advance in units

// The stroke program of a byte, lower case as upper case; null for a byte the font lacks.
const int8_t* glyph_strokes(unsigned char byte);

// Draws a NUL-terminated string left to right from the lower-left corner (x, y) of its first
// cell, each cell size x size in the caller's units; bytes without a glyph advance a cell blank.
void draw_text(const char* text, float x, float y, float size);
