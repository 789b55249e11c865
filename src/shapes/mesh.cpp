// Mesh record operations and the catalogue registry.
//
// Geometry is computed in double precision and stored as float32. mesh_connect_nearest makes two
// passes over the n(n-1)/2 vertex pairs; at 128 vertices and six coordinates that is a few tens of
// thousands of distance evaluations, paid once at start-up.
#include "shapes/mesh.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace prismfall {

ShapeState shape_state = {};

} // namespace prismfall

using prismfall::shape_state;

constexpr double NEAREST_SLACK = 1.04;   // squared-distance factor still counted as nearest
constexpr double NO_DISTANCE_YET = 1e18; // start of the smallest-distance search
constexpr double DEGENERATE_RADIUS_SQUARED = 1e-12; // below this the mesh is only centred

void reset_catalogue() {
    shape_state.catalogue.shape_count = 0;
    for (ShapeMesh& mesh : shape_state.catalogue.meshes)
        mesh = ShapeMesh{};
    shape_state.magnifier_shape = shape_state.glass_ball_shape = shape_state.mirror_ball_shape =
        shape_state.prism_shape = ABSENT_PAIR_MARKER;
    for (int32_t& slot : shape_state.clock_shapes)
        slot = ABSENT_CLOCK_MARKER;
}

ShapeMesh& claim_shape() {
    if (shape_state.catalogue.shape_count >= MAX_SHAPES) {
        fprintf(stderr, "Prismfall: the shape catalogue is full (%d slots); cannot register more\n",
                MAX_SHAPES);
        abort();
    }
    ShapeMesh& mesh = shape_state.catalogue.meshes[shape_state.catalogue.shape_count++];
    mesh.dims = 3;
    mesh.vertex_count = 0;
    mesh.edge_count = 0;
    return mesh;
}

void mesh_add_vertex(ShapeMesh& mesh, double x, double y, double z) {
    const double coords[3] = {x, y, z};
    mesh_add_vertex(mesh, coords, 3);
}

void mesh_add_vertex(ShapeMesh& mesh, const double* coords, int count) {
    if (mesh.vertex_count >= MAX_MESH_VERTICES) return;
    if (count > MAX_MESH_DIMS) count = MAX_MESH_DIMS;
    float* slot = mesh.vertices[mesh.vertex_count++];
    for (int k = 0; k < MAX_MESH_DIMS; ++k)
        slot[k] = k < count ? (float)coords[k] : 0.0f;
}

void mesh_add_edge(ShapeMesh& mesh, int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    for (int i = 0; i < mesh.edge_count; ++i) {
        if (mesh.edges[i][0] == lo && mesh.edges[i][1] == hi) return;
    }
    if (mesh.edge_count >= MAX_MESH_EDGES) return;
    mesh.edges[mesh.edge_count][0] = lo;
    mesh.edges[mesh.edge_count][1] = hi;
    ++mesh.edge_count;
}

void mesh_append_edge(ShapeMesh& mesh, int a, int b) {
    if (mesh.edge_count >= MAX_MESH_EDGES) return;
    if (a < 0 || b < 0 || a >= mesh.vertex_count || b >= mesh.vertex_count) return;
    mesh.edges[mesh.edge_count][0] = a;
    mesh.edges[mesh.edge_count][1] = b;
    ++mesh.edge_count;
}

// Differences in single precision, squares summed in double: the rule the nearest threshold was
// tuned against.
static double squared_distance(const ShapeMesh& mesh, int i, int j) {
    double sum = 0.0;
    for (int k = 0; k < mesh.dims; ++k) {
        const float d = mesh.vertices[i][k] - mesh.vertices[j][k];
        sum += (double)d * (double)d;
    }
    return sum;
}

void mesh_connect_nearest(ShapeMesh& mesh) {
    mesh.edge_count = 0;
    const int n = mesh.vertex_count;
    if (n <= 1) return;
    double smallest = NO_DISTANCE_YET;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const double d = squared_distance(mesh, i, j);
            if (d < smallest) smallest = d;
        }
    }
    const double threshold = smallest * NEAREST_SLACK;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (squared_distance(mesh, i, j) > threshold) continue;
            if (mesh.edge_count >= MAX_MESH_EDGES) continue;
            mesh.edges[mesh.edge_count][0] = i;
            mesh.edges[mesh.edge_count][1] = j;
            ++mesh.edge_count;
        }
    }
}

void finish_mesh(ShapeMesh& mesh) {
    const int n = mesh.vertex_count;
    const int d = mesh.dims;
    if (n <= 0) return;
    double mean[MAX_MESH_DIMS] = {};
    for (int k = 0; k < d; ++k) {
        for (int i = 0; i < n; ++i)
            mean[k] += mesh.vertices[i][k];
        mean[k] /= n;
    }
    double largest_r2 = 0.0;
    for (int i = 0; i < n; ++i) {
        double r2 = 0.0;
        for (int k = 0; k < d; ++k) {
            const float centred = (float)((double)mesh.vertices[i][k] - mean[k]);
            mesh.vertices[i][k] = centred;
            r2 += (double)centred * (double)centred;
        }
        if (r2 > largest_r2) largest_r2 = r2;
    }
    const double scale = largest_r2 > DEGENERATE_RADIUS_SQUARED ? 1.0 / std::sqrt(largest_r2) : 1.0;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < d; ++k)
            mesh.vertices[i][k] = (float)(mesh.vertices[i][k] * scale);
    }
}
