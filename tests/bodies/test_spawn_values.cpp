// Spawning replayed draw by draw: from a seed the test takes the same generator's draws itself and
// works every field out by the spawning rules (shape, size, the three axis draws, spin bias,
// angle, hue offset, then the position: three draws in the ball for a created body, two on the
// far cap for a recycled one), and counts the draws a spawn takes. Also the 80-candidate limit
// in a field where no candidate can be clear, the first clear candidate winning, and the reach
// of the clearance test.
#include "app/app.h"
#include "bodies/pool.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "shapes/mesh.h"
#include "shapes/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using prismfall::body_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

constexpr unsigned SEED = 20261220;
constexpr float TWO_PI = 6.2831855f;
constexpr int DRAWS_BEFORE_POSITION = 8; // shape, size, 3 axis, spin bias, angle, hue offset
constexpr int MAX_DRAWS = 400;           // more than any spawn below takes

// The generator's sequence from the seed, as the spawn will see it.
std::vector<int> draws_from(unsigned seed) {
    srand(seed);
    std::vector<int> draws(MAX_DRAWS);
    for (int& d : draws)
        d = random_draw();
    srand(seed);
    return draws;
}

// How many draws of the sequence were taken: where the generator's next four values sit in it.
int draws_taken(const std::vector<int>& draws) {
    int next[4];
    for (int& v : next)
        v = random_draw();
    for (int i = 0; i + 4 <= MAX_DRAWS; ++i)
        if (std::equal(next, next + 4, draws.begin() + i)) return i;
    return -1;
}

float unit(int draw) {
    return (float)draw / 32767.0f;
}

// A position worked out from the draws of one candidate.
struct Position {
    float x, y, z;
};

Position ball_candidate(const int* d, float r) {
    const float c = 2.0f * unit(d[0]) - 1.0f;
    const float phi = unit(d[1]) * TWO_PI;
    const float s = std::sqrt(1.0f - c * c);
    const float dist = std::cbrt(unit(d[2])) * r;
    return {std::cos(phi) * s * dist, std::sin(phi) * s * dist, c * dist};
}

Position cap_candidate(const int* d, float r, float speed) {
    const float rho = std::sqrt(unit(d[0])) * 0.9f * r;
    const float phi = unit(d[1]) * TWO_PI;
    const float side = speed >= 0.0f ? 1.0f : -1.0f;
    return {std::cos(phi) * rho, std::sin(phi) * rho, side * std::sqrt(r * r - rho * rho) * 0.999f};
}

void expect_position(const Body& b, Position p, const char* name) {
    EXPECT_NEAR(b.x, p.x, 2e-3f) << name;
    EXPECT_NEAR(b.y, p.y, 2e-3f) << name;
    EXPECT_NEAR(b.z, p.z, 2e-3f) << name;
}

class SpawnValues : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { build_catalogue(); }
    void SetUp() override { reset_run_state(); }
    void TearDown() override { reset_run_state(); }
    // Puts bodies into the first pool slots as if they had been spawned there.
    static void place(std::initializer_list<Body> bodies) {
        int i = 0;
        for (const Body& b : bodies)
            body_state.pool[i++] = b;
        body_state.initialised = body_state.active = i;
        rebuild_clearance_grid();
    }
};

TEST_F(SpawnValues, EveryFieldFollowsItsDrawsInOrder) {
    struct Case {
        const char* name;
        bool created; // full fade, in the ball; else recycled on the far cap
        float speed;  // percent; its sign picks the recycling side
        bool lens;    // a magnifier slot: one draw picks either shape of the pair
        bool cycle;   // cycle mode: no draw for the shape
        float size_min, size_max;
    };
    const Case cases[] = {
        {"created", true, 35.0f, false, false, 1.4f, 4.6f},
        {"recycled approaching", false, 35.0f, false, false, 1.4f, 4.6f},
        {"recycled receding", false, -35.0f, false, false, 1.4f, 4.6f},
        {"recycled at speed 0", false, 0.0f, false, false, 2.0f, 9.0f},
        {"lens slot", true, 35.0f, true, false, 1.4f, 4.6f},
        {"cycle mode", false, -100.0f, false, true, 1.4f, 4.6f},
        {"sizes crossed", true, 35.0f, false, false, 5.0f, 3.0f},
    };
    ASSERT_GE(shape_state.magnifier_shape, 0);
    const float r = 140.0f;
    unsigned seed = SEED;
    for (const Case& c : cases) {
        settings.speed = c.speed;
        settings.cycle_shapes = c.cycle ? 1 : 0;
        settings.size_min = c.size_min, settings.size_max = c.size_max;
        settings.render_dist = r;
        body_state.shape_cycle_counter = 17;
        Body b = {};
        b.lens_shape = c.lens ? shape_state.magnifier_shape : -1;
        const std::vector<int> d = draws_from(++seed);
        spawn_body(b, c.created, 0, -1);

        int n = 0; // draws used so far
        int32_t shape = 17;
        if (c.lens)
            shape = d[n++] % 2 == 0 ? shape_state.magnifier_shape + 1 : shape_state.magnifier_shape;
        else if (!c.cycle)
            shape = d[n++] % shape_state.catalogue.shape_count;
        EXPECT_EQ(b.shape, shape) << c.name;
        const float top = std::max(c.size_min, c.size_max);
        EXPECT_FLOAT_EQ(b.size, c.size_min + unit(d[n++]) * (top - c.size_min)) << c.name;
        const float a[3] = {2 * unit(d[n]) - 1, 2 * unit(d[n + 1]) - 1, 2 * unit(d[n + 2]) - 1};
        n += 3;
        const float length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(b.axis[k], a[k] / length, 1e-6f) << c.name << ", axis " << k;
        EXPECT_FLOAT_EQ(b.spin_bias, 2.0f * unit(d[n++]) - 1.0f) << c.name;
        EXPECT_FLOAT_EQ(b.angle, unit(d[n++]) * TWO_PI) << c.name;
        EXPECT_FLOAT_EQ(b.hue_offset, unit(d[n++]) * 360.0f) << c.name;
        EXPECT_EQ(b.fade, c.created ? 1.0f : 0.0f) << c.name;
        if (c.created) {
            expect_position(b, ball_candidate(&d[n], r), c.name);
            n += 3;
        } else {
            expect_position(b, cap_candidate(&d[n], r, c.speed), c.name);
            n += 2;
        }
        EXPECT_EQ(draws_taken(d), n) << c.name;
        if (c.cycle) {
            EXPECT_EQ(body_state.shape_cycle_counter, 18) << c.name;
        }
    }
}

// A neighbour that covers the whole render sphere: no candidate is ever clear.
TEST_F(SpawnValues, AFieldWithNoRoomKeepsTheEightiethCandidate) {
    settings.render_dist = 140.0f;
    Body giant = {};
    giant.size = 1000.0f;
    giant.lens_shape = -1;
    for (bool created : {true, false}) {
        place({giant});
        body_state.pool[1].lens_shape = -1;
        const std::vector<int> d = draws_from(SEED + (created ? 1 : 2));
        spawn_body(body_state.pool[1], created, 1, 1);
        const int per_candidate = created ? 3 : 2;
        const int* last = &d[DRAWS_BEFORE_POSITION + 79 * per_candidate];
        const Position kept =
            created ? ball_candidate(last, 140.0f) : cap_candidate(last, 140.0f, settings.speed);
        const char* name = created ? "created" : "recycled";
        expect_position(body_state.pool[1], kept, name);
        EXPECT_EQ(draws_taken(d), DRAWS_BEFORE_POSITION + 80 * per_candidate) << name;
    }
}

// Two small neighbours sit exactly where the first two candidates fall: the third is kept.
TEST_F(SpawnValues, TheFirstClearCandidateIsKept) {
    settings.render_dist = 140.0f;
    settings.size_min = settings.size_max = 1.0f;
    const std::vector<int> d = draws_from(SEED + 3);
    const Position first = ball_candidate(&d[DRAWS_BEFORE_POSITION], 140.0f);
    const Position second = ball_candidate(&d[DRAWS_BEFORE_POSITION + 3], 140.0f);
    const Position third = ball_candidate(&d[DRAWS_BEFORE_POSITION + 6], 140.0f);
    auto at = [](Position p) {
        Body n = {};
        n.x = p.x, n.y = p.y, n.z = p.z;
        n.size = 0.5f;
        n.lens_shape = -1;
        return n;
    };
    place({at(first), at(second)});
    // The third candidate must be clear of both (reach 1 + 0.5 + 0.6) for the case to hold.
    for (Position p : {first, second}) {
        const float dx = third.x - p.x, dy = third.y - p.y, dz = third.z - p.z;
        ASSERT_GT(dx * dx + dy * dy + dz * dz, 2.1f * 2.1f);
    }
    body_state.pool[2].lens_shape = -1;
    srand(SEED + 3);
    spawn_body(body_state.pool[2], true, 2, 2);
    expect_position(body_state.pool[2], third, "third candidate");
    EXPECT_EQ(draws_taken(d), DRAWS_BEFORE_POSITION + 9);
}

// A neighbour just inside or just beyond the reach of the first candidate (the two sizes and a
// gap of 0.6): the first is kept only when clear, else the second.
TEST_F(SpawnValues, ClearanceIsBothSizesAndTheGap) {
    settings.render_dist = 140.0f;
    settings.size_min = settings.size_max = 1.0f;
    const float neighbour_size = 0.5f, reach = 1.0f + 0.5f + 0.6f;
    const std::vector<int> d = draws_from(SEED + 4);
    const Position first = ball_candidate(&d[DRAWS_BEFORE_POSITION], 140.0f);
    const Position second = ball_candidate(&d[DRAWS_BEFORE_POSITION + 3], 140.0f);
    for (float apart : {reach - 0.02f, reach + 0.02f}) {
        Body n = {};
        n.x = first.x + apart, n.y = first.y, n.z = first.z;
        n.size = neighbour_size;
        n.lens_shape = -1;
        const float dx = second.x - n.x, dy = second.y - n.y, dz = second.z - n.z;
        ASSERT_GT(dx * dx + dy * dy + dz * dz, reach * reach) << "the second must be clear";
        place({n});
        body_state.pool[1].lens_shape = -1;
        srand(SEED + 4);
        spawn_body(body_state.pool[1], true, 1, 1);
        const bool overlapping = apart < reach;
        expect_position(body_state.pool[1], overlapping ? second : first,
                        overlapping ? "overlapping the first" : "clear of the first");
    }
}

} // namespace
