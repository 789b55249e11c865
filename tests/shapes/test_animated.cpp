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
#include <string>
#include <utility>
#include <vector>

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

namespace {

// Where one vertex of a moving part of a figure lies at a time, worked out from the figure's
// description.
struct Expected {
    const char* part;
    int vertex;
    double x, y, z;
};
using Parts = std::vector<Expected>;

// Vertex p of a ring of n points about the y axis: radius r at height y, first point on +x.
Expected ring_point(const char* part, int vertex, int p, int n, double r, double y,
                    double phase = 0.0) {
    const double a = phase + 2 * PI * p / n;
    return {part, vertex, r * std::cos(a), y, r * std::sin(a)};
}

// The tilt-and-spin step: tilt about x, then turn about y.
Expected tilted(Expected v, double tilt, double turn) {
    const double y = v.y * std::cos(tilt) - v.z * std::sin(tilt);
    const double z = v.y * std::sin(tilt) + v.z * std::cos(tilt);
    return {v.part, v.vertex, v.x * std::cos(turn) + z * std::sin(turn), y,
            z * std::cos(turn) - v.x * std::sin(turn)};
}

// A top: the point, two rings of n at the phase, the stem, all leaning and precessing.
Parts top_parts(int n, double phase, double lower_r, double lower_y, double upper_r, double upper_y,
                double stem_y, double tilt, double turn) {
    Parts parts = {{"point", 0, 0.0, -1.0, 0.0}};
    for (int k = 0; k < n; ++k) {
        parts.push_back(ring_point("wide ring", 1 + k, k, n, lower_r, lower_y, phase));
        parts.push_back(ring_point("upper ring", 1 + n + k, k, n, upper_r, upper_y, phase));
    }
    parts.push_back({"stem", 1 + 2 * n, 0.0, upper_y, 0.0});
    parts.push_back({"stem", 2 + 2 * n, 0.0, stem_y, 0.0});
    for (Expected& v : parts)
        v = tilted(v, tilt, turn);
    return parts;
}

// A flickering flame side: point j of steps at half-width scale w, flicker f, phase c.
double flame_width(double w, double f, int j, int steps, double u, double c) {
    const double share = (double)j / steps;
    return w * std::sin(3.14159 * share) * (1.3 - 0.6 * share) +
           f * share * sinf((float)(j + u + c));
}

Parts icosahedron_parts(float t) {
    const double p = (1 + std::sqrt(5.0)) / 2;
    const double points[12][3] = {{0, 1, p}, {0, 1, -p}, {0, -1, p}, {0, -1, -p},
                                  {1, p, 0}, {1, -p, 0}, {-1, p, 0}, {-1, -p, 0},
                                  {p, 0, 1}, {p, 0, -1}, {-p, 0, 1}, {-p, 0, -1}};
    const double s = (0.55 + 0.42 * (0.5 + 0.5 * std::sin(1.3 * t))) / 1.9021130325478641;
    Parts parts;
    for (int i = 0; i < 12; ++i)
        parts.push_back({"shell", i, points[i][0] * s, points[i][1] * s, points[i][2] * s});
    return parts;
}

Parts lattice_parts(float t) {
    const double a = (1.0 - cosf(t)) * 0.7853982;
    Parts parts;
    for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) {
            const double x = 0.6 * k, z = 0.6 * j;
            parts.push_back({"top layer", 18 + 3 * (j + 1) + k + 1,
                             x * std::cos(a) + z * std::sin(a), 0.6,
                             z * std::cos(a) - x * std::sin(a)});
        }
    return parts;
}

Parts spinning_top_parts(float t) {
    return top_parts(12, 0.0, 0.55, -0.1, 0.3, 0.35, 0.7, 0.18, 4.5 * t);
}

Parts square_top_parts(float t) {
    return top_parts(4, PI / 4, 0.5, -0.2, 0.5, 0.45, 0.8, 0.2, 5.0 * t);
}

Parts lighthouse_parts(float t) {
    Parts parts;
    for (int end = 0; end < 2; ++end) {
        const double a = 1.6 * t + (end == 0 ? -0.12 : 0.12);
        parts.push_back({"beam", 26 + end, 2.4 * std::cos(a), 0.55, 2.4 * std::sin(a)});
    }
    return parts;
}

Parts eye_parts(float t) {
    const double p = fmodf(t, 3.2f);
    const double open = p < 0.3 ? std::fabs(p - 0.15) / 0.15 : 1.0;
    Parts parts;
    for (int k = 0; k <= 8; ++k) {
        const double x = 0.9 * std::cos(k * PI / 8);
        parts.push_back({"upper lid", 78 + k, x, 0.9 * open, 0.4});
        parts.push_back({"lower lid", 87 + k, x, -0.9 * open, 0.4});
    }
    return parts;
}

Parts head_parts(float t) {
    const double y = -0.2 - ((sinf(7 * t) * 0.5 + 0.5) * 0.12 + 0.12);
    Parts parts;
    for (int k = 0; k < 8; ++k)
        parts.push_back(
            {"jaw", 36 + k, 0.45 * std::cos(k * PI / 4), y, 0.3 * std::sin(k * PI / 4)});
    return parts;
}

Parts jaws_parts(float t) {
    const double g = (sinf(8 * t) * 0.5 + 0.5) * 0.18 + 0.18;
    Parts parts;
    for (int jaw = 0; jaw < 2; ++jaw) {
        const double side = jaw == 0 ? -1.0 : 1.0;
        const char* part = jaw == 0 ? "lower jaw" : "upper jaw";
        for (int k = 0; k < 6; ++k) {
            const double x = -0.7 + 0.28 * k;
            parts.push_back({part, 18 * jaw + k, x, side * g, 0.15});
            parts.push_back({part, 18 * jaw + 6 + k, x, side * (g + 0.3), 0.15});
            parts.push_back({part, 18 * jaw + 12 + k, x, side * g, -0.15});
        }
    }
    return parts;
}

Parts octopus_parts(float t) {
    Parts parts;
    for (int l = 0; l < 8; ++l)
        for (int m = 0; m < 7; ++m) {
            const double a = l * 2 * PI / 8 + 0.25 * std::sin(l + 4.0 * t + m * 4.0 / 6);
            const double r = 0.4 + 0.6 * m / 6;
            parts.push_back(
                {"tentacle", 21 + 7 * l + m, r * std::cos(a), 0.45 - 1.4 * m / 6, r * std::sin(a)});
        }
    return parts;
}

Parts jellyfish_parts(float t) {
    Parts parts;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 7; ++j) {
            const double f = 2 * PI * i / 10, r = 0.5 + 0.1 * j / 6;
            parts.push_back({"tentacle", 37 + 7 * i + j,
                             r * std::cos(f) + 0.04 * std::sin(i + 3.5 * t + 5.0 * j / 6),
                             0.05 - 1.3 * j / 6, r * std::sin(f)});
        }
    return parts;
}

Parts fish_parts(float t) {
    const double d = 0.45 * sinf(5 * t);
    return {{"tail", 49, 0.95, d + 0.42, 0.0},
            {"tail", 50, 0.95, d - 0.42, 0.0},
            {"tail", 51, 0.88, d, 0.0}};
}

Parts scissors_parts(float t) {
    const double a = (sinf(4 * t) * 0.5 + 0.5) * 0.28 + 0.28;
    Parts parts;
    for (int side = 0; side < 2; ++side) {
        const double g = side == 0 ? -1.0 : 1.0;
        const char* part = side == 0 ? "left blade" : "right blade";
        parts.push_back({part, 1 + 11 * side, 0.95 * g * std::sin(a), 0.95 * std::cos(a), 0.0});
        parts.push_back(
            {part, 2 + 11 * side, g * (0.8 * std::sin(a) + 0.06), 0.85 * std::cos(a), 0.0});
    }
    return parts;
}

// The second outline's width runs along z: the first turned a quarter about y, +x to +z.
Parts flame_parts(float t) {
    const double u = 11.0 * t;
    Parts parts;
    for (int outline = 0; outline < 2; ++outline) {
        const double c = 3.0 * outline;
        const char* part = outline == 0 ? "outline in xy" : "outline in yz";
        for (int i = 0; i < 18; ++i) {
            const int j = i <= 8 ? i : 17 - i; // up the near side, down the far side
            const double w = i <= 8 ? flame_width(0.42, 0.07, j, 8, u, c)
                                    : -flame_width(0.42, 0.07, j, 8, u, c + 1.5);
            const double y = 1.7 * j / 8 - 0.85;
            parts.push_back(
                {part, 18 * outline + i, outline == 0 ? w : 0.0, y, outline == 0 ? 0.0 : w});
        }
    }
    return parts;
}

Parts lighter_parts(float t) {
    const double u = 13.0 * t;
    Parts parts;
    for (int i = 0; i < 14; ++i) {
        const int j = i <= 6 ? i : 13 - i;
        const double x =
            i <= 6 ? flame_width(0.18, 0.05, j, 6, u, 0.0) : -flame_width(0.18, 0.05, j, 6, u, 1.0);
        parts.push_back({"flame", 12 + i, x, 0.7 * j / 6 + 0.1, 0.054});
    }
    return parts;
}

Parts gears_parts(float t) {
    struct Gear {
        const char* part;
        int first, teeth;
        double centre, radius, phase;
    };
    const Gear gears[2] = {{"large gear", 0, 9, -0.5, 0.5, 1.4 * t},
                           {"small gear", 25, 7, 0.58, 0.42, -1.8 * t + 0.3}};
    Parts parts;
    for (const Gear& gear : gears)
        for (int k = 0; k < 2 * gear.teeth; ++k) {
            const double a = 2 * PI * k / (2 * gear.teeth) + gear.phase;
            const double r = k % 2 == 0 ? gear.radius : 0.82 * gear.radius;
            parts.push_back(
                {gear.part, gear.first + k, gear.centre + r * std::cos(a), r * std::sin(a), 0.0});
        }
    return parts;
}

Parts fan_parts(float t) {
    Parts parts;
    for (int k = 0; k < 4; ++k) {
        const double b = k * PI / 2 + 8.0 * t;
        const double ex = std::cos(b), ey = std::sin(b), fx = -ey, fy = ex;
        parts.push_back({"blade", 21 + 3 * k, 0.12 * ex, 0.12 * ey, 0.0});
        parts.push_back({"blade", 22 + 3 * k, 0.9 * ex + 0.25 * fx, 0.9 * ey + 0.25 * fy, 0.0});
        parts.push_back({"blade", 23 + 3 * k, 0.9 * ex - 0.18 * fx, 0.9 * ey - 0.18 * fy, 0.0});
    }
    return parts;
}

// The moving parts of the sixteen, in registration order.
using PartsAt = Parts (*)(float t);
constexpr PartsAt MOVING_PARTS[16] = {
    icosahedron_parts, lattice_parts,   spinning_top_parts, square_top_parts,
    lighthouse_parts,  eye_parts,       head_parts,         jaws_parts,
    octopus_parts,     jellyfish_parts, fish_parts,         scissors_parts,
    flame_parts,       lighter_parts,   gears_parts,        fan_parts,
};

} // namespace

TEST_F(Animated, EveryMovingPartIsWhereItsMotionPutsItAtTwoTimes) {
    // At two times, both inside a blink of the eye, every vertex of every part that moves lies
    // where the figure's motion puts it; and each part has moved between the two, so that its
    // phase and rate are both pinned.
    const float times[2] = {0.1f, 3.37f};
    for (int f = 0; f < 16; ++f) {
        const Parts at_first = MOVING_PARTS[f](times[0]);
        for (float t : times) {
            const ShapeMesh& mesh = pose(ANIMATED_FIGURES[f], t);
            const Parts parts = MOVING_PARTS[f](t);
            for (const Expected& v : parts) {
                ASSERT_LT(v.vertex, mesh.vertex_count) << AT_START[f].figure;
                const float* seen = mesh.vertices[v.vertex];
                const double expected[3] = {v.x, v.y, v.z};
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(seen[k], expected[k], 2e-5)
                        << AT_START[f].figure << ", " << v.part << ", vertex " << v.vertex
                        << ", coordinate " << k << ", t " << t;
            }
        }
        const Parts at_second = MOVING_PARTS[f](times[1]);
        std::set<std::string> moved, named;
        for (size_t i = 0; i < at_first.size(); ++i) {
            named.insert(at_first[i].part);
            const double step =
                std::hypot(at_first[i].x - at_second[i].x, at_first[i].y - at_second[i].y,
                           at_first[i].z - at_second[i].z);
            if (step > 0.01) moved.insert(at_first[i].part);
        }
        EXPECT_EQ(moved, named) << AT_START[f].figure << ": every part moves between the times";
    }
}
