// The catalogue build: the fixed order (counts and dims at named indices), the special markers,
// the unit radius of every finished entry, the raw lens and prism meshes, edges that always name
// stored vertices, and two builds agreeing on everything but the clocks and the asteroids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "shapes/animated.h"
#include "shapes/catalogue.h"
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"

using prismfall::shape_state;

namespace {

constexpr int CATALOGUE_ENTRIES = 532;    // entries of every build
constexpr int FIRST_ASTEROID = 514;       // the eighteen random rocks end the catalogue
constexpr int FIRST_CLOCK = 134;          // the four clock slots, 134..137
constexpr double RADIUS_TOLERANCE = 1e-5; // float precision of a finished radius

// Matches only the listed index itself. The listed ones are two apart, so the entry after each is
// not exempt from the radius check.
bool is_animated(int index) {
    for (int i = 0; i < shape_state.animated_shape_count; ++i) {
        if (shape_state.animated_shapes[i].shape == index) return true;
    }
    return false;
}

// The catalogue is built once for the whole suite and shared by its tests, which must therefore
// only read it.
class Catalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A fixed seed makes the random rocks repeat from run to run, so a failure in their counts
        // can be reproduced.
        srand(7);
        build_catalogue();
    }
    // Does no range check and refers to the live catalogue, so a later build changes what the
    // reference shows.
    static const ShapeMesh& at(int index) { return shape_state.catalogue.meshes[index]; }
};

TEST_F(Catalogue, HoldsEveryEntryWithTheSpecialMarkers) {
    EXPECT_EQ(shape_state.catalogue.shape_count, CATALOGUE_ENTRIES);
    EXPECT_EQ(shape_state.magnifier_shape, 287);
    EXPECT_EQ(shape_state.glass_ball_shape, 489);
    EXPECT_EQ(shape_state.mirror_ball_shape, 491);
    EXPECT_EQ(shape_state.prism_shape, 487);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(shape_state.clock_shapes[k], FIRST_CLOCK + k);
    // Stops the test on a wrong count, since the loop below reads sixteen entries.
    ASSERT_EQ(shape_state.animated_shape_count, 16);
    // The animated shapes form two runs with a step of two: i = 0 to 9 gives 391 to 409, and i =
    // 10 to 15 gives 493 to 503.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(shape_state.animated_shapes[i].shape, i < 10 ? 391 + 2 * i : 493 + 2 * (i - 10))
            << i;
}

TEST_F(Catalogue, OnlyThePolytopesOfFourToSixDimensionsLeaveThree) {
    struct HighEntry {
        int index, dims;
    };
    // Must stay in ascending index order, because the scan compares the n-th entry it finds with
    // the n-th row.
    constexpr HighEntry high[] = {{505, 5}, {506, 4}, {507, 5}, {508, 6}, {509, 4},
                                  {510, 5}, {511, 6}, {512, 4}, {513, 6}};
    int found = 0;
    for (int i = 0; i < shape_state.catalogue.shape_count; ++i) {
        if (at(i).dims == 3) continue;
        // Keeps high[found] inside the table when a tenth such entry turns up.
        ASSERT_LT(found, 9) << "unexpected dims at " << i;
        EXPECT_EQ(i, high[found].index);
        EXPECT_EQ(at(i).dims, high[found].dims) << i;
        ++found;
    }
    // Reports missing entries, which the loop alone would pass over in silence.
    EXPECT_EQ(found, 9);
}

// Vertex and edge counts at named indices, from the generators' own count formulas.
TEST_F(Catalogue, EntriesLandWhereTheOrderPutsThem) {
    struct Counts {
        int index, vertices, edges;
    };
    // Several rows can be checked by hand. Thickening a flat outline doubles its edges and adds
    // one per vertex: 327 has 34 and 34, so 328 has 68 vertices and 2 * 34 + 34 = 102 edges. A
    // cube in n dimensions has 2^n vertices with n edges at each: for 507, 32 * 5 / 2 = 80.
    constexpr Counts table[] = {
        {0, 4, 6},       {1, 8, 12},      {2, 6, 12},     {3, 12, 30},     {4, 20, 30},
        {5, 12, 24},     {6, 24, 36},     {7, 8, 12},     {8, 6, 9},       {12, 16, 24},
        {13, 6, 12},     {17, 16, 32},    {18, 5, 9},     {22, 10, 24},    {23, 5, 5},
        {30, 12, 12},    {31, 22, 33},    {32, 9, 21},    {36, 34, 51},    {37, 12, 30},
        {38, 26, 48},    {40, 62, 120},   {41, 52, 150},  {42, 6, 6},      {43, 8, 8},
        {44, 16, 24},    {45, 16, 16},    {49, 21, 20},   {50, 42, 61},    {55, 18, 18},
        {57, 55, 55},    {58, 49, 45},    {59, 35, 34},   {60, 73, 72},    {61, 66, 72},
        {62, 66, 66},    {63, 21, 20},    {82, 7, 6},     {86, 33, 32},    {88, 73, 72},
        {91, 121, 120},  {93, 48, 48},    {97, 120, 120}, {98, 54, 60},    {101, 102, 108},
        {102, 92, 92},   {103, 114, 114}, {105, 49, 48},  {107, 91, 90},   {108, 14, 30},
        {110, 34, 80},   {111, 15, 14},   {113, 27, 26},  {134, 52, 39},   {135, 104, 130},
        {164, 57, 57},   {165, 81, 87},   {166, 58, 58},  {167, 114, 114}, {168, 82, 168},
        {169, 74, 140},  {170, 91, 192},  {171, 86, 170}, {172, 115, 179}, {173, 70, 140},
        {174, 45, 83},   {175, 76, 145},  {176, 81, 160}, {177, 26, 54},   {178, 66, 117},
        {179, 128, 256}, {220, 38, 36},   {221, 76, 110}, {253, 25, 25},   {307, 8, 12},
        {309, 120, 240}, {311, 114, 114}, {313, 55, 65},  {315, 74, 73},   {317, 45, 42},
        {319, 50, 108},  {327, 34, 34},   {328, 68, 102}, {329, 25, 22},   {335, 25, 22},
        {336, 50, 69},   {343, 54, 45},   {351, 20, 18},  {352, 40, 56},   {381, 60, 90},
        {383, 60, 64},   {384, 34, 34},   {385, 12, 30},  {387, 37, 36},   {389, 58, 71},
        {390, 42, 51},   {391, 13, 42},   {393, 27, 54},  {481, 61, 60},   {483, 105, 104},
        {485, 5, 8},     {487, 6, 9},     {488, 3, 3},    {489, 56, 56},   {490, 22, 22},
        {491, 56, 56},   {492, 22, 22},   {505, 5, 10},   {506, 16, 32},   {507, 32, 80},
        {508, 64, 192},  {509, 8, 24},    {510, 10, 40},  {511, 12, 60},   {512, 24, 96},
        {513, 6, 15},
    };
    for (const Counts& c : table) {
        EXPECT_EQ(at(c.index).vertex_count, c.vertices) << "index " << c.index;
        EXPECT_EQ(at(c.index).edge_count, c.edges) << "index " << c.index;
    }
    // The rocks have random sizes, so only the range of their vertex counts is fixed.
    for (int i = FIRST_ASTEROID; i < CATALOGUE_ENTRIES; ++i) {
        EXPECT_GE(at(i).vertex_count, 7) << i;
        EXPECT_LE(at(i).vertex_count, 26) << i;
    }
}

TEST_F(Catalogue, EveryEdgeJoinsTwoStoredVertices) {
    for (int i = 0; i < shape_state.catalogue.shape_count; ++i) {
        const ShapeMesh& mesh = at(i);
        // Both counts are checked against the array sizes before the loop uses them to read the
        // edges.
        ASSERT_LE(mesh.vertex_count, MAX_MESH_VERTICES);
        ASSERT_LE(mesh.edge_count, MAX_MESH_EDGES);
        for (int e = 0; e < mesh.edge_count; ++e) {
            const int a = mesh.edges[e][0], b = mesh.edges[e][1];
            ASSERT_TRUE(a >= 0 && b >= 0 && a < mesh.vertex_count && b < mesh.vertex_count)
                << "index " << i << " edge " << e;
            // An edge from a vertex to itself would be a mere point.
            EXPECT_NE(a, b) << "index " << i << " edge " << e;
        }
    }
}

TEST_F(Catalogue, FinishedEntriesHaveUnitRadiusAndTheLensesAndPrismKeepTheirOwn) {
    for (int i = 0; i < shape_state.catalogue.shape_count; ++i) {
        // Skips 487 to 492: the prism pair, then the two balls, each with the entry that follows
        // it. The + 1 takes in the one after the mirror ball.
        if (i >= shape_state.prism_shape && i <= shape_state.mirror_ball_shape + 1) continue;
        // The listed animated entries are not held to any radius here.
        if (is_animated(i)) continue;
        EXPECT_NEAR(farthest_radius(at(i)), 1.0, RADIUS_TOLERANCE) << "index " << i;
    }
    // The skipped balls have radii of their own, 0.9 for each ball and 0.95 for the entry after
    // it. Being finished by mistake would bring them to 1.
    EXPECT_NEAR(farthest_radius(at(489)), 0.9, RADIUS_TOLERANCE);
    EXPECT_NEAR(farthest_radius(at(490)), 0.95, RADIUS_TOLERANCE);
    EXPECT_NEAR(farthest_radius(at(491)), 0.9, RADIUS_TOLERANCE);
    EXPECT_NEAR(farthest_radius(at(492)), 0.95, RADIUS_TOLERANCE);
    const ShapeMesh& prism = at(487);
    EXPECT_FLOAT_EQ(prism.vertices[0][0], -0.6f);
    EXPECT_FLOAT_EQ(prism.vertices[2][1], 0.72f);
    EXPECT_FLOAT_EQ(prism.vertices[3][2], 0.4f);
    EXPECT_FLOAT_EQ(at(488).vertices[1][0], 0.6f);
    EXPECT_FLOAT_EQ(at(488).vertices[1][2], 0.0f);
}

TEST_F(Catalogue, StellaOctangulaHasNoEdgeAlongACubeEdge) {
    const ShapeMesh& stella = at(7);
    for (int e = 0; e < stella.edge_count; ++e) {
        // Counts the axes on which the two ends differ: 1 is a cube edge, 2 a face diagonal, 3 the
        // diagonal through the centre. The exact comparison needs corners on the same side to
        // store identical floats.
        int differing = 0;
        for (int k = 0; k < 3; ++k)
            differing +=
                stella.vertices[stella.edges[e][0]][k] != stella.vertices[stella.edges[e][1]][k];
        EXPECT_EQ(differing, 2) << "edge " << e;
    }
}

// The die showing five is drawn once and registered twice; both flat entries agree.
TEST_F(Catalogue, TheDieRegisteredTwiceGivesIdenticalFlatEntries) {
    // Compares the whole slot, including the array space beyond the counts, so leftovers there
    // would fail as well.
    EXPECT_EQ(std::memcmp(&at(327), &at(384), sizeof(ShapeMesh)), 0);
}

// Belongs to a suite of its own because it rebuilds the shared catalogue, which the tests above
// expect to stay as their set-up left it.
TEST(CatalogueBuild, TwoBuildsDifferOnlyInTheClocksAndTheAsteroids) {
    srand(1);
    build_catalogue();
    // Copied out before the second build overwrites the shared catalogue.
    auto first = std::make_unique<ShapeCatalogue>(shape_state.catalogue);
    srand(2);
    build_catalogue();
    // With unequal counts the comparison by index would pair up different shapes.
    ASSERT_EQ(first->shape_count, shape_state.catalogue.shape_count);
    int rocks_differing = 0;
    for (int i = 0; i < shape_state.catalogue.shape_count; ++i) {
        const bool same = std::memcmp(&first->meshes[i], &shape_state.catalogue.meshes[i],
                                      sizeof(ShapeMesh)) == 0;
        if (i >= FIRST_ASTEROID) {
            // Adds 1 for a rock that changed. A single rock may come out the same under both
            // seeds, so only the total is tested.
            rocks_differing += !same;
            continue;
        }
        // The clocks may differ or agree; neither outcome fails the test.
        if (i >= FIRST_CLOCK && i < FIRST_CLOCK + 4) continue;
        EXPECT_TRUE(same) << "index " << i;
    }
    // Shows that the seed reaches the rocks; if they were constant, the total would stay 0.
    EXPECT_GT(rocks_differing, 0);
}

} // namespace
