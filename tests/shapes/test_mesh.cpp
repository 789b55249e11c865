// Mesh record operations and the catalogue registry on small hand-made meshes.
#include "shapes/catalogue.h"
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using prismfall::shape_state;

namespace {

class Mesh : public FreshCatalogueTest {};

} // namespace

TEST_F(Mesh, ClaimResetsTheHeaderAndCountsSlots) {
    EXPECT_EQ(shape_state.catalogue.shape_count, 0);
    EXPECT_EQ(shape_state.magnifier_shape, -2);
    EXPECT_EQ(shape_state.glass_ball_shape, -2);
    EXPECT_EQ(shape_state.mirror_ball_shape, -2);
    EXPECT_EQ(shape_state.prism_shape, -2);
    for (int32_t slot : shape_state.clock_shapes)
        EXPECT_EQ(slot, -1);

    ShapeMesh& first = claim_shape();
    first.dims = 5;
    add_cube_corners(first);
    mesh_add_edge(first, 0, 1);
    shape_state.catalogue.shape_count = 0; // claim the same slot again, as the per-frame shapes do
    ShapeMesh& again = claim_shape();
    EXPECT_EQ(&again, &shape_state.catalogue.meshes[0]);
    EXPECT_EQ(again.dims, 3);
    EXPECT_EQ(again.vertex_count, 0);
    EXPECT_EQ(again.edge_count, 0);
    EXPECT_EQ(&claim_shape(), &shape_state.catalogue.meshes[1]);
    EXPECT_EQ(shape_state.catalogue.shape_count, 2);
}

TEST_F(Mesh, ClaimingPastTheCapacityStopsWithAMessage) {
    shape_state.catalogue.shape_count = MAX_SHAPES - 1;
    claim_shape(); // the 720th slot is the last one
    EXPECT_EQ(shape_state.catalogue.shape_count, MAX_SHAPES);
    EXPECT_DEATH(claim_shape(), "shape catalogue is full");
}

TEST_F(Mesh, VertexAppendsStopAtTheCapacity) {
    ShapeMesh& mesh = claim_shape();
    for (int i = 0; i < MAX_MESH_VERTICES; ++i)
        mesh_add_vertex(mesh, i, -i, 0.5 * i);
    mesh_add_vertex(mesh, 999, 999, 999);
    EXPECT_EQ(mesh.vertex_count, MAX_MESH_VERTICES);
    EXPECT_EQ(mesh.vertices[127][0], 127.0f);
    EXPECT_EQ(mesh.vertices[127][1], -127.0f);
    EXPECT_EQ(mesh.vertices[127][2], 63.5f);

    const double six[6] = {1, 2, 3, 4, 5, 6};
    ShapeMesh& wide = claim_shape();
    wide.dims = 6;
    mesh_add_vertex(wide, six, 6);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(wide.vertices[0][k], (float)six[k]);
}

TEST_F(Mesh, EdgeAppendsAreOrderedDeduplicatedAndCapped) {
    ShapeMesh& mesh = claim_shape();
    mesh_add_edge(mesh, 5, 2);
    mesh_add_edge(mesh, 2, 5);
    mesh_add_edge(mesh, 3, 3);
    EXPECT_EQ(edge_list(mesh), (std::vector<std::pair<int, int>>{{2, 5}, {3, 3}}));

    for (int i = 0; mesh.edge_count < MAX_MESH_EDGES; ++i)
        mesh_add_edge(mesh, 10 + i, 11 + i);
    mesh_add_edge(mesh, 100, 0);
    EXPECT_EQ(mesh.edge_count, MAX_MESH_EDGES);
    EXPECT_NE(mesh.edges[MAX_MESH_EDGES - 1][0], 0);
}

TEST_F(Mesh, FinishCentresAndScalesToUnitRadius) {
    ShapeMesh& tetra = claim_shape();
    const double corners[4][3] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    for (const auto& c : corners)
        mesh_add_vertex(tetra, c[0] + 10, c[1] - 3, c[2] + 0.25);
    finish_mesh(tetra);
    const double third = 1.0 / std::sqrt(3.0);
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(tetra.vertices[i][k], corners[i][k] * third, 1e-6);
    }

    ShapeMesh& single = claim_shape();
    mesh_add_vertex(single, 4, 5, 6);
    finish_mesh(single);
    EXPECT_EQ(single.vertices[0][0], 0.0f);
    EXPECT_EQ(single.vertices[0][1], 0.0f);
    EXPECT_EQ(single.vertices[0][2], 0.0f);

    ShapeMesh& empty = claim_shape();
    finish_mesh(empty);
    EXPECT_EQ(empty.vertex_count, 0);
}

TEST_F(Mesh, FinishMeasuresOverDimsCoordinatesOnly) {
    ShapeMesh& mesh = claim_shape();
    mesh.dims = 4;
    const double a[6] = {0, 0, 0, 2, 7, 7};
    const double b[6] = {0, 0, 0, -2, 7, 7};
    mesh_add_vertex(mesh, a, 6);
    mesh_add_vertex(mesh, b, 6);
    finish_mesh(mesh);
    EXPECT_FLOAT_EQ(mesh.vertices[0][3], 1.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[1][3], -1.0f);
    EXPECT_EQ(mesh.vertices[0][4], 7.0f); // slots past dims are neither read nor written
}

TEST_F(Mesh, ConnectNearestJoinsTheCubeEdgesInOrder) {
    ShapeMesh& cube = claim_shape();
    add_cube_corners(cube);
    mesh_add_edge(cube, 0, 7); // discarded
    finish_mesh(cube);
    mesh_connect_nearest(cube);
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 2}, {0, 4}, {1, 3},
                                                       {1, 5}, {2, 3}, {2, 6}, {3, 7},
                                                       {4, 5}, {4, 6}, {5, 7}, {6, 7}};
    EXPECT_EQ(edge_list(cube), expected);
}

TEST_F(Mesh, ConnectNearestOnTheIcosahedronAndOctahedron) {
    const double phi = 1.6180339887;
    ShapeMesh& ico = claim_shape();
    for (double s : {-1.0, 1.0}) {
        for (double t : {-phi, phi}) {
            mesh_add_vertex(ico, 0, s, t);
            mesh_add_vertex(ico, s, t, 0);
            mesh_add_vertex(ico, t, 0, s);
        }
    }
    finish_mesh(ico);
    mesh_connect_nearest(ico);
    EXPECT_EQ(ico.edge_count, 30);

    ShapeMesh& octa = claim_shape();
    add_octahedron_corners(octa);
    finish_mesh(octa);
    mesh_connect_nearest(octa);
    EXPECT_EQ(octa.edge_count, 12);
    for (const auto& [a, b] : edge_list(octa))
        EXPECT_NE(a / 2, b / 2) << a << "-" << b; // no diameter
}

TEST_F(Mesh, ConnectNearestEdgeCases) {
    ShapeMesh& one = claim_shape();
    mesh_add_vertex(one, 1, 2, 3);
    mesh_add_edge(one, 0, 0);
    mesh_connect_nearest(one);
    EXPECT_EQ(one.edge_count, 0);

    // 40 coincident vertices: all 780 pairs are nearest; the first 512 in scan order are kept.
    ShapeMesh& crowd = claim_shape();
    for (int i = 0; i < 40; ++i)
        mesh_add_vertex(crowd, 0.5, 0.5, 0.5);
    mesh_connect_nearest(crowd);
    EXPECT_EQ(crowd.edge_count, MAX_MESH_EDGES);
    EXPECT_EQ(crowd.edges[0][0], 0);
    EXPECT_EQ(crowd.edges[0][1], 1);
    // Row i holds 39 - i pairs: rows 0..15 hold 504, so edge 511 is the 8th pair of row 16.
    EXPECT_EQ(crowd.edges[511][0], 16);
    EXPECT_EQ(crowd.edges[511][1], 24);
}
