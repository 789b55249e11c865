// The body pool: every tumbling body of the field, fixed in one static array, which slots are
// live and which of them are lenses, and how a body is (re)spawned with its shape, size, spin,
// colour and position.
//
// Live slots are 0 .. body_state.active - 1, ordered magnifiers, glass balls, mirror balls, then
// ordinary bodies; the lenses come on top of the density's count. A new position keeps clear of
// its neighbours: up to 80 candidates, the first that overlaps no earlier slot wins. A grid of
// the stored positions answers that question without scanning every slot.
//
// The grid is right only while two rules hold:
// - A spawned slot's x, y, z and size change only through spawn_body and move_body, which tell
//   the grid (body_moved). Code that writes them directly, as tests do, rebuilds the grid after.
// - The grid's largest size only grows: a query reaches as far as the largest body it may meet,
//   so lowering it while a larger body is linked would miss that body's overlaps. Only a rebuild
//   or an emptied pool measures it afresh.
// Debug builds hold the grid against a plain scan every GRID_CHECK_PERIOD frames and name a slot
// that a forgotten writer left behind.
#pragma once

#include <cstdint>

#include "base/angles.h"
#include "settings/settings.h"

// Pool capacity, bodies: the density's ceiling, which lenses and ordinary bodies share.
inline constexpr int MAX_BODIES = DENSITY_MAX;
inline constexpr int SPAWN_CANDIDATES = 80;       // positions tried before the last one is kept
inline constexpr float CLEARANCE_GAP = 0.6f;      // free space kept between two bodies, units
inline constexpr float RECYCLE_CAP_SPREAD = 0.9f; // far-cap disc radius, fraction of render_dist
inline constexpr float RECYCLE_INSET = 0.999f;    // a recycled body starts just inside the sphere
// Spin angle period, radians (40 pi): the spin and every higher-dimensional plane turn by
// multiples of 0.05 of the angle, so all of them repeat after it. Keeping the angle below it
// keeps the float angle precise however long a body lives.
inline constexpr double ANGLE_PERIOD = 20.0 * TWO_PI;
inline constexpr int GRID_CHECK_PERIOD = 600; // frames between Debug-build checks of the grid

// One pool slot. Its position and size are written only by spawn_body and move_body (see the
// grid's rules above).
struct Body {
    int32_t shape;      // catalogue index of the mesh shown
    float x, y;         // position across and up, world units
    float z;            // depth ahead of the viewer, world units; drawn at (x, y, -z)
    float size;         // uniform scale of the mesh, world units
    float axis[3];      // spin axis, unit length
    float spin_bias;    // -1 .. 1; spin rate is the tumble rate times 4^(bias x variance)
    float angle;        // spin angle about axis, radians, within [0, ANGLE_PERIOD)
    float hue_offset;   // degrees 0 .. 360 added to the hue in multicolour mode
    float fade;         // fade-in factor 0 .. 1, multiplies the alpha
    int32_t lens_shape; // the slot's lens pair (first index), or -1 for an ordinary slot
};

// A list of lens bodies of one kind, in pool order.
struct LensList {
    int32_t bodies[MAX_BODIES];
    int count;
};

namespace prismfall {

// The bodies room's state: one record in static storage.
struct BodyState {
    Body pool[MAX_BODIES];
    int active = 0;              // live slots, 1 .. 7200 once the pool is filled
    int initialised = 0;         // slots below this were spawned at least once
    int shape_cycle_counter = 0; // next catalogue index in cycle mode
    // When false every clearance test scans the earlier slots one by one (the reference the grid
    // is held against in tests and benchmarks). Read at each test.
    bool clearance_grid_enabled = true;
    // The body pass's frustum: left, right, bottom, top, near, far; (a, b, c) unit length.
    double frustum_planes[6][4] = {};
    // The body pass's lens bodies by kind, listed for the lens passes.
    LensList magnifiers = {};
    LensList glass_balls = {};
    LensList mirror_balls = {};
};

extern BodyState body_state;

} // namespace prismfall

// Puts the pool back to its state at process start (every slot zero, nothing live).
void reset_body_pool();

// Fits the live slots to the current settings: lens counts and boundaries, the density's count
// scaled by the render distance, fresh spawns for new slots and for slots whose kind changed.
// Idempotent.
void sync_body_pool();

// Gives the slot a new shape, size, spin, colour and position. full_fade: created (uniform in the
// render ball, fully visible) rather than recycled (far cap, fading in). The position keeps clear
// of slots 0 .. neighbour_count - 1 other than self_index.
void spawn_body(Body& body, bool full_fade, int neighbour_count, int self_index);

// True when a body of this size at (x, y, z) overlaps any slot j < neighbour_count, j !=
// self_index (stored positions and sizes), by the plain scan or the grid as configured.
bool position_overlaps(float x, float y, float z, float size, int neighbour_count, int self_index);

// Tells the grid that slot i's stored position or size changed. Every writer of x, y, z or size
// of a spawned slot calls it.
void body_moved(int i);

// Rebuilds the grid from the stored positions of the spawned slots (after writing the pool
// directly).
void rebuild_clearance_grid();

// The first spawned slot the grid has lost track of (not linked under the bucket of its stored
// position, or larger than the largest size the grid reaches for), or -1 when the grid would
// answer every query as the plain scan does. A full pass over the slots and every bucket's chain:
// for checks, never for the frame loop of a release build.
int clearance_grid_fault();
