// The body pool and spawning.
//
// sync_body_pool lays the live slots out as [magnifiers | glass balls | mirror balls | ordinary]
// and spawns every slot that is new or whose kind changed; spawn_body draws shape, size, axis,
// spin bias, angle, hue offset and up to 80 candidate positions, in that order, from the one
// random generator.
//
// The clearance question "does any slot j < n, j != self overlap this candidate" is answered
// from a hashed grid of the spawned slots' stored positions: only the cells within reach (the
// candidate's size + the largest stored size + the gap) are visited, and each slot found there
// gets the same single-precision overlap test the plain scan uses, so both give the same answer.
// A query that would visit more cells than there are neighbours scans instead.
#include "bodies/pool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "settings/settings.h"
#include "shapes/mesh.h"
#include "shapes/random.h"

using prismfall::settings;
using prismfall::shape_state;

namespace prismfall {

BodyState body_state = {};

} // namespace prismfall

using prismfall::body_state;

inline constexpr float FULL_TURN = (float)TWO_PI; // radians, single precision: 6.2831855
inline constexpr float MIN_AXIS_LENGTH = 0.0001f; // shorter spin-axis draws fall back to +x

// --- Clearance grid ---------------------------------------------------------------------------

inline constexpr int GRID_BUCKETS = 16384;       // hash buckets, a power of two
inline constexpr int NO_SLOT = -1;               // end of a bucket's chain, or not in the grid
inline constexpr float GRID_MIN_CELL = 1.0f;     // smallest cell side, world units
inline constexpr int GRID_COORD_LIMIT = 1 << 20; // cell coordinates are clamped to +-this
// Reach is widened by this fraction and distance so that float rounding of the overlap test can
// never find a slot outside the visited cells.
inline constexpr float REACH_SLACK_FRACTION = 0.001f;
inline constexpr float REACH_SLACK_UNITS = 0.01f; // world units

struct ClearanceGrid {
    float cell;                 // cell side, world units
    float largest_size;         // at least the size of every slot in the grid; never lowered
    int member_limit;           // every slot in the grid lies below this index
    int32_t head[GRID_BUCKETS]; // first slot of each bucket's chain
    int32_t next[MAX_BODIES];   // next slot in the same bucket
    int32_t prev[MAX_BODIES];   // previous slot in the same bucket
    int32_t bucket[MAX_BODIES]; // the slot's bucket, NO_SLOT when not in the grid
};

static ClearanceGrid grid;

// The single-precision overlap test of a candidate against slot j.
static bool overlaps_slot(float x, float y, float z, float size, const Body& other) {
    const float reach = size + other.size + CLEARANCE_GAP;
    const float dx = x - other.x;
    const float dy = y - other.y;
    const float dz = z - other.z;
    return reach * reach > dx * dx + dy * dy + dz * dz;
}

static bool scan_overlaps(float x, float y, float z, float size, int neighbour_count,
                          int self_index) {
    for (int j = 0; j < neighbour_count; ++j) {
        if (j != self_index && overlaps_slot(x, y, z, size, body_state.pool[j])) return true;
    }
    return false;
}

static int cell_coordinate(float v) {
    const float c = std::floor(v / grid.cell);
    if (!(c > (float)-GRID_COORD_LIMIT)) return -GRID_COORD_LIMIT; // also NaN
    if (c > (float)GRID_COORD_LIMIT) return GRID_COORD_LIMIT;
    return (int)c;
}

static int bucket_of(int cx, int cy, int cz) {
    const uint32_t h =
        (uint32_t)cx * 73856093u ^ (uint32_t)cy * 19349663u ^ (uint32_t)cz * 83492791u;
    return (int)(h & (GRID_BUCKETS - 1));
}

static int bucket_of_slot(const Body& b) {
    return bucket_of(cell_coordinate(b.x), cell_coordinate(b.y), cell_coordinate(b.z));
}

static void unlink_slot(int i) {
    const int b = grid.bucket[i];
    if (b == NO_SLOT) return;
    if (grid.prev[i] != NO_SLOT)
        grid.next[grid.prev[i]] = grid.next[i];
    else
        grid.head[b] = grid.next[i];
    if (grid.next[i] != NO_SLOT) grid.prev[grid.next[i]] = grid.prev[i];
    grid.bucket[i] = NO_SLOT;
}

static void link_slot(int i, int b) {
    grid.prev[i] = NO_SLOT;
    grid.next[i] = grid.head[b];
    if (grid.head[b] != NO_SLOT) grid.prev[grid.head[b]] = i;
    grid.head[b] = i;
    grid.bucket[i] = b;
    if (i >= grid.member_limit) grid.member_limit = i + 1;
}

// A cell spans two of the largest bodies and their gap, so most queries visit 3 x 3 x 3 cells.
static float cell_for(float largest_size) {
    return std::max(GRID_MIN_CELL, 2.0f * largest_size + CLEARANCE_GAP);
}

static void empty_grid() {
    grid.largest_size = 0.0f;
    grid.cell = cell_for(0.0f);
    grid.member_limit = 0;
    std::fill(std::begin(grid.head), std::end(grid.head), NO_SLOT);
    std::fill(std::begin(grid.bucket), std::end(grid.bucket), NO_SLOT);
}

// Relinks every member under cells sized for the largest body.
static void regrid() {
    grid.cell = cell_for(grid.largest_size);
    std::fill(std::begin(grid.head), std::end(grid.head), NO_SLOT);
    for (int i = 0; i < grid.member_limit; ++i) {
        if (grid.bucket[i] != NO_SLOT) link_slot(i, bucket_of_slot(body_state.pool[i]));
    }
}

void rebuild_clearance_grid() {
    empty_grid();
    for (int i = 0; i < body_state.initialised; ++i) {
        grid.largest_size = std::max(grid.largest_size, body_state.pool[i].size);
        grid.bucket[i] = 0; // a member, relinked below
        grid.member_limit = i + 1;
    }
    regrid();
}

// The grid starts out as zero-filled static storage: empty it properly on first use.
static void ensure_grid() {
    if (grid.cell == 0.0f) empty_grid();
}

void body_moved(int i) {
    if (i < 0 || i >= MAX_BODIES) return;
    ensure_grid();
    const Body& b = body_state.pool[i];
    if (b.size > grid.largest_size) grid.largest_size = b.size;
    const int bucket = bucket_of_slot(b);
    if (bucket == grid.bucket[i]) return;
    unlink_slot(i);
    link_slot(i, bucket);
}

int clearance_grid_fault() {
    ensure_grid();
    int members = 0;
    for (int i = 0; i < body_state.initialised; ++i) {
        if (grid.bucket[i] != bucket_of_slot(body_state.pool[i])) return i;
        if (body_state.pool[i].size > grid.largest_size) return i;
    }
    for (int i = 0; i < MAX_BODIES; ++i)
        members += grid.bucket[i] != NO_SLOT;
    // Every member sits in the chain of the bucket it records, once: a broken link hides slots.
    int linked = 0;
    for (int b = 0; b < GRID_BUCKETS; ++b) {
        for (int j = grid.head[b]; j != NO_SLOT && linked <= members; j = grid.next[j]) {
            if (grid.bucket[j] != b) return j;
            linked += 1;
        }
    }
    if (linked == members) return -1;
    for (int i = 0; i < MAX_BODIES; ++i)
        if (grid.bucket[i] != NO_SLOT) return i;
    return 0;
}

// Bodies larger than the cells were sized for make queries visit many cells: resize them.
static void refit_grid() {
    if (cell_for(grid.largest_size) > 2.0f * grid.cell) regrid();
}

static bool grid_overlaps(float x, float y, float z, float size, int neighbour_count,
                          int self_index) {
    ensure_grid();
    refit_grid();
    float reach = size + grid.largest_size + CLEARANCE_GAP;
    reach += reach * REACH_SLACK_FRACTION + REACH_SLACK_UNITS;
    const int x0 = cell_coordinate(x - reach), x1 = cell_coordinate(x + reach);
    const int y0 = cell_coordinate(y - reach), y1 = cell_coordinate(y + reach);
    const int z0 = cell_coordinate(z - reach), z1 = cell_coordinate(z + reach);
    const int64_t cells = (int64_t)(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1);
    if (cells > neighbour_count) return scan_overlaps(x, y, z, size, neighbour_count, self_index);
    for (int cx = x0; cx <= x1; ++cx) {
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cz = z0; cz <= z1; ++cz) {
                for (int j = grid.head[bucket_of(cx, cy, cz)]; j != NO_SLOT; j = grid.next[j]) {
                    if (j >= neighbour_count || j == self_index) continue;
                    if (overlaps_slot(x, y, z, size, body_state.pool[j])) return true;
                }
            }
        }
    }
    return false;
}

bool position_overlaps(float x, float y, float z, float size, int neighbour_count, int self_index) {
    if (neighbour_count <= 0) return false;
    if (!body_state.clearance_grid_enabled)
        return scan_overlaps(x, y, z, size, neighbour_count, self_index);
    return grid_overlaps(x, y, z, size, neighbour_count, self_index);
}

// --- Pool ---------------------------------------------------------------------------------------

void reset_body_pool() {
    std::memset(body_state.pool, 0, sizeof body_state.pool);
    body_state.active = 0;
    body_state.initialised = 0;
    body_state.shape_cycle_counter = 0;
    empty_grid();
}

// A lens kind's slot count: its setting within 0 .. 1000, none when the catalogue lacks it.
static int lens_slots(int count, int32_t lens_shape) {
    if (lens_shape < 0) return 0;
    return std::clamp(count, LENS_COUNT_MIN, LENS_COUNT_MAX);
}

static int ordinary_slots() {
    return effective_density(settings.density, settings.render_dist);
}

void sync_body_pool() {
    // The lens kinds take the first slots, each kind's end the next one's start.
    const int magnifiers_end = lens_slots(settings.mag_count, shape_state.magnifier_shape);
    const int glass_balls_end =
        magnifiers_end + lens_slots(settings.glass_count, shape_state.glass_ball_shape);
    const int lenses_end =
        glass_balls_end + lens_slots(settings.mirror_count, shape_state.mirror_ball_shape);
    const int total = lenses_end + std::min(MAX_BODIES - lenses_end, ordinary_slots());
    for (int i = 0; i < total; ++i) {
        const int32_t required = i < magnifiers_end    ? shape_state.magnifier_shape
                                 : i < glass_balls_end ? shape_state.glass_ball_shape
                                 : i < lenses_end      ? shape_state.mirror_ball_shape
                                                       : -1;
        if (i < body_state.initialised && body_state.pool[i].lens_shape == required) continue;
        body_state.pool[i].lens_shape = required;
        spawn_body(body_state.pool[i], true, i, i);
    }
    if (body_state.initialised < total) body_state.initialised = total;
    body_state.active = total;
}

// An ordinary slot's shape covers the whole catalogue; a lens slot shows either of its pair.
static int32_t pick_shape(int32_t lens_shape) {
    const int32_t count =
        shape_state.catalogue.shape_count > 0 ? shape_state.catalogue.shape_count : 1;
    if (lens_shape >= 0) return random_draw() % 2 == 0 ? lens_shape + 1 : lens_shape;
    if (!settings.cycle_shapes) return random_draw() % count;
    if (body_state.shape_cycle_counter < 0) body_state.shape_cycle_counter = 0;
    const int32_t shape = body_state.shape_cycle_counter % count;
    body_state.shape_cycle_counter = shape + 1; // the same sequence, without running into overflow
    return shape;
}

// The normalised point of the cube [-1, 1]^3 (not uniform on the sphere).
static void sample_axis(float axis[3]) {
    const float a = 2.0f * random_unit() - 1.0f;
    const float b = 2.0f * random_unit() - 1.0f;
    const float c = 2.0f * random_unit() - 1.0f;
    const float length = std::sqrt(a * a + b * b + c * c);
    if (length < MIN_AXIS_LENGTH) {
        axis[0] = 1.0f, axis[1] = 0.0f, axis[2] = 0.0f;
        return;
    }
    axis[0] = a / length, axis[1] = b / length, axis[2] = c / length;
}

// A created body: uniform in the ball of the render distance.
static void sample_ball_position(float radius, float& x, float& y, float& z) {
    const float c = 2.0f * random_unit() - 1.0f;
    const float phi = random_unit() * FULL_TURN;
    const float s = std::sqrt(1.0f - c * c);
    const float d = std::cbrt(random_unit()) * radius;
    x = std::cos(phi) * s * d;
    y = std::sin(phi) * s * d;
    z = c * d;
}

// A recycled body: on the far cap of the sphere, on the side bodies approach from.
static void sample_cap_position(float radius, float& x, float& y, float& z) {
    const float rho = std::sqrt(random_unit()) * RECYCLE_CAP_SPREAD * radius;
    const float phi = random_unit() * FULL_TURN;
    const float side = settings.speed >= 0.0f ? 1.0f : -1.0f;
    x = std::cos(phi) * rho;
    y = std::sin(phi) * rho;
    z = side * std::sqrt(radius * radius - rho * rho) * RECYCLE_INSET;
}

// The body's pool slot, -1 for a record outside the pool (compared as addresses, since pointer
// arithmetic between unrelated objects is undefined).
static int slot_of(const Body& body) {
    const uintptr_t at = (uintptr_t)&body;
    const uintptr_t base = (uintptr_t)body_state.pool;
    if (at < base || at >= base + sizeof body_state.pool) return -1;
    return (int)((at - base) / sizeof(Body));
}

void spawn_body(Body& body, bool full_fade, int neighbour_count, int self_index) {
    body.shape = pick_shape(body.lens_shape);
    const float top = std::max(settings.size_min, settings.size_max);
    body.size = settings.size_min + random_unit() * (top - settings.size_min);
    sample_axis(body.axis);
    body.spin_bias = 2.0f * random_unit() - 1.0f;
    body.angle = random_unit() * FULL_TURN;
    body.hue_offset = random_unit() * HUE_TURN;
    body.fade = full_fade ? 1.0f : 0.0f;

    const float radius = settings.render_dist;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    for (int candidate = 0; candidate < SPAWN_CANDIDATES; ++candidate) {
        if (full_fade)
            sample_ball_position(radius, x, y, z);
        else
            sample_cap_position(radius, x, y, z);
        if (!position_overlaps(x, y, z, body.size, neighbour_count, self_index)) break;
    }
    body.x = x, body.y = y, body.z = z;
    body_moved(slot_of(body));
}
