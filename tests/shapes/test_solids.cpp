// Solid generators: counts and finishing of every generator, edge orders, the geometry of the
// small cases, the ring around an axis and the direction sets.
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"
#include "shapes/solids.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using prismfall::shape_state;

namespace {

class Solids : public FreshCatalogueTest {};

double distance(const ShapeMesh& mesh, int a, int b) {
    double sum = 0.0;
    for (int k = 0; k < mesh.dims; ++k) {
        const double d = (double)mesh.vertices[a][k] - mesh.vertices[b][k];
        sum += d * d;
    }
    return std::sqrt(sum);
}

struct GeneratorCase {
    const char* name;
    void (*make)();
    int vertices;
    int edges;
    int dims;
    bool finished;
};

const GeneratorCase GENERATORS[] = {
    {"hypercube 3", [] { make_hypercube(3); }, 8, 12, 3, true},
    {"hypercube 4", [] { make_hypercube(4); }, 16, 32, 4, true},
    {"hypercube 5", [] { make_hypercube(5); }, 32, 80, 5, true},
    {"hypercube 6", [] { make_hypercube(6); }, 64, 192, 6, true},
    {"cross polytope 3", [] { make_cross_polytope(3); }, 6, 12, 3, true},
    {"cross polytope 4", [] { make_cross_polytope(4); }, 8, 24, 4, true},
    {"cross polytope 5", [] { make_cross_polytope(5); }, 10, 40, 5, true},
    {"cross polytope 6", [] { make_cross_polytope(6); }, 12, 60, 6, true},
    {"simplex 5", [] { make_simplex(5); }, 5, 10, 5, true},
    {"simplex 6", [] { make_simplex(6); }, 6, 15, 6, true},
    {"prism 5", [] { make_prism(5); }, 10, 15, 3, true},
    {"antiprism 5", [] { make_antiprism(5); }, 10, 20, 3, true},
    {"bipyramid 4", [] { make_bipyramid(4); }, 6, 12, 3, true},
    {"star 7/3", [] { make_star_polygon(7, 3); }, 7, 7, 3, true},
    {"trapezohedron 5", [] { make_trapezohedron(5); }, 12, 20, 3, true},
    {"elongated bipyramid 6", [] { make_elongated_bipyramid(6); }, 14, 30, 3, true},
    {"starburst 8", [] { make_starburst(8); }, 11, 10, 3, true},
    {"star twenty", [] { make_star_twenty(); }, 21, 20, 3, true},
    {"slab", [] { make_slab(); }, 8, 12, 3, true},
    {"spike ball 0", [] { make_spike_ball(0, 0, 0); }, 7, 6, 3, true},
    {"spike ball 4 short", [] { make_spike_ball(4, 0.6, 0); }, 33, 32, 3, true},
    {"spike ball 3 capped", [] { make_spike_ball(3, 0, 1); }, 121, 120, 3, true},
    // 193 vertices wanted: the 22nd ray keeps its tip and edge but loses its whole cap.
    {"spike ball 4 capped", [] { make_spike_ball(4, 0, 1); }, 128, 127, 3, true},
    {"capped spike ball", [] { make_capped_spike_ball(); }, 73, 72, 3, true},
    {"molecule 0", [] { make_molecule(0); }, 49, 48, 3, true},
    {"molecule 1", [] { make_molecule(1); }, 63, 62, 3, true},
    {"molecule 2", [] { make_molecule(2); }, 91, 90, 3, true},
    {"circle cage 4 x 20", [] { make_circle_cage(4, 20); }, 80, 80, 3, true},
    {"orthogonal rings", [] { make_orthogonal_rings(); }, 66, 66, 3, true},
    {"three-ring atom", [] { make_three_ring_atom(); }, 66, 72, 3, true},
    {"electron atom", [] { make_electron_atom(); }, 81, 87, 3, true},
    {"orbit atom 5 x 18", [] { make_orbit_atom(5, 18); }, 96, 102, 3, true},
    {"ringed planet 2", [] { make_ringed_planet(2, 0.35); }, 114, 114, 3, true},
    {"tilted ring planet", [] { make_tilted_ring_planet(); }, 114, 114, 3, true},
    {"torus", [] { make_torus(); }, 128, 256, 3, true},
    {"lens sphere", [] { make_lens_sphere(); }, 56, 56, 3, false},
    {"lens disc", [] { make_lens_disc(); }, 22, 22, 3, false},
};

} // namespace

TEST_F(Solids, EveryGeneratorFillsOneSlotWithItsCounts) {
    for (const GeneratorCase& c : GENERATORS) {
        SCOPED_TRACE(c.name);
        reset_catalogue();
        c.make();
        ASSERT_EQ(shape_state.catalogue.shape_count, 1);
        const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
        EXPECT_EQ(mesh.vertex_count, c.vertices);
        EXPECT_EQ(mesh.edge_count, c.edges);
        EXPECT_EQ(mesh.dims, c.dims);
        expect_well_formed(mesh);
        if (c.finished) expect_finished(mesh);
    }
}

TEST_F(Solids, EdgesComeInTheirDesignedOrder) {
    struct OrderCase {
        const char* name;
        void (*make)();
        EdgeList edges;
    };
    const OrderCase cases[] = {
        {"prism 3",
         [] { make_prism(3); },
         {{0, 1}, {3, 4}, {0, 3}, {1, 2}, {4, 5}, {1, 4}, {2, 0}, {5, 3}, {2, 5}}},
        {"antiprism 3",
         [] { make_antiprism(3); },
         {{0, 1},
          {3, 4},
          {0, 3},
          {0, 5},
          {1, 2},
          {4, 5},
          {1, 4},
          {1, 3},
          {2, 0},
          {5, 3},
          {2, 5},
          {2, 4}}},
        {"pentagram", [] { make_star_polygon(5, 2); }, {{0, 2}, {1, 3}, {2, 4}, {3, 0}, {4, 1}}},
        // {6/2} is two triangles: 0-2-4 and 1-3-5.
        {"star 6/2",
         [] { make_star_polygon(6, 2); },
         {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 0}, {5, 1}}},
        {"cube",
         [] { make_hypercube(3); },
         {{0, 1},
          {0, 2},
          {0, 4},
          {1, 3},
          {1, 5},
          {2, 3},
          {2, 6},
          {3, 7},
          {4, 5},
          {4, 6},
          {5, 7},
          {6, 7}}},
        {"trapezohedron 3",
         [] { make_trapezohedron(3); },
         {{0, 3},
          {3, 1},
          {6, 0},
          {7, 3},
          {1, 4},
          {4, 2},
          {6, 1},
          {7, 4},
          {2, 5},
          {5, 0},
          {6, 2},
          {7, 5}}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_catalogue();
        c.make();
        EXPECT_EQ(edge_list(shape_state.catalogue.meshes[0]), c.edges);
    }
}

TEST_F(Solids, TesseractHasHalfUnitCornersAndAxisParallelEdges) {
    make_hypercube(4);
    const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
    for (int v = 0; v < 16; ++v) {
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(mesh.vertices[v][k], (v >> k) & 1 ? 0.5f : -0.5f);
    }
    ASSERT_EQ(mesh.edge_count, 32);
    for (const auto& [a, b] : edge_list(mesh)) {
        const int differing = a ^ b;
        EXPECT_EQ(differing & (differing - 1), 0) << a << "-" << b << " differ in several";
    }
}

TEST_F(Solids, OrthoplexAndSimplexJoinExactlyTheRightPairs) {
    make_cross_polytope(3);
    for (const auto& [a, b] : edge_list(shape_state.catalogue.meshes[0]))
        EXPECT_NE(a / 2, b / 2) << a << "-" << b << " is a diameter";

    make_simplex(5);
    const ShapeMesh& simplex = shape_state.catalogue.meshes[1];
    std::set<std::pair<int, int>> pairs;
    for (const auto& edge : edge_list(simplex))
        pairs.insert(edge);
    EXPECT_EQ(pairs.size(), 10u); // all pairs of 5
    for (int v = 1; v < 5; ++v)
        EXPECT_NEAR(distance(simplex, 0, v), distance(simplex, 1, 2), 1e-6);
}

TEST_F(Solids, BipyramidScalesItsApexesToUnitLength) {
    make_bipyramid(3);
    const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
    for (int v = 0; v < 3; ++v) {
        EXPECT_NEAR(radius_of(mesh, v), 0.8, 1e-6);
        EXPECT_NEAR(mesh.vertices[v][2], 0.0, 1e-7);
    }
    expect_point(mesh, 0, 0.8, 0, 0); // the ring starts on +x
    expect_point(mesh, 3, 0, 0, 1);
    expect_point(mesh, 4, 0, 0, -1);
}

TEST_F(Solids, ShortenedSpikesMoveTheCentreOffTheOrigin) {
    make_spike_ball(0, 0.55, 0);
    const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
    // Rays 1, 3, 5 point along -x, -y, -z and are shortened, so the mean lies toward +x+y+z.
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(mesh.vertices[0][k], -0.01f);
    for (int ray = 0; ray < 6; ++ray) {
        const double expected = ray % 2 == 1 ? 0.55 : 1.0;
        EXPECT_NEAR(distance(mesh, 0, 1 + ray) / distance(mesh, 0, 1), expected, 1e-6);
    }
}

TEST_F(Solids, SpikeCapsSitOnTheTipsAcrossTheRay) {
    make_spike_ball(1, 0, 1);
    const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
    // Ray 0 points to (-1, -1, -1): tip 1, its pentagon 2..6, edges (0,1) then the ring.
    const EdgeList first_ray = {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 2}};
    const EdgeList edges = edge_list(mesh);
    EXPECT_EQ(EdgeList(edges.begin(), edges.begin() + 6), first_ray);
    const double tip_length = distance(mesh, 0, 1);
    for (int v = 2; v <= 6; ++v) {
        EXPECT_NEAR(distance(mesh, 1, v) / tip_length, 0.12, 1e-6);
        double along = 0.0;
        for (int k = 0; k < 3; ++k)
            along += ((double)mesh.vertices[v][k] - mesh.vertices[1][k]) *
                     ((double)mesh.vertices[1][k] - mesh.vertices[0][k]);
        EXPECT_NEAR(along, 0.0, 1e-6);
    }
}

TEST_F(Solids, TorusUsesEverySlotWithFourEdgesPerVertex) {
    make_torus();
    const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
    EXPECT_EQ(mesh.vertex_count, MAX_MESH_VERTICES);
    std::vector<int> degree(MAX_MESH_VERTICES, 0);
    for (const auto& [a, b] : edge_list(mesh)) {
        ++degree[a];
        ++degree[b];
    }
    for (int v = 0; v < MAX_MESH_VERTICES; ++v)
        EXPECT_EQ(degree[v], 4) << "vertex " << v;
    // The last ring closes on itself and then back onto the first ring.
    EXPECT_EQ(mesh.edges[254][0], 127);
    EXPECT_EQ(mesh.edges[254][1], 120);
    EXPECT_EQ(mesh.edges[255][0], 127);
    EXPECT_EQ(mesh.edges[255][1], 7);
}

TEST_F(Solids, LensesKeepTheirRawRadii) {
    make_lens_sphere();
    make_lens_disc();
    const ShapeMesh& sphere = shape_state.catalogue.meshes[0];
    const ShapeMesh& disc = shape_state.catalogue.meshes[1];
    for (int v = 0; v < sphere.vertex_count; ++v)
        EXPECT_NEAR(radius_of(sphere, v), 0.9, 1e-6) << "vertex " << v;
    for (int v = 0; v < disc.vertex_count; ++v)
        EXPECT_NEAR(radius_of(disc, v), 0.95, 1e-6) << "vertex " << v;
    const double half_diagonal = 0.9 * std::sqrt(0.5);
    expect_point(sphere, 0, half_diagonal, -half_diagonal, 0); // latitudes from -45 degrees up
    expect_point(sphere, 14, 0.9, 0, 0);
    expect_point(sphere, 28 + 7, -half_diagonal, half_diagonal, 0);
    expect_point(sphere, 42, 0.9, 0, 0); // the last circle lies in the x-y plane
    expect_point(sphere, 42 + 7, -0.9, 0, 0);
    expect_point(disc, 0, 0.95, 0, 0);
}

TEST_F(Solids, RingAroundTheZAxisStartsOnPlusX) {
    ShapeMesh& mesh = claim_shape();
    add_ring(mesh, {0.5, -1, 2}, {0, 0, 1}, 0.3, 4);
    ASSERT_EQ(mesh.vertex_count, 4);
    expect_point(mesh, 0, 0.8, -1, 2);
    expect_point(mesh, 1, 0.5, -0.7, 2);
    expect_point(mesh, 2, 0.2, -1, 2);
    expect_point(mesh, 3, 0.5, -1.3, 2);
    EXPECT_EQ(edge_list(mesh), (EdgeList{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
}

TEST_F(Solids, RingLiesAcrossATiltedAxisAndStretchesWithIt) {
    ShapeMesh& tilted = claim_shape();
    const Point3 axis{1.0 / 3, 2.0 / 3, 2.0 / 3};
    add_ring(tilted, {1, 2, 3}, axis, 0.5, 7);
    for (int v = 0; v < 7; ++v) {
        const double dx = tilted.vertices[v][0] - 1.0;
        const double dy = tilted.vertices[v][1] - 2.0;
        const double dz = tilted.vertices[v][2] - 3.0;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 0.5, 1e-6);
        EXPECT_NEAR(dx * axis.x + dy * axis.y + dz * axis.z, 0.0, 1e-6);
    }
    // U = (y, -x, 0) / l puts the first point on the horizontal across the axis.
    expect_point(tilted, 0, 1 + 0.5 * 2 / std::sqrt(5.0), 2 - 0.5 / std::sqrt(5.0), 3);

    // An axis of length 2 along z keeps U but doubles W: an ellipse.
    ShapeMesh& stretched = claim_shape();
    add_ring(stretched, {0, 0, 0}, {0, 0, 2}, 1.0, 4);
    expect_point(stretched, 0, 1, 0, 0);
    expect_point(stretched, 1, 0, 2, 0);
}

TEST_F(Solids, RingOnAFullMeshAddsNoDanglingEdges) {
    ShapeMesh& mesh = claim_shape();
    for (int i = 0; i < MAX_MESH_VERTICES - 2; ++i)
        mesh_add_vertex(mesh, i, 0, 0);
    add_ring(mesh, {0, 0, 0}, {0, 0, 1}, 1.0, 5);
    EXPECT_EQ(mesh.vertex_count, MAX_MESH_VERTICES);
    EXPECT_EQ(edge_list(mesh), (EdgeList{{126, 127}}));
    add_ring(mesh, {0, 0, 0}, {0, 1, 0}, 1.0, 5);
    EXPECT_EQ(mesh.edge_count, 1);
}

TEST_F(Solids, DirectionSetsAreUnitAndOrdered) {
    const int expected_counts[5] = {6, 8, 12, 20, 32};
    Point3 sets[5][MAX_DIRECTIONS];
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        ASSERT_EQ(direction_set(type, sets[type]), expected_counts[type]);
        for (int i = 0; i < expected_counts[type]; ++i) {
            const Point3 d = sets[type][i];
            EXPECT_NEAR(d.x * d.x + d.y * d.y + d.z * d.z, 1.0, 1e-12);
        }
    }
    const double c = 1.0 / std::sqrt(3.0);
    EXPECT_NEAR(sets[0][1].x, -1.0, 1e-12); // -x follows +x
    EXPECT_NEAR(sets[0][5].z, -1.0, 1e-12);
    // Corners run with x slowest, minus first: (-,-,-), (-,-,+), (-,+,-), ... (+,+,+).
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(sets[1][i].x, i & 4 ? c : -c, 1e-12) << i;
        EXPECT_NEAR(sets[1][i].y, i & 2 ? c : -c, 1e-12) << i;
        EXPECT_NEAR(sets[1][i].z, i & 1 ? c : -c, 1e-12) << i;
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(sets[3][i].x, sets[1][i].x) << i;
        EXPECT_EQ(sets[3][i].y, sets[1][i].y) << i;
        EXPECT_EQ(sets[3][i].z, sets[1][i].z) << i;
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sets[4][12 + i].x, sets[3][i].x) << i;
        EXPECT_EQ(sets[4][12 + i].y, sets[3][i].y) << i;
        EXPECT_EQ(sets[4][12 + i].z, sets[3][i].z) << i;
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(sets[4][i].z, sets[2][i].z) << i;
    EXPECT_EQ(direction_set(5, sets[0]), 0);
}

TEST_F(Solids, DirectionSetsTwoAndThreeAreTheIcosahedronAndDodecahedron) {
    // A sign or swap slip in a table row breaks the 30 equal edges.
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        Point3 directions[MAX_DIRECTIONS];
        const int count = direction_set(type, directions);
        ShapeMesh& mesh = claim_shape();
        for (int i = 0; i < count; ++i)
            mesh_add_vertex(mesh, directions[i].x, directions[i].y, directions[i].z);
        mesh_connect_nearest(mesh);
        EXPECT_EQ(mesh.edge_count, 30);
        std::vector<int> degree(count, 0);
        for (const auto& [a, b] : edge_list(mesh)) {
            ++degree[a];
            ++degree[b];
        }
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(degree[i], type == 2 ? 5 : 3) << "vertex " << i;
    }
    EXPECT_EQ(ICOSAHEDRON_VERTICES[1][2], -GOLDEN_RATIO);
    EXPECT_EQ(CUBE_CORNERS[1][2], -1.0); // z varies fastest, plus first
    EXPECT_EQ(CUBE_CORNERS[4][0], -1.0);
    EXPECT_EQ(DODECAHEDRON_EXTRA_VERTICES[11][2], -GOLDEN_RATIO_INVERSE);
}

TEST_F(Solids, StarTwentyRaysAreEqualAndMoleculeBondsEndInHexagons) {
    make_star_twenty();
    const ShapeMesh& star = shape_state.catalogue.meshes[0];
    // The centre stays put: opposite rays cancel.
    expect_point(star, 0, 0, 0, 0);
    for (int v = 1; v <= 20; ++v)
        EXPECT_NEAR(radius_of(star, v), 1.0, 1e-6);

    make_molecule(0);
    const ShapeMesh& molecule = shape_state.catalogue.meshes[1];
    // Centre 0, core hexagon 1..6, then per bond a tip and its hexagon of 0.17 around it.
    EXPECT_EQ(molecule.edges[6][0], 0);
    EXPECT_EQ(molecule.edges[6][1], 7);
    for (int v = 8; v <= 13; ++v)
        EXPECT_NEAR(distance(molecule, 7, v) / distance(molecule, 0, 7), 0.17, 1e-6);
    for (int v = 1; v <= 6; ++v)
        EXPECT_NEAR(distance(molecule, 0, v) / distance(molecule, 0, 7), 0.2, 1e-6);
}
