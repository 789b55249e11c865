// Shapes written by the catalogue build itself, one function per shape, each claiming its slot.
//
// Solids whose edges are exactly the shortest vertex distances are finished and then connected;
// the rest list their edges. Counts: tetrahedron 4 / 6, icosahedron 12 / 30, dodecahedron 20 / 30,
// cuboctahedron 12 / 24, truncated octahedron 24 / 36, stella octangula 8 / 12, hexagram 6 / 6,
// hoop 120 / 240 (20 hexagons), truncated icosahedron 60 / 90, die 8 + 13 x 4 = 60 / 12 + 13 x 4 =
// 64, jack 1 + 6 x 6 = 37 / 36, double helix 2 x 29 = 58 / 1 + 2 x 28 + 14 = 71, helix spring
// 61 / 60, coil 105 / 104, square pyramid 5 / 8, prism pair 6 / 9 and 3 / 3, 24-cell 24 / 96.
#include "shapes/build_shapes.h"

#include <bit>
#include <cmath>

#include "shapes/clock.h"
#include "shapes/mesh.h"
#include "shapes/sketch.h"
#include "shapes/solids.h"

using prismfall::shape_state;

namespace {

constexpr double PHI = GOLDEN_RATIO; // as the shared tables hold it

constexpr Point3 TETRAHEDRON_CORNERS[4] = {
    {1, 1, 1},   // 0
    {1, -1, -1}, // 1
    {-1, 1, -1}, // 2
    {-1, -1, 1}, // 3
};

constexpr Point3 TRUNCATED_OCTAHEDRON_CORNERS[24] = {
    {0, -1, -2}, // 0
    {0, -1, 2},  // 1
    {0, 1, -2},  // 2
    {0, 1, 2},   // 3
    {0, -2, -1}, // 4
    {0, 2, -1},  // 5
    {0, -2, 1},  // 6
    {0, 2, 1},   // 7
    {-1, 0, -2}, // 8
    {-1, 0, 2},  // 9
    {1, 0, -2},  // 10
    {1, 0, 2},   // 11
    {-2, 0, -1}, // 12
    {2, 0, -1},  // 13
    {-2, 0, 1},  // 14
    {2, 0, 1},   // 15
    {-1, -2, 0}, // 16
    {-1, 2, 0},  // 17
    {1, -2, 0},  // 18
    {1, 2, 0},   // 19
    {-2, -1, 0}, // 20
    {2, -1, 0},  // 21
    {-2, 1, 0},  // 22
    {2, 1, 0},   // 23
};

// The coordinate pairs that carry the two non-zero values of the cuboctahedron and 24-cell
// vertices, and the sign pairs they take, each in listing order.
constexpr int AXIS_PAIRS_3D[3][2] = {
    {0, 1}, // x, y
    {0, 2}, // x, z
    {1, 2}, // y, z
};
constexpr int AXIS_PAIRS_4D[6][2] = {
    {0, 1}, // axes 0 and 1
    {0, 2}, // axes 0 and 2
    {0, 3}, // axes 0 and 3
    {1, 2}, // axes 1 and 2
    {1, 3}, // axes 1 and 3
    {2, 3}, // axes 2 and 3
};
constexpr int SIGN_PAIRS[4][2] = {
    {-1, -1}, // (-,-)
    {-1, 1},  // (-,+)
    {1, -1},  // (+,-)
    {1, 1},   // (+,+)
};

// Angles of the hexagram corners in loop order, degrees: one triangle's corners then the other's.
constexpr double HEXAGRAM_DEGREES[6] = {
    90,  // 0
    210, // 1
    330, // 2
    270, // 3
    30,  // 4
    150, // 5
};

constexpr double DIE_HALF_SIDE = 0.7;   // half edge of the die's box
constexpr double PIP_SPACING = 0.4;     // pip offset per grid step, before the face scale
constexpr double PIP_RADIUS = 0.1;      // radius of a pip diamond
constexpr int PIP_POINTS = 4;           // a pip is a diamond
constexpr double PIP_AXIS_TILT = 0.001; // keeps a pip's axis off the z axis

// One die face: centre offsets a, b, face factors c, d, and the pip count.
struct DieFace {
    double a, b, c, d;
    int pips;
};

constexpr DieFace DIE_FACES[4] = {
    {0, 0.7, 0.7, 0, 1},  // front, one pip
    {0, -0.7, 0.7, 0, 5}, // back, five
    {0.7, 0, 0, 0.7, 3},  // right, three
    {-0.7, 0, 0, 0.7, 4}, // left, four
};

// Pip positions on a face in grid steps (u, v); a face with e pips takes the first e.
constexpr int PIP_OFFSETS[5][2] = {
    {0, 0},   // centre
    {-1, 1},  // upper left
    {1, -1},  // lower right
    {1, 1},   // upper right
    {-1, -1}, // lower left
};

constexpr double JACK_TIP_RADIUS = 0.18; // pentagon around each arm's tip
constexpr int JACK_TIP_POINTS = 5;       // pentagon points

constexpr double HOOP_RADIUS = 0.85;     // from the hoop's axis to its tube centre
constexpr double HOOP_TUBE_RADIUS = 0.1; // radius of each hexagonal section
constexpr int HOOP_SECTIONS = 20;        // hexagons around the hoop
constexpr int HOOP_TUBE_SIDES = 6;       // points per hexagon

constexpr double HELIX_RADIUS = 0.45; // double helix strand radius
constexpr int HELIX_STEPS = 28;       // steps along each strand; 29 points per strand
constexpr double HELIX_TURNS = 3;     // full turns over the strand
constexpr double HELIX_HEIGHT = 2;    // strand length along y

constexpr double SPRING_RADIUS = 0.42;    // helix spring
constexpr int SPRING_STEPS = 60;          // 61 points, six turns
constexpr int SPRING_STEPS_PER_TURN = 10; // points per turn
constexpr double SPRING_HEIGHT = 1.5;     // length along y

constexpr double COIL_RADIUS = 0.5;    // coil
constexpr int COIL_STEPS = 104;        // 105 points, thirteen turns
constexpr int COIL_STEPS_PER_TURN = 8; // points per turn
constexpr double COIL_HEIGHT = 1.7;    // length along y

constexpr Point3 SQUARE_PYRAMID_CORNERS[5] = {
    {-0.8, -0.6, -0.8}, // base
    {0.8, -0.6, -0.8},  // base
    {0.8, -0.6, 0.8},   // base
    {-0.8, -0.6, 0.8},  // base
    {0, 0.9, 0},        // apex
};
constexpr int SQUARE_PYRAMID_EDGES[8][2] = {
    {0, 1}, // base
    {1, 2}, // base
    {2, 3}, // base
    {3, 0}, // base
    {0, 4}, // side
    {1, 4}, // side
    {2, 4}, // side
    {3, 4}, // side
};

// The prism's triangle in the x-y plane, at its final size: the prism rays are laid out against
// these raw coordinates.
constexpr double PRISM_TRIANGLE[3][2] = {
    {-0.6, -0.45}, // lower left
    {0.6, -0.45},  // lower right
    {0, 0.72},     // apex
};
constexpr double PRISM_END_DEPTHS[2] = {
    -0.4, // back triangle, vertices 0 to 2
    0.4,  // front triangle, vertices 3 to 5
};
constexpr int PRISM_EDGES[9][2] = {
    {0, 1}, // back triangle, base
    {1, 2}, // back triangle, right side
    {2, 0}, // back triangle, left side
    {3, 4}, // front triangle, base
    {4, 5}, // front triangle, right side
    {5, 3}, // front triangle, left side
    {0, 3}, // lower left side edge
    {1, 4}, // lower right side edge
    {2, 5}, // apex side edge
};

// Atoms in the sketches: three orbit ellipses turned by 0, 60 and 120 degrees.
constexpr int ORBITS = 3;           // orbit ellipses per atom
constexpr double ORBIT_TURN = 60.0; // degrees between orbits

constexpr int SUN_RAYS = 24; // spokes of the sun sketch

// Electrons on the atom sketch: the point at beta on the orbit turned by phi, degrees.
constexpr double ELECTRON_ANGLES[ORBITS][2] = {
    {30, 0},    // first orbit: beta, phi
    {75, 60},   // second orbit
    {120, 120}, // third orbit
};

// The bowling ball's finger holes, sketch units.
constexpr double FINGER_HOLES[3][2] = {
    {-0.2, 0.25}, // left
    {0.2, 0.25},  // right
    {0, -0.05},   // thumb
};

// Truncated icosahedron vertices: every sign choice of these nine rows (a, b, c), repeats dropped.
constexpr Point3 TRUNCATED_ICOSAHEDRON_ROWS[9] = {
    {0, 1, 3 * PHI},       // 0
    {1, 3 * PHI, 0},       // 1
    {3 * PHI, 0, 1},       // 2
    {1, 2 + PHI, 2 * PHI}, // 3
    {2 + PHI, 2 * PHI, 1}, // 4
    {2 * PHI, 1, 2 + PHI}, // 5
    {2, 1 + 2 * PHI, PHI}, // 6
    {1 + 2 * PHI, PHI, 2}, // 7
    {PHI, 2, 1 + 2 * PHI}, // 8
};
constexpr double SAME_VERTEX_SQUARED = 1e-4; // candidates this close to a vertex are repeats

void add_corners(ShapeMesh& mesh, const Point3* corners, int count) {
    for (int i = 0; i < count; ++i)
        mesh_add_vertex(mesh, corners[i].x, corners[i].y, corners[i].z);
}

void add_table(ShapeMesh& mesh, const double (*rows)[3], int count) {
    for (int i = 0; i < count; ++i)
        mesh_add_vertex(mesh, rows[i][0], rows[i][1], rows[i][2]);
}

void append_edges(ShapeMesh& mesh, const int (*edges)[2], int count) {
    for (int i = 0; i < count; ++i)
        mesh_append_edge(mesh, edges[i][0], edges[i][1]);
}

// Appends the vertex with value +-1 on the two axes of each pair and 0 elsewhere, per sign pair.
void add_axis_pair_vertices(ShapeMesh& mesh, const int (*pairs)[2], int pair_count) {
    for (int p = 0; p < pair_count; ++p) {
        for (const auto& signs : SIGN_PAIRS) {
            double coords[MAX_MESH_DIMS] = {};
            coords[pairs[p][0]] = signs[0];
            coords[pairs[p][1]] = signs[1];
            mesh_add_vertex(mesh, coords, mesh.dims);
        }
    }
}

void connect_finished(ShapeMesh& mesh) {
    finish_mesh(mesh);
    mesh_connect_nearest(mesh);
}

// The new open polyline joins every appended vertex from first on to its predecessor.
void chain_from(ShapeMesh& mesh, int first) {
    for (int i = first + 1; i < mesh.vertex_count; ++i)
        mesh_append_edge(mesh, i - 1, i);
}

bool near_existing_vertex(const ShapeMesh& mesh, double x, double y, double z) {
    for (int i = 0; i < mesh.vertex_count; ++i) {
        const double dx = mesh.vertices[i][0] - x;
        const double dy = mesh.vertices[i][1] - y;
        const double dz = mesh.vertices[i][2] - z;
        if (dx * dx + dy * dy + dz * dz < SAME_VERTEX_SQUARED) return true;
    }
    return false;
}

// The pips of one die face, each a diamond standing across the face.
void add_pips(ShapeMesh& mesh, const DieFace& face) {
    for (int p = 0; p < face.pips; ++p) {
        const double g = PIP_SPACING * PIP_OFFSETS[p][0];
        const double f = PIP_SPACING * PIP_OFFSETS[p][1];
        const Point3 centre = {face.a + g * face.c, DIE_HALF_SIDE * f, face.b + g * face.d};
        const Point3 axis = {DIE_HALF_SIDE * face.c, PIP_AXIS_TILT - DIE_HALF_SIDE * face.d, 0};
        add_ring(mesh, centre, axis, PIP_RADIUS, PIP_POINTS);
    }
}

// A helix of steps + 1 points turning once per steps_per_turn, centred on the y axis.
void make_helix(double radius, int steps, int steps_per_turn, double height) {
    ShapeMesh& mesh = claim_shape();
    for (int k = 0; k <= steps; ++k) {
        const double theta = angle_of(k, steps_per_turn);
        mesh_add_vertex(mesh, radius * std::cos(theta), k * height / steps - height / 2,
                        radius * std::sin(theta));
    }
    chain_from(mesh, 0);
    finish_mesh(mesh);
}

void empty_sketch(OutlineSketch& sketch) {
    sketch.vertex_count = 0;
    sketch.edge_count = 0;
}

} // namespace

// Regular tetrahedron on alternate cube corners.
void make_tetrahedron() {
    ShapeMesh& mesh = claim_shape();
    add_corners(mesh, TETRAHEDRON_CORNERS, 4);
    connect_finished(mesh);
}

// Icosahedron from the shared table (0, +-1, +-phi) and its turns.
void make_icosahedron() {
    ShapeMesh& mesh = claim_shape();
    add_table(mesh, ICOSAHEDRON_VERTICES, 12);
    connect_finished(mesh);
}

// Dodecahedron: the cube corners and the twelve golden-rectangle vertices.
void make_dodecahedron() {
    ShapeMesh& mesh = claim_shape();
    add_table(mesh, CUBE_CORNERS, 8);
    add_table(mesh, DODECAHEDRON_EXTRA_VERTICES, 12);
    connect_finished(mesh);
}

// Cuboctahedron: the edge midpoints of a cube, (+-1, +-1, 0) and its turns.
void make_cuboctahedron() {
    ShapeMesh& mesh = claim_shape();
    add_axis_pair_vertices(mesh, AXIS_PAIRS_3D, 3);
    connect_finished(mesh);
}

// Truncated octahedron: the permutations of (0, +-1, +-2).
void make_truncated_octahedron() {
    ShapeMesh& mesh = claim_shape();
    add_corners(mesh, TRUNCATED_OCTAHEDRON_CORNERS, 24);
    connect_finished(mesh);
}

// Stella octangula: the two tetrahedra on the even and the odd cube corners, face diagonals only.
void make_stella_octangula() {
    ShapeMesh& mesh = claim_shape();
    for (int v = 0; v < 8; ++v)
        mesh_add_vertex(mesh, v & 1 ? 1 : -1, v & 2 ? 1 : -1, v & 4 ? 1 : -1);
    finish_mesh(mesh);
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 8; ++j) {
            if (std::popcount(unsigned(i)) % 2 == std::popcount(unsigned(j)) % 2)
                mesh_append_edge(mesh, i, j);
        }
    }
}

// Unicursal hexagram: six points on the unit circle joined as one closed loop.
void make_unicursal_hexagram() {
    ShapeMesh& mesh = claim_shape();
    for (double degrees : HEXAGRAM_DEGREES)
        mesh_add_vertex(mesh, std::cos(degrees * DEGREE), std::sin(degrees * DEGREE), 0);
    chain_from(mesh, 0);
    mesh_append_edge(mesh, 5, 0);
    finish_mesh(mesh);
}

// Flat atom: a small nucleus and three orbit ellipses at 60 degree turns.
void register_atom_sketch() {
    OutlineSketch sketch;
    empty_sketch(sketch);
    sketch_polygon(&sketch, 0, 0, 0.16, 7); // nucleus: radius 0.16, 7 sides
    for (int k = 0; k < ORBITS; ++k)
        sketch_ellipse(&sketch, 0, 0, 1, 0.34, k * PI / 3, 16); // radii 1 and 0.34, 16 points
    register_sketch(sketch, 0);
}

// Spider web: three concentric rings and four diagonal threads from the inner ring outwards.
void register_web_sketch() {
    OutlineSketch sketch;
    empty_sketch(sketch);
    sketch_polygon(&sketch, 0, 0, 1, 18);    // outer ring: radius 1, 18 sides
    sketch_polygon(&sketch, 0, 0, 0.64, 14); // middle ring
    sketch_polygon(&sketch, 0, 0, 0.3, 9);   // inner ring, where the threads start
    for (int k = 0; k < 4; ++k) {
        const double a = (45 + 90 * k) * DEGREE; // the four diagonals
        sketch_segment(&sketch, 0.3 * std::cos(a), 0.3 * std::sin(a), std::cos(a), std::sin(a));
    }
    register_sketch(sketch, 0);
}

// Sun: 24 spokes from the centre point and a small core polygon.
void register_sun_sketch() {
    OutlineSketch sketch;
    empty_sketch(sketch);
    const int centre = sketch_add_vertex(&sketch, 0, 0);
    for (int k = 0; k < SUN_RAYS; ++k) {
        const double theta = angle_of(k, SUN_RAYS);
        sketch_add_edge(&sketch, centre,
                        sketch_add_vertex(&sketch, std::cos(theta), std::sin(theta)));
    }
    sketch_polygon(&sketch, 0, 0, 0.3, 10); // core: radius 0.3, 10 sides
    register_sketch(sketch, 0);
}

// Flat atom with one small pentagon electron riding on each orbit.
void register_atom_electrons_sketch() {
    OutlineSketch sketch;
    empty_sketch(sketch);
    sketch_polygon(&sketch, 0, 0, 0.14, 6); // nucleus: radius 0.14, 6 sides
    for (int k = 0; k < ORBITS; ++k)
        sketch_ellipse(&sketch, 0, 0, 1, 0.36, k * ORBIT_TURN * DEGREE, 12); // radii 1, 0.36
    for (const auto& angles : ELECTRON_ANGLES) {
        const double beta = angles[0] * DEGREE;
        const double phi = angles[1] * DEGREE;
        const double u = std::cos(beta);
        const double v = 0.36 * std::sin(beta); // on the orbit's short radius
        const double cx = u * std::cos(phi) - v * std::sin(phi);
        const double cy = u * std::sin(phi) + v * std::cos(phi);
        sketch_polygon(&sketch, cx, cy, 0.08, 5); // electron: radius 0.08, 5 sides
    }
    register_sketch(sketch, 0);
}

// Flat bowling ball: the ball, three finger holes and an equator ellipse.
void register_bowling_ball_sketch() {
    OutlineSketch sketch;
    empty_sketch(sketch);
    sketch_polygon(&sketch, 0, 0, 1, 22); // ball outline: radius 1, 22 sides
    for (const auto& hole : FINGER_HOLES)
        sketch_polygon(&sketch, hole[0], hole[1], 0.12, 6); // radius 0.12, 6 sides
    sketch_ellipse(&sketch, 0, 0, 1, 0.34, 0, 18);          // band round the ball: radii 1, 0.34
    register_sketch(sketch, 0);
}

// Hoop: a ring tube of twenty hexagonal sections in the x-z plane, each joined to the next.
void make_hoop() {
    ShapeMesh& mesh = claim_shape();
    add_tube_ring(mesh, HOOP_SECTIONS, HOOP_TUBE_SIDES, HOOP_RADIUS, HOOP_TUBE_RADIUS);
    finish_mesh(mesh);
}

// Truncated icosahedron (the football): even permutations of the golden rows with all signs.
void make_truncated_icosahedron() {
    ShapeMesh& mesh = claim_shape();
    for (const Point3& row : TRUNCATED_ICOSAHEDRON_ROWS) {
        for (int s1 = -1; s1 <= 1; s1 += 2) {
            for (int s2 = -1; s2 <= 1; s2 += 2) {
                for (int s3 = -1; s3 <= 1; s3 += 2) {
                    const double x = s1 * row.x, y = s2 * row.y, z = s3 * row.z;
                    // Sign flips of a zero coordinate give the same point again.
                    if (near_existing_vertex(mesh, x, y, z)) continue;
                    mesh_add_vertex(mesh, x, y, z);
                }
            }
        }
    }
    connect_finished(mesh);
}

// Die: a box with one, five, three and four pips on four of its faces.
void make_die() {
    ShapeMesh& mesh = claim_shape();
    add_box(mesh, {-DIE_HALF_SIDE, -DIE_HALF_SIDE, -DIE_HALF_SIDE},
            {DIE_HALF_SIDE, DIE_HALF_SIDE, DIE_HALF_SIDE});
    for (const DieFace& face : DIE_FACES)
        add_pips(mesh, face);
    finish_mesh(mesh);
}

// Jack: six arms along the axes from the centre, each tip ringed by a pentagon.
void make_jack() {
    ShapeMesh& mesh = claim_shape();
    mesh_add_vertex(mesh, 0, 0, 0);
    Point3 directions[MAX_DIRECTIONS];
    const int count = direction_set(0, directions);
    for (int i = 0; i < count; ++i) {
        const Point3 d = directions[i];
        const int tip = mesh.vertex_count;
        mesh_add_vertex(mesh, d.x, d.y, d.z);
        mesh_append_edge(mesh, 0, tip);
        add_ring(mesh, d, d, JACK_TIP_RADIUS, JACK_TIP_POINTS);
    }
    finish_mesh(mesh);
}

// Double helix: two strands half a turn apart with a rung at every second step.
void make_double_helix() {
    ShapeMesh& mesh = claim_shape();
    for (int k = 0; k <= HELIX_STEPS; ++k) {
        const double t = (double)k / HELIX_STEPS;
        const double alpha = t * TWO_PI * HELIX_TURNS;
        const double y = (t - 0.5) * HELIX_HEIGHT;
        mesh_add_vertex(mesh, HELIX_RADIUS * std::cos(alpha), y, HELIX_RADIUS * std::sin(alpha));
        mesh_add_vertex(mesh, HELIX_RADIUS * std::cos(alpha + PI), y,
                        HELIX_RADIUS * std::sin(alpha + PI));
    }
    mesh_append_edge(mesh, 0, 1);
    for (int k = 1; k <= HELIX_STEPS; ++k) {
        mesh_append_edge(mesh, 2 * k - 2, 2 * k);
        mesh_append_edge(mesh, 2 * k - 1, 2 * k + 1);
        if (k % 2 == 0) mesh_append_edge(mesh, 2 * k, 2 * k + 1);
    }
    finish_mesh(mesh);
}

// Helix spring: six loose turns.
void make_helix_spring() {
    make_helix(SPRING_RADIUS, SPRING_STEPS, SPRING_STEPS_PER_TURN, SPRING_HEIGHT);
}

// Coil: thirteen tight turns.
void make_coil() {
    make_helix(COIL_RADIUS, COIL_STEPS, COIL_STEPS_PER_TURN, COIL_HEIGHT);
}

// Square pyramid standing on its base.
void make_square_pyramid() {
    ShapeMesh& mesh = claim_shape();
    add_corners(mesh, SQUARE_PYRAMID_CORNERS, 5);
    append_edges(mesh, SQUARE_PYRAMID_EDGES, 8);
    finish_mesh(mesh);
}

// Prism pair: the triangular prism and its flat triangle, left unfinished at their raw size.
void make_prism_pair() {
    shape_state.prism_shape = shape_state.catalogue.shape_count;
    ShapeMesh& prism = claim_shape();
    for (double z : PRISM_END_DEPTHS) {
        for (const auto& corner : PRISM_TRIANGLE)
            mesh_add_vertex(prism, corner[0], corner[1], z);
    }
    append_edges(prism, PRISM_EDGES, 9);
    ShapeMesh& triangle = claim_shape();
    for (const auto& corner : PRISM_TRIANGLE)
        mesh_add_vertex(triangle, corner[0], corner[1], 0);
    append_edges(triangle, PRISM_EDGES, 3);
}

// 24-cell: the permutations of (+-1, +-1, 0, 0) in four dimensions.
void make_24_cell() {
    ShapeMesh& mesh = claim_shape();
    mesh.dims = 4;
    add_axis_pair_vertices(mesh, AXIS_PAIRS_4D, 6);
    connect_finished(mesh);
}

// The four clock slots (analogue flat and extruded, digital flat and extruded), filled at once.
void reserve_clock_shapes() {
    for (int32_t& slot : shape_state.clock_shapes) {
        slot = shape_state.catalogue.shape_count;
        claim_shape();
    }
    refresh_clock_shapes();
}
