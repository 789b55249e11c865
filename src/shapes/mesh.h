// The shape catalogue's storage: the fixed-capacity line mesh of one shape type, the global array
// of them, the special shape markers, and the shared steps of every shape generator.
//
// A mesh is up to 128 vertices of six float32 slots (dims of them in use, 3 to 6) and up to 512
// edges of two vertex indices. Appends past a capacity are dropped, never reported. A shape type
// is known everywhere by its int32 index, its position in registration order.
#pragma once

#include <cstdint>

inline constexpr int MAX_MESH_VERTICES = 128; // vertices per mesh; keeps indices within 16 bits
inline constexpr int MAX_MESH_EDGES = 512;    // edges per mesh
inline constexpr int MAX_MESH_DIMS = 6;       // coordinate slots per vertex
inline constexpr int MAX_SHAPES = 720;        // catalogue slots; the build registers 532

// One shape type: a wire-frame, drawn as one line segment per edge. Plain data, no pointers.
struct ShapeMesh {
    int32_t dims;                                     // coordinates in use per vertex, 3..6
    int32_t vertex_count;                             // vertices in use, 0..128
    float vertices[MAX_MESH_VERTICES][MAX_MESH_DIMS]; // slots past dims stay 0
    int32_t edge_count;                               // edges in use, 0..512
    int32_t edges[MAX_MESH_EDGES][2];                 // each joins two vertices in use
};

// Every shape type, in registration order; indices run 0 .. shape_count - 1.
struct ShapeCatalogue {
    int32_t shape_count;
    ShapeMesh meshes[MAX_SHAPES];
};

inline constexpr int32_t ABSENT_PAIR_MARKER = -2;  // initial value of the four pair markers
inline constexpr int32_t ABSENT_CLOCK_MARKER = -1; // initial value of each clock slot

inline constexpr int MAX_ANIMATED_SHAPES = 24; // registry capacity; the build registers 16

// Rebuilds a figure into mesh for the time t (seconds, the frame's clock as float).
using AnimatedCallback = void (*)(ShapeMesh& mesh, float t);

// One registered figure: the catalogue slot it rewrites and the callback that rewrites it.
struct AnimatedShape {
    int32_t shape; // catalogue index of the slot
    AnimatedCallback callback;
};

namespace prismfall {

// The shapes room's state: one record in static storage.
struct ShapeState {
    ShapeCatalogue catalogue;
    // Special shape markers, recorded by the build as it registers them. A negative marker means
    // the catalogue has no such shape; -2 keeps both the marker and the marker + 1 off every
    // valid index.
    int32_t magnifier_shape = ABSENT_PAIR_MARKER;   // first of the magnifier pair (flat, extruded)
    int32_t glass_ball_shape = ABSENT_PAIR_MARKER;  // first of the glass-ball pair (sphere, disc)
    int32_t mirror_ball_shape = ABSENT_PAIR_MARKER; // first of the mirror-ball pair (sphere, disc)
    int32_t prism_shape =
        ABSENT_PAIR_MARKER; // first of the prism pair (triangular prism, triangle)
    int32_t clock_shapes[4] = {ABSENT_CLOCK_MARKER, ABSENT_CLOCK_MARKER, ABSENT_CLOCK_MARKER,
                               ABSENT_CLOCK_MARKER};         // the four clock slots
    AnimatedShape animated_shapes[MAX_ANIMATED_SHAPES] = {}; // in registration order
    int32_t animated_shape_count = 0;                        // entries in use, 0..24
};

extern ShapeState shape_state;

} // namespace prismfall

// Empties the catalogue and puts the markers back at their initial values, as at program start.
void reset_catalogue();

// Returns the next catalogue record with dims 3 and no vertices or edges (its arrays are not
// cleared). Claiming past MAX_SHAPES is a defect of the build: it stops the program with a message.
ShapeMesh& claim_shape();

// Appends a vertex from three coordinates, or from count coordinates (at most MAX_MESH_DIMS), each
// stored as float32 and the remaining slots set to 0; ignored once the mesh holds 128 vertices.
void mesh_add_vertex(ShapeMesh& mesh, double x, double y, double z);
void mesh_add_vertex(ShapeMesh& mesh, const double* coords, int count);

// Appends the edge (min(a, b), max(a, b)) unless exactly that pair is present or the mesh holds
// 512 edges.
void mesh_add_edge(ShapeMesh& mesh, int a, int b);

// Appends the edge (a, b) as given, for generators that cannot repeat an edge; ignored once the
// mesh holds 512 edges or when either end names a vertex that was not stored.
void mesh_append_edge(ShapeMesh& mesh, int a, int b);

// Replaces the edges by every pair of vertices whose squared distance is within 1.04 times the
// smallest one, listed by first then second index.
void mesh_connect_nearest(ShapeMesh& mesh);

// Centres the mesh on its vertex mean and scales its farthest vertex to distance 1, over dims
// coordinates; a mesh whose vertices all coincide is only centred.
void finish_mesh(ShapeMesh& mesh);
