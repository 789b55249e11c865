// The clock shapes, drawn into one stack sketch and converted straight into their four reserved
// catalogue records every frame.
//
// Analogue: dial 24 points / 24 edges, ticks 24 / 12, hands 4 / 3: 52 points, 39 edges.
// Digital: per cell 6 grid points and one edge per lit segment, colon 8 / 8, frame 4 / 4:
// 36 points, 12 + lit segments edges. Both stay far below the sketch and mesh capacities.
#include "shapes/clock.h"

#include <cmath>
#include <ctime>

#include "base/angles.h"
#include "shapes/mesh.h"

using prismfall::shape_state;

constexpr uint8_t SEGMENT_MASKS[10] = {
    63,  // 0: a b c d e f
    6,   // 1: b c
    91,  // 2: a b d e g
    79,  // 3: a b c d g
    102, // 4: b c f g
    109, // 5: a c d f g
    125, // 6: a c d e f g
    7,   // 7: a b c
    127, // 8: every segment
    111, // 9: a b c d f g
};

namespace {

constexpr double TWELVE_O_CLOCK = 90.0; // angle of a hand pointing up, degrees

constexpr double DIAL_RADIUS = 1.0; // sketch units
constexpr int DIAL_SIDES = 24;      // points of the dial polygon
constexpr int TICK_COUNT = 12;      // one stroke per hour
constexpr double TICK_STEP = 30.0;  // degrees between ticks, the first at three o'clock
constexpr double TICK_INNER = 0.86; // inner end of a tick, sketch units from the centre
constexpr double TICK_OUTER = 0.97; // outer end of a tick, sketch units from the centre

constexpr double HOUR_HAND = 0.5;         // hour hand length, sketch units
constexpr double MINUTE_HAND = 0.74;      // minute hand length, sketch units
constexpr double SECOND_HAND = 0.84;      // second hand length, sketch units
constexpr double DEGREES_PER_HOUR = 30.0; // hour hand turn per hour
constexpr double DEGREES_PER_STEP = 6.0;  // minute and second hand turn per minute or second

constexpr int DIGIT_CELLS = 4; // hour tens, hour units, minute tens, minute units
// Left edge x of each cell, sketch units; the colon sits in the wider gap after the second.
constexpr double CELL_LEFT[DIGIT_CELLS] = {
    -0.92, // hour tens
    -0.5,  // hour units
    0.18,  // minute tens
    0.6,   // minute units
};
constexpr double CELL_WIDTH = 0.3;       // sketch units
constexpr double CELL_HALF_HEIGHT = 0.3; // a cell spans -0.3 .. 0.3
constexpr int GRID_POINTS = 6;           // P0 .. P5 of one cell
constexpr int SEGMENTS = 7;              // a .. g

// The two grid points each segment joins, in the order the lit segments are drawn.
constexpr int SEGMENT_ENDS[SEGMENTS][2] = {
    {0, 1}, // a: top
    {1, 3}, // b: upper right
    {3, 5}, // c: lower right
    {4, 5}, // d: bottom
    {2, 4}, // e: lower left
    {0, 2}, // f: upper left
    {2, 3}, // g: middle
};

constexpr double COLON_X = -0.02;        // centre x of both colon dots, sketch units
constexpr double COLON_LOWER_Y = -0.174; // centre y of the lower dot
constexpr double COLON_UPPER_Y = 0.12;   // centre y of the upper dot
constexpr double COLON_RADIUS = 0.035;   // sketch units
constexpr int COLON_SIDES = 4;           // each dot a small diamond

constexpr int FRAME_CORNERS = 4; // the frame is a closed rectangle
constexpr SketchPoint FRAME[FRAME_CORNERS] = {
    {-1.12, -0.55}, // lower left
    {1.12, -0.55},  // lower right
    {1.12, 0.55},   // upper right
    {-1.12, 0.55},  // upper left
};

void empty_sketch(OutlineSketch* sketch) {
    sketch->vertex_count = 0;
    sketch->edge_count = 0;
}

// One hand from the shared centre point to its end at the given length and clock angle.
void draw_hand(OutlineSketch* sketch, int centre, double length, double degrees) {
    const double angle = degrees * DEGREE;
    const int end = sketch_add_vertex(sketch, length * std::cos(angle), length * std::sin(angle));
    sketch_add_edge(sketch, centre, end);
}

// One seven-segment cell with its left edge at x: all six grid points, then the lit segments.
void draw_digit(OutlineSketch* sketch, double x, int digit) {
    const int first = sketch->vertex_count;
    for (int row = 0; row < GRID_POINTS / 2; ++row) {
        const double y = CELL_HALF_HEIGHT - row * CELL_HALF_HEIGHT;
        sketch_add_vertex(sketch, x, y);
        sketch_add_vertex(sketch, x + CELL_WIDTH, y);
    }
    // Non-negative remainder, so any digit value names a row of the table.
    const int mask = SEGMENT_MASKS[(digit % 10 + 10) % 10];
    for (int s = 0; s < SEGMENTS; ++s) {
        if (!(mask & (1 << s))) continue;
        sketch_add_edge(sketch, first + SEGMENT_ENDS[s][0], first + SEGMENT_ENDS[s][1]);
    }
}

// Converts a freshly drawn sketch into the clock record at index, if one is reserved there.
void store_clock(int32_t index, const OutlineSketch& sketch, double depth) {
    if (index < 0 || index >= MAX_SHAPES) return;
    sketch_to_mesh(shape_state.catalogue.meshes[index], sketch, depth);
}

} // namespace

// The analogue face: dial, hour ticks, then the hour, minute and second hands.
void draw_analog_clock(OutlineSketch* sketch, int hour, int minute, int second) {
    sketch_polygon(sketch, 0, 0, DIAL_RADIUS, DIAL_SIDES);
    for (int k = 0; k < TICK_COUNT; ++k) {
        const double angle = TICK_STEP * k * DEGREE;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        sketch_segment(sketch, TICK_INNER * c, TICK_INNER * s, TICK_OUTER * c, TICK_OUTER * s);
    }
    const int centre = sketch_add_vertex(sketch, 0, 0);
    const double hours = hour % 12 + minute / 60.0;
    draw_hand(sketch, centre, HOUR_HAND, TWELVE_O_CLOCK - DEGREES_PER_HOUR * hours);
    draw_hand(sketch, centre, MINUTE_HAND, TWELVE_O_CLOCK - DEGREES_PER_STEP * minute);
    draw_hand(sketch, centre, SECOND_HAND, TWELVE_O_CLOCK - DEGREES_PER_STEP * second);
}

// The digital display: HH MM cells, the colon between hours and minutes, the frame.
void draw_digital_clock(OutlineSketch* sketch, int hour, int minute) {
    const int digits[DIGIT_CELLS] = {hour / 10, hour % 10, minute / 10, minute % 10};
    for (int i = 0; i < DIGIT_CELLS; ++i)
        draw_digit(sketch, CELL_LEFT[i], digits[i]);
    sketch_polygon(sketch, COLON_X, COLON_LOWER_Y, COLON_RADIUS, COLON_SIDES);
    sketch_polygon(sketch, COLON_X, COLON_UPPER_Y, COLON_RADIUS, COLON_SIDES);
    sketch_polyline(sketch, FRAME, FRAME_CORNERS, 1);
}

// Redraws all four clock records from one time, each through a freshly emptied sketch.
void refresh_clock_shapes_at(int hour, int minute, int second) {
    if (shape_state.clock_shapes[0] < 0) return;
    OutlineSketch sketch;
    empty_sketch(&sketch);
    draw_analog_clock(&sketch, hour, minute, second);
    store_clock(shape_state.clock_shapes[0], sketch, 0);
    empty_sketch(&sketch);
    draw_analog_clock(&sketch, hour, minute, second);
    store_clock(shape_state.clock_shapes[1], sketch, OUTLINE_EXTRUDE_DEPTH);
    empty_sketch(&sketch);
    draw_digital_clock(&sketch, hour, minute);
    store_clock(shape_state.clock_shapes[2], sketch, 0);
    empty_sketch(&sketch);
    draw_digital_clock(&sketch, hour, minute);
    store_clock(shape_state.clock_shapes[3], sketch, OUTLINE_EXTRUDE_DEPTH);
}

// Reads the local time once; when the clock or its conversion fails the display shows midnight
// rather than stale or random digits.
void refresh_clock_shapes() {
    if (shape_state.clock_shapes[0] < 0) return;
    struct tm local = {};
#ifdef _WIN32
    const __time64_t now = _time64(nullptr);
    const bool known = now != -1 && _localtime64_s(&local, &now) == 0;
#else
    const time_t now = time(nullptr);
    const bool known = now != (time_t)-1 && localtime_r(&now, &local) != nullptr;
#endif
    if (!known) local = tm{};
    refresh_clock_shapes_at(local.tm_hour, local.tm_min, local.tm_sec);
}
