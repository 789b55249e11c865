// The body pool: slot layout and counts for given settings, lens kinds and their pairs, respawns
// when a slot's kind changes, cycle mode, the size rule, the recycling side, and the clearance
// grid giving exactly the plain scan's pool, and its check naming a slot written behind its back.
#include "app/app.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "shapes/mesh.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using prismfall::body_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

class BodyPool : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { build_catalogue(); }
    void SetUp() override {
        reset_run_state();
        srand(7);
    }
    void TearDown() override { reset_run_state(); }
    static int lens_of(int i) { return body_state.pool[i].lens_shape; }
};

struct LayoutCase {
    int density;
    float render_dist;
    int mag, glass, mirror;
    int active;  // live slots
    int a, b, c; // lens boundaries: magnifiers below a, glass below b, mirrors below c
};

const LayoutCase LAYOUTS[] = {
    {50, 140.0f, 0, 0, 0, 50, 0, 0, 0},                       // the defaults
    {50, 280.0f, 0, 0, 0, 100, 0, 0, 0},                      // density counts per 140 units
    {7200, 1520.0f, 0, 0, 0, 7200, 0, 0, 0},                  // 78171 before the pool's limit
    {7200, 1520.0f, 1000, 0, 0, 7200, 1000, 1000, 1000},      // lenses take ordinary slots' room
    {7200, 140.0f, 1000, 1000, 1000, 7200, 1000, 2000, 3000}, // all three kinds full
    {1, 40.0f, 2, 3, 4, 10, 2, 5, 9},                         // 0.79 bodies round to 1
    {3, 140.0f, 0, 0, 0, 3, 0, 0, 0},                         // three ordinary bodies
};

TEST_F(BodyPool, LaysOutLensAndOrdinarySlots) {
    for (const LayoutCase& c : LAYOUTS) {
        SCOPED_TRACE(testing::Message() << "density " << c.density << " at " << c.render_dist);
        reset_body_pool();
        settings.density = c.density;
        settings.render_dist = c.render_dist;
        settings.mag_count = c.mag, settings.glass_count = c.glass,
        settings.mirror_count = c.mirror;
        sync_body_pool();
        ASSERT_EQ(body_state.active, c.active);
        EXPECT_EQ(body_state.initialised, c.active);
        for (int i = 0; i < body_state.active; ++i) {
            const int expected = i < c.a   ? shape_state.magnifier_shape
                                 : i < c.b ? shape_state.glass_ball_shape
                                 : i < c.c ? shape_state.mirror_ball_shape
                                           : -1;
            ASSERT_EQ(lens_of(i), expected) << "slot " << i;
            if (expected >= 0) {
                ASSERT_TRUE(body_state.pool[i].shape == expected ||
                            body_state.pool[i].shape == expected + 1);
            }
        }
    }
}

TEST_F(BodyPool, SecondSyncChangesNothing) {
    settings.mag_count = 5;
    sync_body_pool();
    const std::vector<Body> once(body_state.pool, body_state.pool + MAX_BODIES);
    const int draw_after_once = rand();

    reset_body_pool();
    srand(7);
    sync_body_pool();
    sync_body_pool();
    EXPECT_EQ(std::memcmp(once.data(), body_state.pool, sizeof body_state.pool), 0);
    EXPECT_EQ(rand(), draw_after_once) << "the second sync drew random numbers";
}

TEST_F(BodyPool, MissingLensKindTakesNoSlotsAndShiftsNothing) {
    const int32_t saved = shape_state.glass_ball_shape;
    shape_state.glass_ball_shape = -2;
    settings.mag_count = 2, settings.glass_count = 5, settings.mirror_count = 3;
    sync_body_pool();
    shape_state.glass_ball_shape = saved;
    EXPECT_EQ(body_state.active, 55);
    EXPECT_EQ(lens_of(1), shape_state.magnifier_shape);
    EXPECT_EQ(lens_of(2), shape_state.mirror_ball_shape);
    EXPECT_EQ(lens_of(4), shape_state.mirror_ball_shape);
    EXPECT_EQ(lens_of(5), -1);
}

TEST_F(BodyPool, ChangingAKindRespawnsOnlyThoseSlots) {
    sync_body_pool();
    const Body slot1 = body_state.pool[1];
    settings.mag_count = 1;
    sync_body_pool();
    EXPECT_EQ(body_state.active, 51);
    EXPECT_EQ(lens_of(0), shape_state.magnifier_shape);
    EXPECT_EQ(std::memcmp(&body_state.pool[1], &slot1, sizeof slot1), 0)
        << "an unchanged slot moved";
    const Body slot50 = body_state.pool[50];

    settings.mag_count = 0;
    sync_body_pool();
    EXPECT_EQ(body_state.active, 50);
    EXPECT_EQ(lens_of(0), -1);
    EXPECT_EQ(std::memcmp(&body_state.pool[50], &slot50, sizeof slot50), 0) << "the dropped slot";

    settings.mag_count = 1;
    sync_body_pool();
    EXPECT_EQ(std::memcmp(&body_state.pool[50], &slot50, sizeof slot50), 0)
        << "returns as it was left";
}

TEST_F(BodyPool, LensSlotsShowBothShapesOfTheirPair) {
    settings.mag_count = 1000;
    sync_body_pool();
    int first = 0;
    for (int i = 0; i < 1000; ++i)
        first += body_state.pool[i].shape == shape_state.magnifier_shape;
    EXPECT_GT(first, 400);
    EXPECT_LT(first, 600);
}

TEST_F(BodyPool, SizeRule) {
    settings.size_min = 3.0f, settings.size_max = 2.0f;
    sync_body_pool();
    for (int i = 0; i < body_state.active; ++i)
        ASSERT_EQ(body_state.pool[i].size, 3.0f);

    reset_body_pool();
    settings.size_min = 1.4f, settings.size_max = 4.6f, settings.density = 500;
    sync_body_pool();
    for (int i = 0; i < body_state.active; ++i) {
        ASSERT_GE(body_state.pool[i].size, 1.4f);
        ASSERT_LE(body_state.pool[i].size, 4.6f);
    }
}

TEST_F(BodyPool, CycleModeTakesConsecutiveShapesAndWraps) {
    settings.cycle_shapes = 1;
    body_state.shape_cycle_counter = shape_state.catalogue.shape_count - 2;
    sync_body_pool();
    EXPECT_EQ(body_state.pool[0].shape, shape_state.catalogue.shape_count - 2);
    EXPECT_EQ(body_state.pool[1].shape, shape_state.catalogue.shape_count - 1);
    EXPECT_EQ(body_state.pool[2].shape, 0);
    EXPECT_EQ(body_state.pool[3].shape, 1);
}

TEST_F(BodyPool, SpawnedBodiesAreWellFormed) {
    settings.density = 2000;
    sync_body_pool();
    for (int i = 0; i < body_state.active; ++i) {
        const Body& b = body_state.pool[i];
        const float d2 = b.x * b.x + b.y * b.y + b.z * b.z;
        ASSERT_LE(d2, settings.render_dist * settings.render_dist * 1.0001f);
        const float axis = b.axis[0] * b.axis[0] + b.axis[1] * b.axis[1] + b.axis[2] * b.axis[2];
        ASSERT_NEAR(axis, 1.0f, 1e-5f);
        ASSERT_TRUE(b.shape >= 0 && b.shape < shape_state.catalogue.shape_count);
        ASSERT_TRUE(b.spin_bias >= -1.0f && b.spin_bias <= 1.0f);
        ASSERT_TRUE(b.angle >= 0.0f && b.angle <= 6.2831855f);
        ASSERT_TRUE(b.hue_offset >= 0.0f && b.hue_offset <= 360.0f);
        ASSERT_EQ(b.fade, 1.0f);
    }
}

// Recycled bodies start on the far cap, ahead of the viewer or, reversed, behind.
TEST_F(BodyPool, RecyclesOnTheSideBodiesApproachFrom) {
    sync_body_pool();
    for (float speed : {35.0f, -35.0f}) {
        settings.speed = speed;
        for (int i = 0; i < body_state.active; ++i) {
            spawn_body(body_state.pool[i], false, body_state.active, i);
            const Body& b = body_state.pool[i];
            ASSERT_EQ(b.fade, 0.0f);
            ASSERT_GT(b.z * speed, 0.0f);
            ASSERT_LE(b.x * b.x + b.y * b.y, 0.81f * 140.0f * 140.0f * 1.0001f);
            ASSERT_GT(std::abs(b.z), 0.43f * 140.0f * 0.999f); // sqrt(1 - 0.81) of the radius
        }
    }
}

// Fills a seeded pool, then runs frames of motion and recycling, and records everything.
struct PoolRun {
    std::vector<Body> pool;
    int next_draw;
};

struct ClearanceCase {
    const char* name;
    int density;
    float render_dist;
    float size_min, size_max;
    int mag_count;
};

const ClearanceCase CLEARANCE_CASES[] = {
    {"default", 50, 140.0f, 1.4f, 4.6f, 0},        {"sparse", 7200, 1520.0f, 1.4f, 4.6f, 0},
    {"crowded", 7200, 140.0f, 1.4f, 4.6f, 100},    {"packed", 400, 40.0f, 54.0f, 54.0f, 0},
    {"mixed sizes", 3000, 300.0f, 0.4f, 30.0f, 0},
};

PoolRun run_pool(const ClearanceCase& c, bool grid) {
    reset_body_pool();
    body_state.clearance_grid_enabled = grid;
    srand(1234);
    settings = DEFAULT_SETTINGS;
    settings.density = c.density;
    settings.render_dist = c.render_dist;
    settings.size_min = c.size_min, settings.size_max = c.size_max;
    settings.mag_count = c.mag_count;
    sync_body_pool();
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 20) settings.size_max = c.size_max * 2.0f; // larger bodies from now on
        for (int i = 0; i < body_state.active; ++i) {
            Body& b = body_state.pool[i];
            b.z -= c.render_dist * 0.05f;
            body_moved(i);
            if (b.x * b.x + b.y * b.y + b.z * b.z > c.render_dist * c.render_dist)
                spawn_body(b, false, body_state.active, i);
        }
    }
    return {std::vector<Body>(body_state.pool, body_state.pool + MAX_BODIES), rand()};
}

TEST_F(BodyPool, ClearanceGridGivesThePlainScansPool) {
    for (const ClearanceCase& c : CLEARANCE_CASES) {
        SCOPED_TRACE(c.name);
        const PoolRun scan = run_pool(c, false);
        const PoolRun grid = run_pool(c, true);
        EXPECT_EQ(std::memcmp(scan.pool.data(), grid.pool.data(), sizeof body_state.pool), 0);
        EXPECT_EQ(scan.next_draw, grid.next_draw) << "a different number of draws";
    }
}

// Writing the pool directly and rebuilding the grid gives the scan's answers.
TEST_F(BodyPool, RebuiltGridAnswersLikeTheScan) {
    settings.density = 2000;
    sync_body_pool();
    for (int i = 0; i < body_state.active; ++i)
        body_state.pool[i].x += 5.0f;
    rebuild_clearance_grid();
    for (int probe = 0; probe < 2000; ++probe) {
        const float x = (float)(probe % 41) * 7.0f - 140.0f;
        const float y = (float)(probe % 13) * 20.0f - 130.0f;
        const float z = (float)(probe % 29) * 9.0f - 130.0f;
        body_state.clearance_grid_enabled = false;
        const bool scan = position_overlaps(x, y, z, 3.0f, body_state.active, -1);
        body_state.clearance_grid_enabled = true;
        ASSERT_EQ(position_overlaps(x, y, z, 3.0f, body_state.active, -1), scan) << probe;
    }
}

// The grid stays in step through the pool's own writers, and a position or size written behind
// its back is named by the check, down to the slot.
TEST_F(BodyPool, GridCheckFindsAWriterThatBypassedTheGrid) {
    settings.density = 2000;
    sync_body_pool();
    ASSERT_EQ(clearance_grid_fault(), -1) << "after the fill";
    const FrameConstants k = derive_frame_constants();
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < body_state.active; ++i) {
            Body& b = body_state.pool[i];
            move_body(b, i, k, 0.05f);
            if (b.x * b.x + b.y * b.y + b.z * b.z > settings.render_dist * settings.render_dist)
                spawn_body(b, false, body_state.active, i);
        }
    }
    ASSERT_EQ(clearance_grid_fault(), -1) << "after moving and recycling";

    struct Bypass {
        const char* name;
        int slot;
        void (*write)(Body&);
    };
    const Bypass bypasses[] = {
        {"moved far across", 17, [](Body& b) { b.x += 500.0f; }},
        {"moved far ahead", 1500, [](Body& b) { b.z -= 500.0f; }},
        {"grown past the largest", 640, [](Body& b) { b.size = 100.0f; }},
    };
    for (const Bypass& c : bypasses) {
        SCOPED_TRACE(c.name);
        c.write(body_state.pool[c.slot]);
        EXPECT_EQ(clearance_grid_fault(), c.slot);
        body_moved(c.slot);
        EXPECT_EQ(clearance_grid_fault(), -1) << "once the grid is told";
    }
}

} // namespace
