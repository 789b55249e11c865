// The animated figures and their registry: counts, poses at chosen times, the per-frame refresh
// and the limits over a sweep of frame times.
#include "shapes/animated.h"
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <utility>

using prismfall::shape_state;

namespace {

constexpr double PI = std::numbers::pi;

class Animated : public FreshCatalogueTest {
  protected:
    void SetUp() override {
        FreshCatalogueTest::SetUp();
        reset_animated_shapes();
    }
    void TearDown() override {
        FreshCatalogueTest::TearDown();
        reset_animated_shapes();
    }

    // A fresh slot holding figure posed at t.
    static ShapeMesh& pose(AnimatedCallback figure, float t) {
        ShapeMesh& mesh = claim_shape();
        figure(mesh, t);
        return mesh;
    }

    static void register_all() {
        for (AnimatedCallback figure : ANIMATED_FIGURES)
            register_animated_shape(figure);
    }
};

struct Counts {
    const char* figure;
    int vertices;
    int edges;
};

// Counts of the sixteen at t = 0, in registration order.
constexpr Counts AT_START[16] = {
    {"pulsing icosahedron", 13, 42},   // 0
    {"twisting cube lattice", 27, 54}, // 1
    {"spinning top", 27, 49},          // 2
    {"square top", 11, 17},            // 3
    {"lighthouse", 28, 47},            // 4
    {"blinking eye", 78, 78},          // 5
    {"head with jaw", 44, 48},         // 6
    {"chattering jaws", 36, 38},       // 7
    {"octopus", 77, 73},               // 8
    {"jellyfish", 107, 102},           // 9
    {"fish", 56, 96},                  // 10
    {"scissors", 23, 24},              // 11
    {"flame", 36, 36},                 // 12
    {"lighter", 26, 29},               // 13
    {"meshing gears", 46, 55},         // 14
    {"fan", 33, 36},                   // 15
};

constexpr int LATTICE = 1;
constexpr int EYE = 5;

bool has_edge(const ShapeMesh& mesh, int a, int b) {
    for (int i = 0; i < mesh.edge_count; ++i) {
        if (mesh.edges[i][0] == a && mesh.edges[i][1] == b) return true;
    }
    return false;
}

} // namespace

TEST_F(Animated, CountsOfTheSixteen) {
    register_all();
    refresh_animated_shapes(0.0f);
    ASSERT_EQ(shape_state.animated_shape_count, 16);
    for (int i = 0; i < 16; ++i) {
        const ShapeMesh& mesh = shape_state.catalogue.meshes[shape_state.animated_shapes[i].shape];
        EXPECT_EQ(mesh.vertex_count, AT_START[i].vertices) << AT_START[i].figure;
        EXPECT_EQ(mesh.edge_count, AT_START[i].edges) << AT_START[i].figure;
    }

    const ShapeMesh& shut_eye = pose(animate_blinking_eye, 0.15f);
    EXPECT_EQ(shut_eye.vertex_count, 96);
    EXPECT_EQ(shut_eye.edge_count, 94);
    const ShapeMesh& twisted = pose(animate_twisting_cube_lattice, 1.0f);
    EXPECT_EQ(twisted.vertex_count, 27);
    EXPECT_EQ(twisted.edge_count, 46);
}

TEST_F(Animated, FiguresAtTheStartTime) {
    const ShapeMesh& ico = pose(animate_pulsing_icosahedron, 0.0f);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(radius_of(ico, i), 0.76, 1e-6) << i;
    EXPECT_EQ(radius_of(ico, 12), 0.0);
    for (int i = 30; i < 42; ++i)
        EXPECT_EQ(ico.edges[i][0], 12) << "the spokes come last";

    // Untwisted: every vertex on the 0.6 grid, layer by layer, then z, then x.
    const ShapeMesh& lattice = pose(animate_twisting_cube_lattice, 0.0f);
    for (int v = 0; v < 27; ++v) {
        EXPECT_NEAR(lattice.vertices[v][0], 0.6 * (v % 3 - 1), 1e-6) << v;
        EXPECT_NEAR(lattice.vertices[v][1], 0.6 * (v / 9 - 1), 1e-6) << v;
        EXPECT_NEAR(lattice.vertices[v][2], 0.6 * (v / 3 % 3 - 1), 1e-6) << v;
    }
    EXPECT_EQ(lattice.edge_count, 54);

    EXPECT_EQ(pose(animate_blinking_eye, 0.0f).vertex_count, 78); // open, no lids

    // Half-gap 0.27: the lower jaw's front row, then its outer row, then the upper jaw's.
    const ShapeMesh& jaws = pose(animate_chattering_jaws, 0.0f);
    EXPECT_NEAR(jaws.vertices[0][1], -0.27, 1e-6);
    EXPECT_NEAR(jaws.vertices[6][1], -0.57, 1e-6);
    EXPECT_NEAR(jaws.vertices[18][1], 0.27, 1e-6);
    EXPECT_NEAR(jaws.vertices[24][1], 0.57, 1e-6);

    // Blade angle 0.42: the first tip is on the left, 0.95 from the pivot.
    const ShapeMesh& scissors = pose(animate_scissors, 0.0f);
    EXPECT_NEAR(scissors.vertices[1][0], -0.95 * std::sin(0.42), 1e-6);
    EXPECT_NEAR(scissors.vertices[1][1], 0.95 * std::cos(0.42), 1e-6);
    EXPECT_NEAR(scissors.vertices[12][0], 0.95 * std::sin(0.42), 1e-6);
}

// The lids: shut at mid-blink, half open a quarter in, absent when nearly or fully open.
TEST_F(Animated, EyeBlinksEveryThreePointTwoSeconds) {
    struct Case {
        float t;
        bool lids;
        double lid_y; // of the upper lid; the lower one mirrors it
    };
    const Case cases[] = {
        {0.15f, true, 0.0},   // shut
        {3.35f, true, 0.0},   // shut again one period later
        {0.075f, true, 0.45}, // half shut
        {0.225f, true, 0.45}, // half open
        {0.01f, true, 0.84},  // just starting to close
        {0.002f, false, 0.0}, // too little closed to draw
        {0.3f, false, 0.0},   // open again
        {1.6f, false, 0.0},   // between blinks
    };
    for (const Case& c : cases) {
        const ShapeMesh& eye = pose(animate_blinking_eye, c.t);
        ASSERT_EQ(eye.vertex_count, c.lids ? 96 : 78) << c.t;
        ASSERT_EQ(eye.edge_count, c.lids ? 94 : 78) << c.t;
        if (!c.lids) continue;
        for (int k = 0; k < 9; ++k) {
            const float* upper = eye.vertices[78 + k];
            const float* lower = eye.vertices[87 + k];
            EXPECT_NEAR(upper[0], 0.9 * std::cos(k * PI / 8), 1e-6);
            EXPECT_NEAR(upper[1], c.lid_y, 1e-5) << c.t;
            EXPECT_NEAR(lower[1], -c.lid_y, 1e-5) << c.t;
            EXPECT_NEAR(upper[2], 0.4, 1e-6);
        }
        EXPECT_EQ(eye.edges[78][0], 78);
        EXPECT_EQ(eye.edges[93][1], 95); // the lower lid's chain ends the list
    }
}

TEST_F(Animated, CubeTopTurnsAndDropsItsOuterColumns) {
    const ShapeMesh& lattice = pose(animate_twisting_cube_lattice, 1.0f);
    const double expected = (1.0 - std::cos(1.0)) * 45.0; // degrees, about 20.7
    // Top-layer vertex 23 started at (0.6, 0.6, 0); a positive turn takes x towards -z.
    const float* edge_middle = lattice.vertices[23];
    const double turned = std::atan2(-edge_middle[2], edge_middle[0]) * 180.0 / PI;
    EXPECT_NEAR(turned, expected, 1e-4);
    EXPECT_NEAR(turned, 20.7, 0.05);
    EXPECT_NEAR(edge_middle[1], 0.6, 1e-6);
    EXPECT_NEAR(lattice.vertices[13][0], 0.0, 1e-7); // the middle layer stays put
    EXPECT_NEAR(lattice.vertices[14][0], 0.6, 1e-7);

    // Only the centre column still joins the middle and top layers.
    int between = 0;
    for (int i = 0; i < lattice.edge_count; ++i) {
        const int a = lattice.edges[i][0], b = lattice.edges[i][1];
        if (a / 9 == 1 && b / 9 == 2) ++between;
    }
    EXPECT_EQ(between, 1);
    EXPECT_TRUE(has_edge(lattice, 13, 22));
}

// The top leans by 0.18 about x, then the lean swings around the vertical at 4.5 rad/s.
TEST_F(Animated, SpinningTopLeansAndPrecesses) {
    const float t = 0.3f;
    const double a = 0.18, b = 4.5 * t;
    const ShapeMesh& top = pose(animate_spinning_top, t);
    const float* stem_top = top.vertices[26];
    EXPECT_NEAR(stem_top[0], 0.7 * std::sin(a) * std::sin(b), 1e-6);
    EXPECT_NEAR(stem_top[1], 0.7 * std::cos(a), 1e-6);
    EXPECT_NEAR(stem_top[2], 0.7 * std::sin(a) * std::cos(b), 1e-6);
    const float* point = top.vertices[0];
    EXPECT_NEAR(point[0], -std::sin(a) * std::sin(b), 1e-6);
    EXPECT_NEAR(point[1], -std::cos(a), 1e-6);
    EXPECT_NEAR(point[2], -std::sin(a) * std::cos(b), 1e-6);
}

TEST_F(Animated, MotionsFollowTheClock) {
    const float t = 0.5f;
    const ShapeMesh& lighthouse = pose(animate_lighthouse, t);
    for (int end = 0; end < 2; ++end) {
        const double angle = 1.6 * t + (end == 0 ? -0.12 : 0.12);
        const float* v = lighthouse.vertices[26 + end];
        EXPECT_NEAR(v[0], 2.4 * std::cos(angle), 1e-6);
        EXPECT_NEAR(v[1], 0.55, 1e-6);
        EXPECT_NEAR(v[2], 2.4 * std::sin(angle), 1e-6);
    }

    const ShapeMesh& fish = pose(animate_fish, t);
    EXPECT_NEAR(fish.vertices[51][1], 0.45 * std::sin(5.0 * t), 1e-6); // the tail notch
    EXPECT_NEAR(fish.vertices[49][1], 0.45 * std::sin(5.0 * t) + 0.42, 1e-6);

    // Wide open where the snipping sine peaks: blade angle 0.56.
    const float peak = (float)(PI / 8);
    const ShapeMesh& scissors = pose(animate_scissors, peak);
    EXPECT_NEAR(std::atan2(-scissors.vertices[1][0], scissors.vertices[1][1]), 0.56, 1e-5);

    const ShapeMesh& fan = pose(animate_fan, t);
    const float* root = fan.vertices[21];
    EXPECT_NEAR(std::atan2(root[1], root[0]), std::remainder(8.0 * t, 2 * PI), 1e-5);
    EXPECT_NEAR(std::hypot(root[0], root[1]), 0.12, 1e-6);
}

// The head's jaw braces and the jaws' end teeth are each listed twice.
TEST_F(Animated, EdgesListedTwiceStayTwice) {
    const ShapeMesh& head = pose(animate_head_with_jaw, 0.0f);
    const int braces[4][2] = {{36, 40}, {38, 42}, {40, 36}, {42, 38}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(head.edges[44 + i][0], braces[i][0]);
        EXPECT_EQ(head.edges[44 + i][1], braces[i][1]);
    }

    const ShapeMesh& jaws = pose(animate_chattering_jaws, 0.0f);
    for (int jaw = 0; jaw < 2; ++jaw) {
        const int v = 18 * jaw, e = 19 * jaw;
        EXPECT_EQ(std::make_pair(jaws.edges[e][0], jaws.edges[e][1]), std::make_pair(v, v + 6));
        EXPECT_EQ(std::make_pair(jaws.edges[e + 11][0], jaws.edges[e + 11][1]),
                  std::make_pair(v, v + 6));
        EXPECT_EQ(std::make_pair(jaws.edges[e + 12][0], jaws.edges[e + 12][1]),
                  std::make_pair(v + 5, v + 11));
    }
}

TEST_F(Animated, RegistryHoldsTwentyFourAndIgnoresTheRest) {
    claim_shape(); // an ordinary shape before the figures
    for (int i = 0; i < MAX_ANIMATED_SHAPES; ++i) {
        register_animated_shape(ANIMATED_FIGURES[i % 16]);
        if (i == 3) claim_shape(); // and one between them
    }
    EXPECT_EQ(shape_state.animated_shape_count, 24);
    EXPECT_EQ(shape_state.catalogue.shape_count, 26);
    EXPECT_EQ(shape_state.animated_shapes[0].shape, 1);
    EXPECT_EQ(shape_state.animated_shapes[3].shape, 4);
    EXPECT_EQ(shape_state.animated_shapes[4].shape, 6);
    EXPECT_EQ(shape_state.animated_shapes[23].shape, 25);

    register_animated_shape(animate_fan);
    EXPECT_EQ(shape_state.animated_shape_count, 24);
    EXPECT_EQ(shape_state.catalogue.shape_count, 26);

    reset_animated_shapes();
    EXPECT_EQ(shape_state.animated_shape_count, 0);
    register_animated_shape(animate_fan);
    EXPECT_EQ(shape_state.animated_shapes[0].shape, 26);
}

TEST_F(Animated, RefreshResetsEachSlotBeforeItsFigure) {
    register_all();
    for (int i = 0; i < shape_state.animated_shape_count; ++i) {
        ShapeMesh& slot = shape_state.catalogue.meshes[shape_state.animated_shapes[i].shape];
        slot.dims = 6;
        slot.vertex_count = MAX_MESH_VERTICES;
        slot.edge_count = MAX_MESH_EDGES;
        for (auto& v : slot.vertices)
            for (float& c : v)
                c = 7.0f;
    }
    refresh_animated_shapes(0.0f);
    for (int i = 0; i < 16; ++i) {
        const ShapeMesh& slot = shape_state.catalogue.meshes[shape_state.animated_shapes[i].shape];
        EXPECT_EQ(slot.dims, 3) << AT_START[i].figure;
        EXPECT_EQ(slot.vertex_count, AT_START[i].vertices) << AT_START[i].figure;
        EXPECT_EQ(slot.edge_count, AT_START[i].edges) << AT_START[i].figure;
        for (int v = 0; v < slot.vertex_count; ++v) {
            for (int k = 3; k < MAX_MESH_DIMS; ++k)
                EXPECT_EQ(slot.vertices[v][k], 0.0f) << AT_START[i].figure << " vertex " << v;
        }
    }
}

// Over ten seconds of frames every figure stays valid, keeps its counts, and only the eye and
// the lattice change theirs, within their ranges.
TEST_F(Animated, SweepStaysWithinTheLimits) {
    register_all();
    int lattice_fewest = 1000, lattice_most = -1;
    std::set<std::pair<int, int>> eye_counts;
    for (int step = 0; step <= 1000; ++step) {
        const float t = (float)(step * 0.01);
        refresh_animated_shapes(t);
        for (int i = 0; i < 16; ++i) {
            const ShapeMesh& mesh =
                shape_state.catalogue.meshes[shape_state.animated_shapes[i].shape];
            ASSERT_LE(mesh.vertex_count, MAX_MESH_VERTICES);
            ASSERT_LE(mesh.edge_count, MAX_MESH_EDGES);
            for (int e = 0; e < mesh.edge_count; ++e) {
                for (int end = 0; end < 2; ++end) {
                    ASSERT_GE(mesh.edges[e][end], 0) << AT_START[i].figure << " t " << t;
                    ASSERT_LT(mesh.edges[e][end], mesh.vertex_count)
                        << AT_START[i].figure << " t " << t;
                }
            }
            for (int v = 0; v < mesh.vertex_count; ++v)
                ASSERT_LE(radius_of(mesh, v), 2.5) << AT_START[i].figure << " t " << t;
            if (i == LATTICE) {
                ASSERT_EQ(mesh.vertex_count, 27);
                lattice_fewest = std::min(lattice_fewest, mesh.edge_count);
                lattice_most = std::max(lattice_most, mesh.edge_count);
            } else if (i == EYE) {
                eye_counts.insert({mesh.vertex_count, mesh.edge_count});
            } else {
                ASSERT_EQ(mesh.vertex_count, AT_START[i].vertices) << AT_START[i].figure;
                ASSERT_EQ(mesh.edge_count, AT_START[i].edges) << AT_START[i].figure;
            }
        }
    }
    EXPECT_EQ(lattice_fewest, 46);
    EXPECT_EQ(lattice_most, 54);
    EXPECT_EQ(eye_counts, (std::set<std::pair<int, int>>{{78, 78}, {96, 94}}));
}
