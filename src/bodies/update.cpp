// The body side of the body pass and the view frustum.
//
// Per live slot, in pool order: move and spin (not while paused), fade in, recycle past the
// render distance (drawn again from the next frame), sort lenses out, cull against the six
// planes with a margin. Each frame costs at most six plane tests per body.
#include "bodies/update.h"

#include <algorithm>
#include <cmath>

#include "base/print.h"
#include "settings/settings.h"
#include "shapes/animated.h"
#include "shapes/clock.h"
#include "shapes/mesh.h"
#include "shapes/random.h"

using prismfall::body_state;
using prismfall::settings;
using prismfall::shape_state;

#ifndef NDEBUG
static int passes_since_grid_check = 0;
#endif

void reset_bodies() {
    reset_body_pool();
    body_state.clearance_grid_enabled = true;
    body_state.magnifiers.count = body_state.glass_balls.count = body_state.mirror_balls.count = 0;
    for (double* plane : body_state.frustum_planes)
        plane[0] = plane[1] = plane[2] = plane[3] = 0.0;
#ifndef NDEBUG
    passes_since_grid_check = 0;
#endif
}

inline constexpr double PLANE_MIN_LENGTH = 1e-12; // planes shorter than this stay unnormalised

FrameConstants derive_frame_constants() {
    FrameConstants k = {};
    const float speed = settings.speed / 100.0f;
    const float velocity =
        APPROACH_SPEED * (float)std::pow((double)std::fabs(speed), SPEED_EXPONENT);
    k.velocity = settings.speed < 0.0f ? -velocity : velocity;
    k.tumble_rate =
        (float)std::pow((double)(settings.tumble / 100.0f), TUMBLE_EXPONENT) * TUMBLE_RATE;
    k.tumble_variance = settings.tumble_var / 100.0f;
    return k;
}

void set_frustum_planes(const double p[16], const double m[16]) {
    double clip[4][4] = {}; // clip[row][col] of P x M, both column-major
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            double sum = 0.0;
            for (int n = 0; n < 4; ++n)
                sum += p[n * 4 + row] * m[col * 4 + n];
            clip[row][col] = sum;
        }
    }
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const double sign = i % 2 == 0 ? 1.0 : -1.0;
        double* plane = body_state.frustum_planes[i];
        for (int j = 0; j < 4; ++j)
            plane[j] = sign * clip[row][j] + clip[3][j];
        const double length =
            std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (!(length > PLANE_MIN_LENGTH)) continue;
        for (int j = 0; j < 4; ++j)
            plane[j] /= length;
    }
}

bool body_in_frustum(const Body& body, float d2) {
    const double px = body.x, py = body.y, pz = -(double)body.z;
    const double margin = CULL_DISTANCE_MARGIN * std::sqrt((double)d2) +
                          CULL_SIZE_MARGIN * body.size + CULL_FIXED_MARGIN;
    for (const double* plane : body_state.frustum_planes) {
        if (plane[0] * px + plane[1] * py + plane[2] * pz + plane[3] < -margin) return false;
    }
    return true;
}

static bool is_pair(int32_t shape, int32_t first) {
    return shape == first || shape == first + 1;
}

bool is_lens_shape(int32_t shape) {
    return is_pair(shape, shape_state.magnifier_shape) ||
           is_pair(shape, shape_state.glass_ball_shape) ||
           is_pair(shape, shape_state.mirror_ball_shape);
}

static void list_lens(LensList& list, int i) {
    if (list.count < MAX_BODIES) list.bodies[list.count++] = i;
}

// Puts a lens body into its list; false for a body drawn as lines.
static bool sort_lens(const Body& body, int i) {
    if (is_pair(body.shape, shape_state.magnifier_shape))
        list_lens(body_state.magnifiers, i);
    else if (is_pair(body.shape, shape_state.glass_ball_shape))
        list_lens(body_state.glass_balls, i);
    else if (is_pair(body.shape, shape_state.mirror_ball_shape))
        list_lens(body_state.mirror_balls, i);
    else
        return false;
    return true;
}

// The angle taken into [0, ANGLE_PERIOD), where nothing drawn changes and a float keeps about
// 1e-5 radians of resolution; an angle left to grow would after hours turn in visible steps.
static float wrap_angle(float angle) {
    if (angle >= 0.0f && angle < (float)ANGLE_PERIOD) return angle;
    double wrapped = std::fmod((double)angle, ANGLE_PERIOD);
    if (wrapped < 0.0) wrapped += ANGLE_PERIOD;
    const float stored = (float)wrapped;
    // A hair below a full period rounds up to it as a float, which is outside the range.
    return stored < (float)ANGLE_PERIOD ? stored : 0.0f;
}

void move_body(Body& body, int i, const FrameConstants& k, float step) {
    if (settings.paused) return;
    body.z -= k.velocity * step;
    const float spread =
        (float)std::pow(SPIN_SPREAD_BASE, (double)(k.tumble_variance * body.spin_bias));
    body.angle = wrap_angle(body.angle + spread * k.tumble_rate * step);
    body_moved(i);
}

BodyStep advance_body(int i, const FrameConstants& k, float step, float& d2) {
    Body& body = body_state.pool[i];
    move_body(body, i, k, step);
    if (body.fade < 1.0f) body.fade = std::min(1.0f, body.fade + FADE_IN_RATE * step);
    d2 = body.x * body.x + body.y * body.y + body.z * body.z;
    if (d2 > settings.render_dist * settings.render_dist) {
        spawn_body(body, false, body_state.active, i);
        return BodyStep::hidden;
    }
    if (sort_lens(body, i)) return BodyStep::hidden;
    return body_in_frustum(body, d2) ? BodyStep::drawn : BodyStep::culled;
}

#ifndef NDEBUG
// Debug builds: every GRID_CHECK_PERIOD passes the clearance grid is held against a plain scan.
// A slot it lost names a writer of positions or sizes that forgot body_moved; the grid is rebuilt
// so that the fault is reported once.
static void check_clearance_grid() {
    if (++passes_since_grid_check < GRID_CHECK_PERIOD) return;
    passes_since_grid_check = 0;
    const int slot = clearance_grid_fault();
    if (slot < 0) return;
    print_to(stderr,
             "prismfall: the clearance grid lost slot %d: its position or size was written "
             "without body_moved\n",
             slot);
    rebuild_clearance_grid();
}
#endif

void begin_body_pass(double time) {
    sync_body_pool();
#ifndef NDEBUG
    check_clearance_grid();
#endif
    if (shape_state.clock_shapes[0] >= 0) refresh_clock_shapes();
    refresh_animated_shapes((float)time);
    body_state.magnifiers.count = body_state.glass_balls.count = body_state.mirror_balls.count = 0;
}
