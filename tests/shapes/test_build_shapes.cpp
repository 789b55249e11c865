// The shapes the catalogue build writes itself: their sizes, their finishing, the few whose edges
// or coordinates carry meaning elsewhere (stella octangula, die, prism pair) and the clock slots.
#include "shapes/build_shapes.h"
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"
#include "shapes/solids.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using prismfall::shape_state;

namespace {

// Fixture set-up runs once per test, not once per loop pass, so tests that build several shapes in
// one body call reset_catalogue themselves.
class BuildShapes : public FreshCatalogueTest {};

// Every vertex's edge count when they all agree, else -1.
int common_degree(const ShapeMesh& mesh) {
    // Each edge adds one to both of its ends, so the degrees sum to twice the edge count. The
    // cuboctahedron has 24 edges, hence 48 ends over 12 vertices, and a degree of 4.
    std::vector<int> degree(mesh.vertex_count, 0);
    for (const auto& [a, b] : edge_list(mesh)) {
        ++degree[a];
        ++degree[b];
    }
    // For a mesh without vertices all_of is true without calling the lambda, so front() is not
    // touched here; the empty() test in the return then gives -1.
    const bool regular =
        std::all_of(degree.begin(), degree.end(), [&](int d) { return d == degree.front(); });
    return regular && !degree.empty() ? degree.front() : -1;
}

// Registers one shape after a few padding slots, so that a shape writing to a fixed index or
// claiming more than its slot shows up.
const ShapeMesh& build_one(void (*make)()) {
    // The new shape must land in slot 7, the first one after the padding. The returned reference
    // points into the shared catalogue, so the next build_one call overwrites what it shows.
    shape_state.catalogue.shape_count = 7;
    make();
    EXPECT_EQ(shape_state.catalogue.shape_count, 8) << "claims exactly one slot";
    return shape_state.catalogue.meshes[7];
}

// One row of expected counts. Where degree is not -1, vertices times degree must equal twice the
// edges: the hoop has 120 * 4 = 480 = 2 * 240.
struct SizeCase {
    const char* name;
    void (*make)();
    int vertices, edges, dims;
    int degree; // -1 where the vertices differ in edge count
};

// A degree of 2 throughout means closed loops, with as many edges as vertices, as in the atom
// sketch with 55 and 55. A single open line has one edge fewer and two ends of degree 1, so its
// row takes -1.
const SizeCase SIZE_CASES[] = {
    {"tetrahedron", make_tetrahedron, 4, 6, 3, 3},
    {"icosahedron", make_icosahedron, 12, 30, 3, 5},
    {"dodecahedron", make_dodecahedron, 20, 30, 3, 3},
    {"cuboctahedron", make_cuboctahedron, 12, 24, 3, 4},
    {"truncated octahedron", make_truncated_octahedron, 24, 36, 3, 3},
    {"stella octangula", make_stella_octangula, 8, 12, 3, 3},
    {"unicursal hexagram", make_unicursal_hexagram, 6, 6, 3, 2},
    {"atom sketch", register_atom_sketch, 55, 55, 3, 2},
    {"web sketch", register_web_sketch, 49, 45, 3, -1},
    {"sun sketch", register_sun_sketch, 35, 34, 3, -1},
    {"atom with electrons", register_atom_electrons_sketch, 57, 57, 3, 2},
    {"bowling ball sketch", register_bowling_ball_sketch, 58, 58, 3, 2},
    {"hoop", make_hoop, 120, 240, 3, 4},
    {"truncated icosahedron", make_truncated_icosahedron, 60, 90, 3, 3},
    {"die", make_die, 60, 64, 3, -1},
    {"jack", make_jack, 37, 36, 3, -1},
    {"double helix", make_double_helix, 58, 71, 3, -1},
    {"helix spring", make_helix_spring, 61, 60, 3, -1},
    {"coil", make_coil, 105, 104, 3, -1},
    {"square pyramid", make_square_pyramid, 5, 8, 3, -1},
    {"24-cell", make_24_cell, 24, 96, 4, 8},
};

} // namespace

TEST_F(BuildShapes, EachShapeHasItsSizeAndEndsCentredAtUnitRadius) {
    for (const SizeCase& c : SIZE_CASES) {
        SCOPED_TRACE(c.name);
        // Every row builds into slot 7 again. The reset has to precede build_one, which sets the
        // slot count itself.
        reset_catalogue();
        const ShapeMesh& mesh = build_one(c.make);
        EXPECT_EQ(mesh.vertex_count, c.vertices);
        EXPECT_EQ(mesh.edge_count, c.edges);
        EXPECT_EQ(mesh.dims, c.dims);
        // Catches edges that join the wrong vertices while the totals still agree.
        EXPECT_EQ(common_degree(mesh), c.degree);

        expect_well_formed(mesh);
        expect_finished(mesh);
    }
}

// Pins the numbering of the vertices, which the counts alone can't show: edges refer to vertices
// by index, so a reordered list would join other points.
TEST_F(BuildShapes, VerticesComeInTheirListedOrder) {
    const double phi = GOLDEN_RATIO;
    struct Case {
        const char* name;
        void (*make)();
        int vertex;
        // Need not have unit length, as the loop below normalises it. The fourth component is 0
        // for the shapes with three dimensions.
        double direction[4]; // where the vertex points; these vertices lie on the outer radius
    };
    const Case cases[] = {
        {"icosahedron", make_icosahedron, 0, {0, 1, phi, 0}},
        {"icosahedron", make_icosahedron, 11, {-phi, 0, -1, 0}},
        {"dodecahedron", make_dodecahedron, 7, {-1, -1, -1, 0}},
        {"dodecahedron", make_dodecahedron, 8, {0, 1 / phi, phi, 0}},
        {"cuboctahedron", make_cuboctahedron, 4, {-1, 0, -1, 0}},
        {"cuboctahedron", make_cuboctahedron, 11, {0, 1, 1, 0}},
        {"truncated octahedron", make_truncated_octahedron, 13, {2, 0, -1, 0}},
        {"unicursal hexagram", make_unicursal_hexagram, 1, {-0.8660254, -0.5, 0, 0}},
        {"unicursal hexagram", make_unicursal_hexagram, 3, {0, -1, 0, 0}},
        {"truncated icosahedron", make_truncated_icosahedron, 0, {0, -1, -3 * phi, 0}},
        {"truncated icosahedron", make_truncated_icosahedron, 4, {-1, -3 * phi, 0, 0}},
        {"hoop", make_hoop, 30, {0, 0, 1, 0}},
        {"sun sketch", register_sun_sketch, 7, {0, 1, 0, 0}},
        {"24-cell", make_24_cell, 1, {-1, 1, 0, 0}},
        {"24-cell", make_24_cell, 23, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " vertex " << c.vertex);
        reset_catalogue();
        const ShapeMesh& mesh = build_one(c.make);
        double length = 0;
        for (double d : c.direction)
            length += d * d;
        // Dividing by the length gives the expected position, because a finished shape has outer
        // radius 1. Cuboctahedron vertex 4, (-1, 0, -1), has length 1.41421 and is expected at
        // (-0.70711, 0, -0.70711).
        length = std::sqrt(length);
        // Runs over four coordinates even for three-dimensional shapes, so their unused fourth one
        // must be stored as 0.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(mesh.vertices[c.vertex][k], c.direction[k] / length, 1e-6) << "k " << k;
    }
}

TEST_F(BuildShapes, StellaOctangulaJoinsOnlyFaceDiagonals) {
    const ShapeMesh& mesh = build_one(make_stella_octangula);
    ASSERT_EQ(mesh.edge_count, 12);
    // A cube corner (±1, ±1, ±1) lies at distance √3, so unit radius puts each coordinate at
    // ±0.57735.
    const double corner = 1 / std::sqrt(3.0);
    // The bits of a vertex number give the signs of its coordinates: bit 0 for x and bit 2 for z.
    // Vertex 5, binary 101, has both positive.
    for (int v = 0; v < 8; ++v) {
        EXPECT_NEAR(mesh.vertices[v][0], v & 1 ? corner : -corner, 1e-6);
        EXPECT_NEAR(mesh.vertices[v][2], v & 4 ? corner : -corner, 1e-6);
    }
    const std::vector<std::pair<int, int>> expected = {{0, 3}, {0, 5}, {0, 6}, {1, 2},
                                                       {1, 4}, {2, 4}, {3, 5}, {3, 6},
                                                       {5, 6}, {1, 7}, {2, 7}, {4, 7}};
    std::vector<std::pair<int, int>> edges = edge_list(mesh);
    // Two differing bits mean two differing coordinates, hence a face diagonal: 3 ^ 5 = 6, binary
    // 110. One bit would be a cube edge and three bits the diagonal through the centre.
    for (const auto& [a, b] : edges)
        EXPECT_EQ(std::popcount(unsigned(a ^ b)), 2) << a << "-" << b << " runs along a cube edge";
    // The expected list has {1, 7} after {5, 6}, so it is sorted first. The mesh's own list stays
    // as it came, which makes the comparison check its order too.
    std::vector<std::pair<int, int>> sorted_expected = expected;
    std::sort(sorted_expected.begin(), sorted_expected.end());
    EXPECT_EQ(edges, sorted_expected); // listed by first, then second index
}

TEST_F(BuildShapes, DiePipsCountOneFiveThreeAndFourByFace) {
    const ShapeMesh& mesh = build_one(make_die);
    // Eight box corners plus thirteen pips of four vertices each: 8 + 13 * 4 = 60.
    ASSERT_EQ(mesh.vertex_count, 60);
    // The box corners come first; its half side after finishing, per axis.
    double half[3] = {};
    for (int k = 0; k < 3; ++k)
        half[k] = (mesh.vertices[7][k] - mesh.vertices[0][k]) / 2;
    // The pips are spread unevenly over the faces, so the box middle need not be the origin after
    // centring. Pip positions are therefore measured from this point.
    const double middle[3] = {(mesh.vertices[7][0] + mesh.vertices[0][0]) / 2,
                              (mesh.vertices[7][1] + mesh.vertices[0][1]) / 2,
                              (mesh.vertices[7][2] + mesh.vertices[0][2]) / 2};
    int pips_on[3][2] = {}; // [axis][negative, positive face]
    for (int pip = 0; pip < 13; ++pip) {
        double centre[3] = {};
        // Pip 0 owns vertices 8 to 11 and pip 12 owns 56 to 59. Adding a quarter of each offset
        // gives the centre of the pip.
        for (int v = 8 + 4 * pip; v < 12 + 4 * pip; ++v) {
            for (int k = 0; k < 3; ++k)
                centre[k] += (mesh.vertices[v][k] - middle[k]) / 4;
        }
        int face_axis = -1;
        // A pip lies on a face when its centre is half a side away from the middle along that
        // axis. The front pip matches on z only.
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(std::fabs(centre[k]) - half[k]) < 1e-3) face_axis = k;
        }
        ASSERT_GE(face_axis, 0) << "pip " << pip << " is not on a face";
        // The comparison serves as the index: false picks the negative face, true the positive
        // one.
        ++pips_on[face_axis][centre[face_axis] > 0];
    }
    EXPECT_EQ(pips_on[2][1], 1); // front
    EXPECT_EQ(pips_on[2][0], 5); // back
    EXPECT_EQ(pips_on[0][1], 3); // right
    EXPECT_EQ(pips_on[0][0], 4); // left
    // The two faces across y stay blank; the other four already account for all 13 pips.
    EXPECT_EQ(pips_on[1][0] + pips_on[1][1], 0);
    // The box edges precede the pips, x runs first.
    EXPECT_EQ(mesh.edges[0][0], 0);
    EXPECT_EQ(mesh.edges[0][1], 1);
    // The last of the twelve box edges. 3 and 7 differ in bit 2 only, so it runs along z, as 0-1
    // runs along x.
    EXPECT_EQ(mesh.edges[11][0], 3);
    EXPECT_EQ(mesh.edges[11][1], 7);
}

TEST_F(BuildShapes, DoubleHelixRungsJoinEverySecondStepFromEndToEnd) {
    const ShapeMesh& mesh = build_one(make_double_helix);
    std::vector<int> rung_steps;
    for (const auto& [a, b] : edge_list(mesh)) {
        // Step s owns vertices 2s and 2s + 1, so an even a joined to a + 1 is a rung. With 58
        // vertices there are 29 steps, and the rungs at 0 to 28 make 15.
        if (b == a + 1 && a % 2 == 0) rung_steps.push_back(a / 2);
    }
    EXPECT_EQ(rung_steps,
              (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}));
    // The two strands of one step face each other across the axis at the same height.
    EXPECT_NEAR(mesh.vertices[10][0], -mesh.vertices[11][0], 1e-6);
    EXPECT_NEAR(mesh.vertices[10][2], -mesh.vertices[11][2], 1e-6);
    // Both strands must store the very same height, so this compares exactly, while x and z get
    // room for rounding.
    EXPECT_EQ(mesh.vertices[10][1], mesh.vertices[11][1]);
}

TEST_F(BuildShapes, PrismPairKeepsItsRawCoordinatesAndMarksTheFirstSlot) {
    // Starts at the index the pair has in the full catalogue; the marker must name the first of
    // the two slots claimed.
    shape_state.catalogue.shape_count = 487;
    make_prism_pair();
    EXPECT_EQ(shape_state.catalogue.shape_count, 489);
    EXPECT_EQ(shape_state.prism_shape, 487);

    const ShapeMesh& prism = shape_state.catalogue.meshes[487];
    // Float literals, because the stored values are compared exactly and 0.72 as a double differs
    // from 0.72f. Finishing would change them: corner 0 at z -0.4 lies at radius 0.85, not 1.
    const float triangle[3][2] = {{-0.6f, -0.45f}, {0.6f, -0.45f}, {0.0f, 0.72f}};
    ASSERT_EQ(prism.vertex_count, 6);
    // Vertices 0 to 2 are the triangle at z -0.4 and 3 to 5 repeat it at 0.4, so vertex 4 is
    // corner 1 again.
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(prism.vertices[v][0], triangle[v % 3][0]);
        EXPECT_EQ(prism.vertices[v][1], triangle[v % 3][1]);
        EXPECT_EQ(prism.vertices[v][2], v < 3 ? -0.4f : 0.4f);
    }
    EXPECT_EQ(edge_list(prism),
              (std::vector<std::pair<int, int>>{
                  {0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}}));

    const ShapeMesh& flat = shape_state.catalogue.meshes[488];
    ASSERT_EQ(flat.vertex_count, 3);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(flat.vertices[v][0], triangle[v][0]);
        EXPECT_EQ(flat.vertices[v][1], triangle[v][1]);
        EXPECT_EQ(flat.vertices[v][2], 0.0f);
    }
    EXPECT_EQ(edge_list(flat), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
}

TEST_F(BuildShapes, ReservedClockSlotsAreFilledAtOnce) {
    shape_state.catalogue.shape_count = 134;
    reserve_clock_shapes();
    EXPECT_EQ(shape_state.catalogue.shape_count, 138);
    const int expected_vertices[4] = {52, 104, 36, 72};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shape_state.clock_shapes[i], 134 + i);
        const ShapeMesh& mesh = shape_state.catalogue.meshes[134 + i];
        EXPECT_EQ(mesh.dims, 3);
        EXPECT_EQ(mesh.vertex_count, expected_vertices[i]);
        // A slot that was only counted and left without edges would fail here.
        EXPECT_GT(mesh.edge_count, 0);
    }
    // Matches slot 134 drawn twice and joined at each vertex: 2 * 39 edges plus 52 joins make 130.
    EXPECT_EQ(shape_state.catalogue.meshes[135].edge_count, 130);
}
