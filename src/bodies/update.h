// The body pass of one frame: motion, spin, fade-in, recycling, the lens lists, frustum culling,
// and the brightness and alpha each surviving body is drawn with, at once, inside the loop.
//
// The frustum is six normalised planes from the current projection and modelview matrices; a
// body is culled at the first plane it lies beyond by more than its margin
// (0.022 x distance + 1.9 x size + 3 units).
#pragma once

#include <cstdint>

#include "bodies/pool.h"

inline constexpr float APPROACH_SPEED = 120.0f;       // world units per second at speed 100 %
inline constexpr double SPEED_EXPONENT = 1.6;         // speed percent to approach velocity curve
inline constexpr float TUMBLE_RATE = 3.2f;            // radians per second at tumble 100 %
inline constexpr double TUMBLE_EXPONENT = 1.4;        // tumble percent to spin rate curve
inline constexpr double SPIN_SPREAD_BASE = 4.0;       // a body spins at w x 4^(bias x variance)
inline constexpr float FADE_IN_RATE = 2.2f;           // fade gained per second by a recycled body
inline constexpr float GLOW_THRESHOLD = 0.001f;       // glow or flicker fractions at or below: off
inline constexpr double CULL_DISTANCE_MARGIN = 0.022; // cull margin per unit of distance
inline constexpr double CULL_SIZE_MARGIN = 1.9;       // cull margin per unit of body size
inline constexpr double CULL_FIXED_MARGIN = 3.0;      // cull margin, world units
inline constexpr float FLICKER_DEPTH = 0.6f;          // largest brightness drop at full flicker

// The frame constants of the body pass, derived from the settings.
struct FrameConstants {
    float velocity;        // approach velocity, world units per second (negative recedes)
    float tumble_rate;     // radians per second
    float tumble_variance; // 0 .. 1
    float flicker;         // 0 .. 1
    float glow;            // 0 .. 1
    bool bloom_active;     // framebuffers, the bloom setting and some glow
};

// A list of lens bodies of one kind, in pool order.
struct LensList {
    int32_t bodies[MAX_BODIES];
    int count;
};

extern double frustum_planes[6][4]; // left, right, bottom, top, near, far; (a, b, c) unit length
extern LensList magnifier_list;
extern LensList glass_ball_list;
extern LensList mirror_ball_list;
extern FrameConstants frame_constants; // of the current body pass

// The constants for the current settings.
FrameConstants derive_frame_constants();

// Reads the GL projection and modelview matrices and writes frustum_planes.
void update_frustum_planes();

// True when the body (at distance sqrt(d2) from the origin) lies within the margin of every
// frustum plane.
bool body_in_frustum(const Body& body, float d2);

// One body's motion for a step of step seconds, slot i of the pool: approach, and spin with the
// angle kept within [0, ANGLE_PERIOD) (either direction). Nothing moves while paused.
void move_body(Body& body, int i, const FrameConstants& k, float step);

// The body pass: fit the pool, refresh the clock and animated shapes, then move, recycle, sort,
// cull and draw every live body, then the glow and lens passes.
void update_bodies(float dt, double now);

// Draws the field once more into another view (the current context, matrices, frustum planes
// and frame size), as this frame's body pass left it: every live body but the lenses and those
// just recycled, culled against the current frustum, then the bloom and the lens passes, as in
// the first view, moving and recycling nothing (its batches count). A body the first view drew
// keeps its flicker; one it culled takes its draw from flicker_draw (0 .. 32767), so the program's
// random sequence is left alone.
void draw_bodies_again(int (*flicker_draw)());
