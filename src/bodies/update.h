// The body side of one frame's body pass: motion, spin, fade-in, recycling, the lens lists and
// frustum culling, one body at a time, so that the renderer's loop (render/body_pass.h) draws
// each survivor at once. Nothing here draws or touches GL.
//
// The frustum is six normalised planes from a projection and a modelview matrix; a body is culled
// at the first plane it lies beyond by more than its margin (0.022 x distance + 1.9 x size +
// 3 units).
#pragma once

#include <cstdint>

#include "bodies/pool.h"

inline constexpr float APPROACH_SPEED = 120.0f;       // world units per second at speed 100 %
inline constexpr double SPEED_EXPONENT = 1.6;         // speed percent to approach velocity curve
inline constexpr float TUMBLE_RATE = 3.2f;            // radians per second at tumble 100 %
inline constexpr double TUMBLE_EXPONENT = 1.4;        // tumble percent to spin rate curve
inline constexpr double SPIN_SPREAD_BASE = 4.0;       // a body spins at w x 4^(bias x variance)
inline constexpr float FADE_IN_RATE = 2.2f;           // fade gained per second by a recycled body
inline constexpr double CULL_DISTANCE_MARGIN = 0.022; // cull margin per unit of distance
inline constexpr double CULL_SIZE_MARGIN = 1.9;       // cull margin per unit of body size
inline constexpr double CULL_FIXED_MARGIN = 3.0;      // cull margin, world units

// The motion constants of the body pass, derived from the settings.
struct FrameConstants {
    float velocity;        // approach velocity, world units per second (negative recedes)
    float tumble_rate;     // radians per second
    float tumble_variance; // 0 .. 1
};

// Puts the body room's run state back to its value at process start: the pool, the lens lists,
// the frustum planes and the clearance grid.
void reset_bodies();

// The constants for the current settings.
FrameConstants derive_frame_constants();

// Writes body_state.frustum_planes from a projection and a modelview matrix, both column-major.
void set_frustum_planes(const double projection[16], const double modelview[16]);

// True when the body (at distance sqrt(d2) from the origin) lies within the margin of every
// frustum plane.
bool body_in_frustum(const Body& body, float d2);

// One body's motion for a step of step seconds, slot i of the pool: approach, and spin with the
// angle kept within [0, ANGLE_PERIOD) (either direction). Nothing moves while paused.
void move_body(Body& body, int i, const FrameConstants& k, float step);

// The start of the body pass: fit the pool, refresh the clock and animated shapes to the time
// (seconds), empty the lens lists.
void begin_body_pass(double time);

// What a slot's step of the body pass left it as this frame.
enum class BodyStep {
    hidden, // recycled past the render distance, or a lens: drawn by no view as lines
    culled, // outside the frustum of the first view
    drawn,  // to be drawn as lines
};

// One live slot i of the body pass, a step of step seconds: move, fade in, recycle past the
// render distance, list a lens, cull. d2 gets its squared distance from the origin.
BodyStep advance_body(int i, const FrameConstants& k, float step, float& d2);

// True when the shape is one of the lens shapes, drawn by the lens passes instead of as lines.
bool is_lens_shape(int32_t shape);
