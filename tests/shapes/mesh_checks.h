// Checks shared by the shape tests: edge lists of meshes and sketches, vertex radii over a
// mesh's dims coordinates, the well-formed and finished checks every generator must pass, the
// cube and octahedron corners the small hand-made meshes start from, and a fixture that hands
// each test an empty catalogue.
//
// Radii and means are measured over the first dims coordinates only, in double precision, as the
// finishing step measures them; the slots past dims are checked separately to stay 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

#include "shapes/mesh.h"
#include "shapes/sketch.h"

using EdgeList = std::vector<std::pair<int, int>>;

constexpr double POINT_TOLERANCE = 1e-6; // float storage of coordinates near 1

// A fresh catalogue before and after every test.
class FreshCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_catalogue(); }
    void TearDown() override { reset_catalogue(); }
};

// The drawing's picture in a sketch that an earlier use left filled with leftover_byte.
inline OutlineSketch drawn(OutlineDrawing draw, unsigned char leftover_byte = 0) {
    OutlineSketch sketch;
    std::memset(&sketch, leftover_byte, sizeof sketch);
    sketch.vertex_count = 0;
    sketch.edge_count = 0;
    draw(&sketch);
    return sketch;
}

// The mesh's edges in stored order, as given.
inline EdgeList edge_list(const ShapeMesh& mesh) {
    EdgeList edges;
    for (int i = 0; i < mesh.edge_count; ++i)
        edges.emplace_back(mesh.edges[i][0], mesh.edges[i][1]);
    return edges;
}

// The sketch's edges in stored order, as given.
inline EdgeList sketch_edges(const OutlineSketch& sketch) {
    EdgeList edges;
    for (int k = 0; k < sketch.edge_count; ++k)
        edges.emplace_back(sketch.edge_a[k], sketch.edge_b[k]);
    return edges;
}

// Distance of vertex v from the origin over the mesh's dims coordinates.
inline double radius_of(const ShapeMesh& mesh, int v) {
    double sum = 0.0;
    for (int k = 0; k < mesh.dims; ++k)
        sum += (double)mesh.vertices[v][k] * mesh.vertices[v][k];
    return std::sqrt(sum);
}

// The largest vertex radius, 0 for an empty mesh.
inline double farthest_radius(const ShapeMesh& mesh) {
    double largest = 0.0;
    for (int v = 0; v < mesh.vertex_count; ++v)
        largest = std::max(largest, radius_of(mesh, v));
    return largest;
}

// Every edge names two distinct stored vertices, no pair twice, and unused slots stay 0.
inline void expect_well_formed(const ShapeMesh& mesh) {
    std::set<std::pair<int, int>> seen;
    for (const auto& [a, b] : edge_list(mesh)) {
        EXPECT_GE(a, 0);
        EXPECT_GE(b, 0);
        EXPECT_LT(a, mesh.vertex_count);
        EXPECT_LT(b, mesh.vertex_count);
        EXPECT_NE(a, b);
        EXPECT_TRUE(seen.insert({std::min(a, b), std::max(a, b)}).second) << a << "-" << b;
    }
    for (int v = 0; v < mesh.vertex_count; ++v) {
        for (int k = mesh.dims; k < MAX_MESH_DIMS; ++k)
            EXPECT_EQ(mesh.vertices[v][k], 0.0f) << "vertex " << v << " slot " << k;
    }
}

// Mean at the origin and farthest vertex at 1, over dims coordinates.
inline void expect_finished(const ShapeMesh& mesh) {
    for (int k = 0; k < mesh.dims; ++k) {
        double mean = 0.0;
        for (int v = 0; v < mesh.vertex_count; ++v)
            mean += mesh.vertices[v][k];
        EXPECT_NEAR(mean / mesh.vertex_count, 0.0, POINT_TOLERANCE) << "coordinate " << k;
    }
    EXPECT_NEAR(farthest_radius(mesh), 1.0, POINT_TOLERANCE);
}

// The eight corners (+-1, +-1, +-1) with x varying fastest.
inline void add_cube_corners(ShapeMesh& mesh) {
    for (int v = 0; v < 8; ++v)
        mesh_add_vertex(mesh, v & 1 ? 1 : -1, v & 2 ? 1 : -1, v & 4 ? 1 : -1);
}

// The six axis points, plus before minus per axis: 2a and 2a + 1 are opposite.
inline void add_octahedron_corners(ShapeMesh& mesh) {
    for (int axis = 0; axis < 3; ++axis) {
        for (double s : {1.0, -1.0}) {
            double c[3] = {0, 0, 0};
            c[axis] = s;
            mesh_add_vertex(mesh, c[0], c[1], c[2]);
        }
    }
}

// Vertex v stands at (x, y, z).
inline void expect_point(const ShapeMesh& mesh, int v, double x, double y, double z) {
    EXPECT_NEAR(mesh.vertices[v][0], x, POINT_TOLERANCE) << "vertex " << v;
    EXPECT_NEAR(mesh.vertices[v][1], y, POINT_TOLERANCE) << "vertex " << v;
    EXPECT_NEAR(mesh.vertices[v][2], z, POINT_TOLERANCE) << "vertex " << v;
}
