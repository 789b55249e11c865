// The outline drawings whose geometry is fixed down to the point: their sizes, their telling
// points and edges, repeatability, and the catalogue entries they make.
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"
#include "shapes/outlines/members.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using prismfall::shape_state;

namespace {

constexpr float TOLERANCE = 1e-5f; // literals below are given to six decimals

struct CompleteDrawing {
    const char* name;
    OutlineDrawing draw;
    int vertices; // flat sketch points
    int edges;    // flat sketch edges
};

constexpr CompleteDrawing COMPLETE_DRAWINGS[] = {
    {"four-pointed star", draw_four_pointed_star, 8, 8},     // tips and inner corners
    {"eight-pointed star", draw_eight_pointed_star, 16, 16}, // long and short tips
    {"starburst", draw_starburst, 21, 20},                   // centre and 20 rays
    {"compass star", draw_compass_star, 16, 16},             // two four-tip stars
    {"wavy blob", draw_wavy_blob, 18, 18},                   // closed ring
    {"heart", draw_heart, 25, 25},                           // closed on its repeated start
    {"brain", draw_brain, 54, 45},                           // outline, fissure, 8 folds
    {"ace of hearts", draw_ace_of_hearts, 25, 22},           // A: three strokes
    {"king of hearts", draw_king_of_hearts, 25, 22},         // K: three strokes
    {"queen of hearts", draw_queen_of_hearts, 29, 28},       // Q: ring and tail
    {"jack of hearts", draw_jack_of_hearts, 26, 24},         // J: stem and hook
    {"die showing five", draw_die_five, 34, 34},             // face and five pips
    {"octagonal sign", draw_octagonal_sign, 20, 18},         // two borders, two bars
    {"spiral", draw_spiral, 38, 36},                         // open spiral and rim arc
    {"double helix", draw_double_helix, 42, 51},             // two strands and 11 rungs
};

struct KeyPoint {
    OutlineDrawing draw;
    int index;
    double x, y;
};

// Points that pin down angles, radii, units and the order the pieces are drawn in.
const KeyPoint KEY_POINTS[] = {
    {draw_four_pointed_star, 0, 0.0, 1.0},             // first tip straight up
    {draw_eight_pointed_star, 2, -0.438406, 0.438406}, // second tip, short, at 135 degrees
    {draw_starburst, 0, 0.0, 0.0},                     // the centre comes first
    {draw_starburst, 2, 0.741824, 0.241033},           // short ray at 18 degrees
    {draw_compass_star, 8, -0.353553, 0.353553},       // diagonal star's first tip, 135 deg
    {draw_compass_star, 9, -0.07, 0.0},                // its inner corner 45 degrees on
    {draw_wavy_blob, 0, 0.820077, 0.0},                // both waves at angle 0
    {draw_heart, 0, 0.0, 0.333333},                    // the dip at the top
    {draw_heart, 6, 0.941176, 0.266667},               // widest point, t = 90 degrees
    {draw_heart, 24, 0.0, 0.333333},                   // the end repeats the start
    {draw_brain, 5, 0.0, 0.833},                       // outline straight up
    {draw_brain, 20, 0.0, -0.7},                       // fissure, its far end first
    {draw_brain, 22, -0.3, 0.276795},                  // left top fold from -60 degrees
    {draw_brain, 26, 0.6, 0.45},                       // right top fold from 0 degrees
    {draw_brain, 53, 0.3, -0.623205},                  // right bottom fold ends at 240 deg
    {draw_ace_of_hearts, 4, -0.39, 0.66},              // A: the left leg's top first
    {draw_ace_of_hearts, 10, 0.0, 0.133333},           // heart's dip
    {draw_king_of_hearts, 5, -0.5, 0.32},              // K: the stem's foot
    {draw_queen_of_hearts, 4, -0.237, 0.49},           // Q: the ring from angle 0
    {draw_queen_of_hearts, 13, -0.368, 0.422},         // Q: the tail's start
    {draw_jack_of_hearts, 6, -0.28, 0.422},            // J: the hook from angle 0
    {draw_jack_of_hearts, 10, -0.493366, 0.384378},    // J: the hook ends at 200 degrees
    {draw_die_five, 4, -0.32, 0.45},                   // top left pip first
    {draw_die_five, 16, 0.13, 0.0},                    // centre pip third
    {draw_octagonal_sign, 0, 0.923880, 0.382683},      // corner at 22.5 degrees
    {draw_octagonal_sign, 8, 0.757581, 0.313800},      // inner border, same angle
    {draw_octagonal_sign, 16, 0.45, 0.12},             // upper bar, right end first
    {draw_octagonal_sign, 19, -0.45, -0.12},           // lower bar's left end
    {draw_spiral, 0, 0.191511, 0.160697},              // inner end at 40 degrees
    {draw_spiral, 22, 0.880825, 0.355876},             // outer end after 0.95 turns
    {draw_spiral, 23, 0.475, 0.822724},                // rim from 60 degrees
    {draw_spiral, 37, 0.822724, -0.475},               // to 330 degrees
    {draw_double_helix, 1, -0.5, -0.5},                // second strand mirrors the first
    {draw_double_helix, 2, 0.293893, -0.45},           // a third of a turn per 10 steps
    {draw_double_helix, 41, -0.5, 0.5},                // three whole turns to the top
};

struct KeyEdge {
    OutlineDrawing draw;
    int index;
    int a, b;
};

const KeyEdge KEY_EDGES[] = {
    {draw_four_pointed_star, 7, 7, 0}, // closing edge from the last inner corner
    {draw_starburst, 19, 0, 20},       // every ray from the centre
    {draw_compass_star, 8, 8, 9},      // the diagonal star starts afresh
    {draw_compass_star, 15, 15, 8},    // and closes on its own first tip
    {draw_heart, 24, 24, 0},           // closing edge kept although its ends coincide
    {draw_brain, 19, 19, 0},           // outline closed
    {draw_brain, 20, 21, 20},          // fissure
    {draw_ace_of_hearts, 3, 3, 0},     // frame closed
    {draw_ace_of_hearts, 4, 5, 4},     // A's first leg
    {draw_ace_of_hearts, 21, 24, 10},  // heart closed
    {draw_queen_of_hearts, 11, 11, 4}, // Q's ring closed
    {draw_die_five, 9, 9, 4},          // first pip closed
    {draw_octagonal_sign, 15, 15, 8},  // inner border closed
    {draw_octagonal_sign, 16, 17, 16}, // upper bar
    {draw_spiral, 21, 21, 22},         // spiral left open ...
    {draw_spiral, 22, 23, 24},         // ... the rim follows at once
    {draw_double_helix, 0, 0, 1},      // a rung at the bottom
    {draw_double_helix, 1, 0, 2},      // first strand before the second
    {draw_double_helix, 2, 1, 3},      //
    {draw_double_helix, 3, 2, 4},      // no rung at odd heights
    {draw_double_helix, 5, 4, 5},      // rung at height 2
    {draw_double_helix, 50, 40, 41},   // rung at the top
};

const char* name_of(OutlineDrawing draw) {
    for (const CompleteDrawing& d : COMPLETE_DRAWINGS)
        if (d.draw == draw) return d.name;
    return "?";
}

class OutlineCompleteCatalogue : public FreshCatalogueTest {};

} // namespace

TEST(OutlineComplete, SizesEdgesAndRepeatability) {
    for (const CompleteDrawing& d : COMPLETE_DRAWINGS) {
        SCOPED_TRACE(d.name);
        const OutlineSketch sketch = drawn(d.draw);
        EXPECT_EQ(sketch.vertex_count, d.vertices);
        EXPECT_EQ(sketch.edge_count, d.edges);

        std::set<std::pair<int, int>> seen;
        for (int k = 0; k < sketch.edge_count; ++k) {
            const int a = sketch.edge_a[k], b = sketch.edge_b[k];
            EXPECT_TRUE(a >= 0 && a < sketch.vertex_count && b >= 0 && b < sketch.vertex_count &&
                        a != b)
                << "edge " << k << " (" << a << ", " << b << ")";
            EXPECT_TRUE(seen.insert({std::min(a, b), std::max(a, b)}).second) << "edge " << k;
        }
        for (int i = 0; i < sketch.vertex_count; ++i)
            EXPECT_TRUE(std::fabs(sketch.x[i]) <= 1.5f && std::fabs(sketch.y[i]) <= 1.5f)
                << "point " << i << " (" << sketch.x[i] << ", " << sketch.y[i] << ")";

        const OutlineSketch again = drawn(d.draw, 0x5a);
        ASSERT_EQ(again.vertex_count, sketch.vertex_count);
        ASSERT_EQ(again.edge_count, sketch.edge_count);
        for (int i = 0; i < sketch.vertex_count; ++i) {
            EXPECT_EQ(again.x[i], sketch.x[i]) << "point " << i;
            EXPECT_EQ(again.y[i], sketch.y[i]) << "point " << i;
        }
        for (int k = 0; k < sketch.edge_count; ++k) {
            EXPECT_EQ(again.edge_a[k], sketch.edge_a[k]) << "edge " << k;
            EXPECT_EQ(again.edge_b[k], sketch.edge_b[k]) << "edge " << k;
        }
    }
}

TEST(OutlineComplete, KeyPointsAndEdges) {
    for (const KeyPoint& p : KEY_POINTS) {
        const OutlineSketch sketch = drawn(p.draw);
        SCOPED_TRACE(::testing::Message() << name_of(p.draw) << " point " << p.index);
        ASSERT_LT(p.index, sketch.vertex_count);
        EXPECT_NEAR(sketch.x[p.index], p.x, TOLERANCE);
        EXPECT_NEAR(sketch.y[p.index], p.y, TOLERANCE);
    }
    for (const KeyEdge& e : KEY_EDGES) {
        const OutlineSketch sketch = drawn(e.draw);
        SCOPED_TRACE(::testing::Message() << name_of(e.draw) << " edge " << e.index);
        ASSERT_LT(e.index, sketch.edge_count);
        EXPECT_EQ(sketch.edge_a[e.index], e.a);
        EXPECT_EQ(sketch.edge_b[e.index], e.b);
    }
}

TEST(OutlineComplete, EightPointedStarAlternatesLongAndShortTips) {
    const OutlineSketch star = drawn(draw_eight_pointed_star);
    for (int tip = 0; tip < 8; ++tip) {
        const int i = 2 * tip;
        EXPECT_NEAR(std::hypot(star.x[i], star.y[i]), tip % 2 == 1 ? 0.62 : 1.0, TOLERANCE)
            << "tip " << tip;
        EXPECT_NEAR(std::hypot(star.x[i + 1], star.y[i + 1]), 0.12, TOLERANCE) << "tip " << tip;
    }
}

TEST(OutlineComplete, UnknownCardRanksDrawTheAce) {
    const OutlineSketch ace = drawn(draw_ace_of_hearts);
    for (int rank : {-1, 4, 99}) {
        OutlineSketch card = drawn([](OutlineSketch*) {});
        draw_playing_card(&card, rank);
        ASSERT_EQ(card.vertex_count, ace.vertex_count) << "rank " << rank;
        ASSERT_EQ(card.edge_count, ace.edge_count) << "rank " << rank;
        EXPECT_EQ(std::memcmp(card.x, ace.x, sizeof(float) * ace.vertex_count), 0);
        EXPECT_EQ(std::memcmp(card.y, ace.y, sizeof(float) * ace.vertex_count), 0);
    }
    // The four cards differ only in the letter: frame and heart are shared.
    const OutlineSketch queen = drawn(draw_queen_of_hearts);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(queen.x[i], ace.x[i]);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(queen.y[queen.vertex_count - 15 + i], ace.y[ace.vertex_count - 15 + i]);
}

TEST_F(OutlineCompleteCatalogue, FourPointedStarFinishesWithItsTipOnTop) {
    register_outline(draw_four_pointed_star);
    ASSERT_EQ(shape_state.catalogue.shape_count, 2);
    const ShapeMesh& flat = shape_state.catalogue.meshes[0];
    ASSERT_EQ(flat.vertex_count, 8);
    EXPECT_EQ(flat.edge_count, 8);
    EXPECT_NEAR(flat.vertices[0][0], 0.0, TOLERANCE);
    EXPECT_NEAR(flat.vertices[0][1], 1.0, TOLERANCE);
    EXPECT_EQ(flat.vertices[0][2], 0.0f);
}

TEST_F(OutlineCompleteCatalogue, ExtrudedEntriesHoldBothCopies) {
    const struct {
        const char* name;
        OutlineDrawing draw;
        int vertices, edges; // of the extruded entry
    } prisms[] = {
        {"ace of hearts", draw_ace_of_hearts, 50, 69},
        {"die showing five", draw_die_five, 68, 102},
        {"octagonal sign", draw_octagonal_sign, 40, 56},
    };
    for (const auto& p : prisms) {
        register_outline(p.draw);
        const ShapeMesh& prism =
            shape_state.catalogue.meshes[shape_state.catalogue.shape_count - 1];
        EXPECT_EQ(prism.vertex_count, p.vertices) << p.name;
        EXPECT_EQ(prism.edge_count, p.edges) << p.name;
    }
}

TEST_F(OutlineCompleteCatalogue, DieRegisteredTwiceGivesIdenticalFlatMeshes) {
    register_outline(draw_die_five);
    register_outline_flat(draw_die_five);
    ASSERT_EQ(shape_state.catalogue.shape_count, 3);
    const ShapeMesh& first = shape_state.catalogue.meshes[0];
    const ShapeMesh& second = shape_state.catalogue.meshes[2];
    ASSERT_EQ(first.vertex_count, 34);
    ASSERT_EQ(second.vertex_count, 34);
    ASSERT_EQ(second.edge_count, 34);
    EXPECT_EQ(std::memcmp(first.vertices, second.vertices, sizeof(first.vertices[0]) * 34), 0);
    EXPECT_EQ(std::memcmp(first.edges, second.edges, sizeof(first.edges[0]) * 34), 0);
}
