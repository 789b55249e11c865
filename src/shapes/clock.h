// The clock shapes: an analogue face and a 24-hour seven-segment display, each kept in the
// catalogue as a flat outline and as an extruded prism and redrawn from the local time every frame.
//
// Analogue: 24-gon dial, twelve tick strokes and three hands from one shared centre point, so
// 52 points and 39 edges (extruded 104 vertices, 130 edges). Digital: four cells of six grid
// points, two colon diamonds and a frame, always 36 points; 12 edges plus one per lit segment, from
// 20 (11:11) to 38 (08:08). The digital points never move, only its edges change with the time.
#pragma once

#include <cstdint>

#include "shapes/sketch.h"

// Seven-segment code of each decimal digit: bit 0 segment a (top), 1 b (upper right),
// 2 c (lower right), 3 d (bottom), 4 e (lower left), 5 f (upper left), 6 g (middle).
extern const uint8_t SEGMENT_MASKS[10];

// Draws the analogue face for the time; the hour hand creeps with the minutes, the minute and
// second hands jump in whole steps. Hours past 12 draw the same face as hour - 12.
void draw_analog_clock(OutlineSketch* sketch, int hour, int minute, int second);

// Draws HH:MM with leading zeros in four seven-segment cells, a colon and a frame.
void draw_digital_clock(OutlineSketch* sketch, int hour, int minute);

// Rewrites the four clock records named by clock_shapes (analogue flat, analogue extruded,
// digital flat, digital extruded) from the given time, each at unit radius. Does nothing while
// clock_shapes[0] is negative.
void refresh_clock_shapes_at(int hour, int minute, int second);

// Reads the local time once and rewrites the clock records from it; a time that cannot be read
// shows as 00:00:00.
void refresh_clock_shapes();
