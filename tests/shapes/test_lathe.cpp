// Lathe objects, modelled figures and asteroids: counts and finishing of every object, the
// lathe's vertex and edge order, the hand-made strokes, and the convex hull of point clouds.
#include "shapes/lathe.h"
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using prismfall::shape_state;

namespace {

class Lathe : public FreshCatalogueTest {};

// The last count edges, in order.
EdgeList last_edges(const ShapeMesh& mesh, int count) {
    const EdgeList all = edge_list(mesh);
    return EdgeList(all.end() - count, all.end());
}

// The undirected pairs of a mesh's edges.
std::set<std::pair<int, int>> edge_pairs(const ShapeMesh& mesh) {
    std::set<std::pair<int, int>> pairs;
    for (const auto& [a, b] : edge_list(mesh))
        pairs.insert({std::min(a, b), std::max(a, b)});
    return pairs;
}

struct ObjectCase {
    const char* name;
    void (*make)();
    int vertices;
    int edges;
};

const ObjectCase OBJECTS[] = {
    {"pawn", [] { make_lathe_shape(PAWN_PROFILE, 12, 8); }, 82, 168},
    {"bishop", [] { make_lathe_shape(BISHOP_PROFILE, 14, 8); }, 91, 192},
    {"vase", [] { make_lathe_shape(VASE_PROFILE, 11, 8); }, 81, 160},
    {"crystal", [] { make_lathe_shape(CRYSTAL_PROFILE, 6, 6); }, 26, 54},
    {"battery", [] { make_lathe_shape(BATTERY_PROFILE, 6, 12); }, 50, 108},
    {"king", [] { make_king(); }, 86, 170},
    {"candle", [] { make_candle(); }, 70, 140},
    {"mug", [] { make_mug(); }, 45, 83},
    {"rook", [] { make_rook(); }, 74, 140},
    {"queen", [] { make_queen(); }, 115, 179},
    {"pineapple", [] { make_pineapple(); }, 66, 117},
    {"jar", [] { make_jar(); }, 76, 145},
    {"bowling ball", [] { make_bowling_ball(); }, 114, 114},
    {"grapes", [] { make_grapes(); }, 74, 73},
    {"gyroscope", [] { make_gyroscope(); }, 55, 65},
    {"hanging spring", [] { make_hanging_spring(); }, 45, 42},
};

} // namespace

TEST_F(Lathe, EveryObjectFillsOneFinishedSlotWithItsCounts) {
    for (const ObjectCase& c : OBJECTS) {
        SCOPED_TRACE(c.name);
        reset_catalogue();
        c.make();
        ASSERT_EQ(shape_state.catalogue.shape_count, 1);
        const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
        EXPECT_EQ(mesh.dims, 3);
        EXPECT_EQ(mesh.vertex_count, c.vertices);
        EXPECT_EQ(mesh.edge_count, c.edges);
        expect_well_formed(mesh);
        expect_finished(mesh);
    }
}

TEST_F(Lathe, TurnsRingsThenJoinsConsecutiveProfilePoints) {
    // Two axis points (the second only 5e-5 off the axis), two rings, an axis point on top.
    const ProfilePoint profile[5] = {{0, -1}, {5e-5, -0.5}, {0.5, 0}, {0.25, 0.5}, {0, 1}};
    ShapeMesh& mesh = claim_shape();
    add_lathe(mesh, profile, 5, 4);
    ASSERT_EQ(mesh.vertex_count, 11);
    expect_point(mesh, 0, 0, -1, 0);
    expect_point(mesh, 1, 0, -0.5, 0);
    expect_point(mesh, 2, 0.5, 0, 0); // rings start on +x
    expect_point(mesh, 3, 0, 0, 0.5); // and turn toward +z
    expect_point(mesh, 7, 0, 0.5, 0.25);
    expect_point(mesh, 10, 0, 1, 0);
    const EdgeList expected = {
        {2, 3},  {3, 4},  {4, 5},  {5, 2},  // first ring, closed as it is turned
        {6, 7},  {7, 8},  {8, 9},  {9, 6},  // second ring
        {0, 1},                             // axis to axis: one edge
        {1, 2},  {1, 3},  {1, 4},  {1, 5},  // fan up from the axis
        {2, 6},  {3, 7},  {4, 8},  {5, 9},  // ring to ring
        {6, 10}, {7, 10}, {8, 10}, {9, 10}, // fan in to the axis
    };
    EXPECT_EQ(edge_list(mesh), expected);
}

TEST_F(Lathe, LatheOnANearlyFullMeshNamesOnlyStoredVertices) {
    ShapeMesh& mesh = claim_shape();
    for (int i = 0; i < MAX_MESH_VERTICES - 10; ++i)
        mesh_add_vertex(mesh, 0, i, 0);
    add_lathe(mesh, CRYSTAL_PROFILE, 6, 6);
    EXPECT_EQ(mesh.vertex_count, MAX_MESH_VERTICES);
    // Stored: the lower point 118, the first ring 119..124, three of the second ring 125..127.
    expect_well_formed(mesh);
    EXPECT_EQ(mesh.edge_count, 6 + 2 + 6 + 3);
}

TEST_F(Lathe, HandMadeStrokesFollowTheTurnedBody) {
    struct StrokeCase {
        const char* name;
        void (*make)();
        EdgeList tail;
    };
    const StrokeCase cases[] = {
        {"king's cross", [] { make_king(); }, {{82, 83}, {84, 85}}},
        {"candle flame", [] { make_candle(); }, {{66, 67}, {67, 68}, {68, 69}, {69, 66}}},
        {"mug handle", [] { make_mug(); }, {{41, 42}, {42, 43}, {43, 44}}},
        {"rook posts", [] { make_rook(); }, {{66, 67}, {68, 69}, {70, 71}, {72, 73}}},
        {"jar knob",
         [] { make_jar(); },
         {{66, 67},
          {67, 68},
          {68, 69},
          {69, 70},
          {70, 71},
          {71, 72},
          {72, 73},
          {73, 66},
          {74, 75}}},
        {"queen's last prong",
         [] { make_queen(); },
         {{109, 110}, {111, 112}, {112, 113}, {113, 114}, {114, 111}}},
        {"grape stem", [] { make_grapes(); }, {{72, 73}}},
        {"spring bar", [] { make_hanging_spring(); }, {{39, 40}, {41, 42}, {43, 44}}},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_catalogue();
        c.make();
        EXPECT_EQ(last_edges(shape_state.catalogue.meshes[0], (int)c.tail.size()), c.tail);
    }
}

TEST_F(Lathe, GyroscopeWheelHasStrutsSpokesAxleAndOuterRing) {
    make_gyroscope();
    const EdgeList edges = edge_list(shape_state.catalogue.meshes[0]);
    ASSERT_EQ(edges.size(), 65u);
    EXPECT_EQ(edges[15], (std::pair<int, int>{15, 0}));
    EXPECT_EQ(edges[31], (std::pair<int, int>{31, 16}));
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(edges[32 + s], (std::pair<int, int>{2 * s, 16 + 2 * s}));
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(edges[40 + s], (std::pair<int, int>{32, 4 * s}));
    EXPECT_EQ(edges[44], (std::pair<int, int>{33, 34}));
    EXPECT_EQ(edges[45], (std::pair<int, int>{35, 36}));
    EXPECT_EQ(edges[64], (std::pair<int, int>{54, 35}));
    // Every part is symmetric about the hub, so finishing leaves it at the origin.
    expect_point(shape_state.catalogue.meshes[0], 32, 0, 0, 0);
}

TEST_F(Lathe, FlatCircleAndSegmentAppendInOrder) {
    ShapeMesh& mesh = claim_shape();
    add_segment(mesh, {1, 2, 3}, {-1, -2, -3});
    add_flat_circle(mesh, 0.5, -0.5, 2);
    ASSERT_EQ(mesh.vertex_count, 10);
    expect_point(mesh, 0, 1, 2, 3);
    expect_point(mesh, 1, -1, -2, -3);
    expect_point(mesh, 2, 2.5, -0.5, 0);
    expect_point(mesh, 4, 0.5, 1.5, 0);
    EXPECT_EQ(edge_list(mesh),
              (EdgeList{{0, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 2}}));
}

TEST_F(Lathe, HullJoinsOnlyFaceEdgesOfHandMadeClouds) {
    struct CloudCase {
        const char* name;
        std::vector<Point3> points;
        int edges;
    };
    std::vector<Point3> near_plane;
    for (int i = 0; i < 6; ++i) {
        const double t = i * TWO_PI / 6;
        near_plane.push_back({std::cos(t), std::sin(t), 1e-7 * (i % 3 - 1)});
    }
    near_plane.push_back({0.1, -0.05, 2e-7});
    const CloudCase cases[] = {
        {"octahedron", {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}, 12},
        // Four corners per face: every face also gets both diagonals.
        {"cube",
         {{-1, -1, -1},
          {1, -1, -1},
          {-1, 1, -1},
          {1, 1, -1},
          {-1, -1, 1},
          {1, -1, 1},
          {-1, 1, 1},
          {1, 1, 1}},
         24},
        // A corner 1e-6 off its face plane still counts as on it.
        {"cube with a lifted corner",
         {{-1, -1, -1},
          {1, -1, -1},
          {-1, 1, -1},
          {1, 1, -1},
          {-1, -1, 1},
          {1, -1, 1},
          {-1, 1, 1},
          {1, 1, 1 + 1e-6}},
         24},
        // Tetrahedron around an inner point that stays unjoined.
        {"tetrahedron and inner point",
         {{1, 1, 1}, {0.1, 0, 0.05}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
         6},
        // Seven points within 1e-5 of one plane: every triangle is a face, so every pair joins.
        {"near-flat seven", near_plane, 21},
        {"collinear", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {-1, -1, -1}, {0.5, 0.5, 0.5}}, 0},
    };
    for (const CloudCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_catalogue();
        ShapeMesh& mesh = claim_shape();
        for (const Point3& p : c.points)
            mesh_add_vertex(mesh, p.x, p.y, p.z);
        add_hull_edges(mesh);
        EXPECT_EQ(mesh.edge_count, c.edges);
        expect_well_formed(mesh);
        for (const auto& [a, b] : edge_list(mesh))
            EXPECT_LT(a, b);
    }
}

TEST_F(Lathe, HullEdgesAvoidDiametersAndInnerPoints) {
    ShapeMesh& octahedron = claim_shape();
    add_octahedron_corners(octahedron);
    add_hull_edges(octahedron);
    for (const auto& [a, b] : edge_list(octahedron))
        EXPECT_NE(a / 2, b / 2) << a << "-" << b << " is a diameter";

    ShapeMesh& cube = claim_shape();
    add_cube_corners(cube);
    add_hull_edges(cube);
    for (const auto& [a, b] : edge_list(cube))
        EXPECT_NE(a ^ b, 7) << a << "-" << b << " runs through the body";

    ShapeMesh& tetra = claim_shape();
    mesh_add_vertex(tetra, 1, 1, 1);
    mesh_add_vertex(tetra, 0.1, 0, 0.05);
    mesh_add_vertex(tetra, 1, -1, -1);
    mesh_add_vertex(tetra, -1, 1, -1);
    mesh_add_vertex(tetra, -1, -1, 1);
    add_hull_edges(tetra);
    for (const auto& [a, b] : edge_list(tetra)) {
        EXPECT_NE(a, 1);
        EXPECT_NE(b, 1);
    }
}

TEST_F(Lathe, AsteroidsAreRandomConvexRocks) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        srand(seed);
        const int first_draw = rand() % 32768;
        reset_catalogue();
        srand(seed);
        make_asteroid();
        const int after = rand();
        const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
        const int n = mesh.vertex_count;
        ASSERT_GE(n, 7);
        ASSERT_LE(n, 26);
        EXPECT_EQ(n, first_draw % 20 + 7);
        // One draw for the count and three per point, nothing more.
        srand(seed);
        for (int i = 0; i < 1 + 3 * n; ++i)
            rand();
        EXPECT_EQ(after, rand());

        expect_well_formed(mesh);
        expect_finished(mesh);
        // A triangulated hull of h points has 3h - 6 edges; points inside it stay unjoined.
        std::set<int> on_hull;
        for (const auto& [a, b] : edge_pairs(mesh)) {
            on_hull.insert(a);
            on_hull.insert(b);
        }
        EXPECT_GE((int)on_hull.size(), 4);
        EXPECT_EQ(mesh.edge_count, 3 * (int)on_hull.size() - 6);
    }
}

TEST_F(Lathe, AsteroidPointsTakeHeightAngleAndDepthFromConsecutiveDraws) {
    // Per point: draw a sets the height, b the angle round it, c the depth in the shell, each
    // quotient by 32767 in single precision.
    constexpr unsigned SEED = 99;
    srand(SEED);
    const int n = rand() % 32768 % 20 + 7;
    ShapeMesh& expected = claim_shape();
    for (int v = 0; v < n; ++v) {
        const int a = rand() % 32768;
        const int b = rand() % 32768;
        const int c = rand() % 32768;
        const double y = (double)(a / 32767.0f) * 2 - 1;
        const double rho = std::sqrt(1 - y * y);
        const double angle = (double)(b / 32767.0f) * TWO_PI;
        const double s = (double)(c / 32767.0f) * 0.26 + 0.74;
        mesh_add_vertex(expected, rho * std::cos(angle) * s, rho * std::sin(angle) * s, y * s);
    }
    add_hull_edges(expected);
    finish_mesh(expected);
    srand(SEED);
    make_asteroid();
    const ShapeMesh& rock = shape_state.catalogue.meshes[1];
    ASSERT_EQ(rock.vertex_count, n);
    EXPECT_EQ(std::memcmp(rock.vertices, expected.vertices, sizeof rock.vertices), 0);
    EXPECT_EQ(edge_list(rock), edge_list(expected));
}

TEST_F(Lathe, SameSeedGivesTheSameRock) {
    srand(2024);
    make_asteroid();
    srand(2024);
    make_asteroid();
    make_asteroid(); // the sequence goes on: a different rock
    const ShapeMesh& a = shape_state.catalogue.meshes[0];
    const ShapeMesh& b = shape_state.catalogue.meshes[1];
    const ShapeMesh& c = shape_state.catalogue.meshes[2];
    ASSERT_EQ(a.vertex_count, b.vertex_count);
    ASSERT_EQ(a.edge_count, b.edge_count);
    EXPECT_EQ(std::memcmp(a.vertices, b.vertices, sizeof a.vertices), 0);
    EXPECT_EQ(std::memcmp(a.edges, b.edges, sizeof(a.edges[0]) * a.edge_count), 0);
    EXPECT_NE(std::memcmp(a.vertices, c.vertices, sizeof a.vertices), 0);
}
