// The animated figures and their registry. Every refresh throws each registered slot's geometry
// away and lets its callback write it again for the frame's time, in place, with no allocation.
//
// Figures are written at their final scale, straight into the slot, under the append-or-ignore
// limits of the mesh (the largest figure, the jellyfish, holds 107 vertices). Positions are
// computed in double and stored as float; the few motions driven by a float sine or cosine keep
// that single-precision step, which their poses are tuned to. Lengths are in mesh units (the
// finished catalogue's unit radius), angles in radians, rates in rad/s. A ring is n vertices
// (r cos, y, r sin) around the y axis; a polygon is n vertices (cx + r cos, cy + r sin, cz) facing
// +z; both are closed loops of n edges. A chain of n vertices is n - 1 edges, left open.
#include "shapes/animated.h"

#include "shapes/solids.h"

#include <cmath>
#include <initializer_list>

using prismfall::shape_state;

constexpr double PI_FIVE_PLACES = 3.14159; // the pi of the profile sines (fish, flames)

void reset_animated_shapes() {
    for (AnimatedShape& entry : shape_state.animated_shapes)
        entry = AnimatedShape{};
    shape_state.animated_shape_count = 0;
}

void register_animated_shape(AnimatedCallback callback) {
    if (shape_state.animated_shape_count >= MAX_ANIMATED_SHAPES) return;
    const int32_t shape = shape_state.catalogue.shape_count;
    claim_shape();
    shape_state.animated_shapes[shape_state.animated_shape_count++] =
        AnimatedShape{shape, callback};
}

void refresh_animated_shapes(float t) {
    for (int i = 0; i < shape_state.animated_shape_count; ++i) {
        ShapeMesh& mesh = shape_state.catalogue.meshes[shape_state.animated_shapes[i].shape];
        mesh.dims = 3;
        mesh.vertex_count = 0;
        mesh.edge_count = 0;
        shape_state.animated_shapes[i].callback(mesh, t);
    }
}

// ---- Shared building steps ----------------------------------------------------------------

// Edges first -> first + 1 -> ... -> first + n - 1, left open.
static void add_chain(ShapeMesh& mesh, int first, int n) {
    for (int k = 0; k + 1 < n; ++k)
        mesh_append_edge(mesh, first + k, first + k + 1);
}

// n vertices (r cos, y, r sin) at the angles phase + 2 pi k / n, without edges; returns the first.
static int add_ring_vertices(ShapeMesh& mesh, int n, double r, double y, double phase = 0.0) {
    const int first = mesh.vertex_count;
    for (int k = 0; k < n; ++k) {
        const double angle = phase + 2.0 * PI * k / n;
        mesh_add_vertex(mesh, r * std::cos(angle), y, r * std::sin(angle));
    }
    return first;
}

// A ring (n, r, y) joined into a loop; returns its first vertex.
static int add_ring(ShapeMesh& mesh, int n, double r, double y) {
    const int first = add_ring_vertices(mesh, n, r, y);
    add_loop_edges(mesh, first, n);
    return first;
}

// A polygon of n vertices around (cx, cy) in the plane z = cz, joined into a loop; returns its
// first vertex.
static int add_polygon(ShapeMesh& mesh, int n, double r, double cx, double cy, double cz) {
    const int first = mesh.vertex_count;
    for (int k = 0; k < n; ++k) {
        const double angle = 2.0 * PI * k / n;
        mesh_add_vertex(mesh, cx + r * std::cos(angle), cy + r * std::sin(angle), cz);
    }
    add_loop_edges(mesh, first, n);
    return first;
}

// Leans the whole figure by tilt about x, then swings it by turn about the vertical, so its axis
// precesses as turn grows with time.
static void tilt_and_spin(ShapeMesh& mesh, double tilt, double turn) {
    const double ca = std::cos(tilt), sa = std::sin(tilt);
    const double cb = std::cos(turn), sb = std::sin(turn);
    for (int i = 0; i < mesh.vertex_count; ++i) {
        float* v = mesh.vertices[i];
        const double x = v[0], y = v[1], z = v[2];
        const double tilted_y = y * ca - z * sa;
        const double tilted_z = y * sa + z * ca;
        v[0] = (float)(x * cb + tilted_z * sb);
        v[1] = (float)tilted_y;
        v[2] = (float)(tilted_z * cb - x * sb);
    }
}

// Squared distance of two stored vertices, summed in double.
static double squared_distance(const ShapeMesh& mesh, int i, int k) {
    double sum = 0.0;
    for (int c = 0; c < 3; ++c) {
        const double d = (double)mesh.vertices[i][c] - (double)mesh.vertices[k][c];
        sum += d * d;
    }
    return sum;
}

// ---- 1. Pulsing icosahedron: 13 vertices, 42 edges ----------------------------------------

constexpr double ICOSA_SMALLEST_RADIUS = 0.55; // radius at the bottom of the pulse
constexpr double ICOSA_PULSE_DEPTH = 0.42;     // radius gained at the top of the pulse
constexpr double ICOSA_PULSE_RATE = 1.3;       // rad/s of the pulse sine
constexpr double ICOSA_POINT_RADIUS =
    1.9021130325478641;                  // distance of the icosahedron points from the origin
constexpr double ICOSA_EDGE_SLACK = 1.1; // squared-distance factor still counted as an edge

// An icosahedron breathing in and out, with spokes from its centre.
void animate_pulsing_icosahedron(ShapeMesh& mesh, float t) {
    const double radius =
        ICOSA_SMALLEST_RADIUS + ICOSA_PULSE_DEPTH * (0.5 + 0.5 * std::sin(ICOSA_PULSE_RATE * t));
    const double scale = radius / ICOSA_POINT_RADIUS;
    for (const auto& p : ICOSAHEDRON_VERTICES)
        mesh_add_vertex(mesh, p[0] * scale, p[1] * scale, p[2] * scale);
    // The edge length is whatever vertex 0 sees nearest; the slack keeps float noise in.
    double nearest = squared_distance(mesh, 0, 1);
    for (int k = 2; k < 12; ++k)
        nearest = std::fmin(nearest, squared_distance(mesh, 0, k));
    const double limit = ICOSA_EDGE_SLACK * nearest;
    for (int i = 0; i < 12; ++i) {
        for (int k = i + 1; k < 12; ++k) {
            if (squared_distance(mesh, i, k) <= limit) mesh_append_edge(mesh, i, k);
        }
    }
    const int centre = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, 0, 0);
    for (int i = 0; i < 12; ++i)
        mesh_append_edge(mesh, centre, i);
}

// ---- 2. Twisting cube lattice: 27 vertices, 46..54 edges ----------------------------------

constexpr double LATTICE_SPACING = 0.6;          // distance between neighbouring lattice points
constexpr double LATTICE_HALF_SWING = 0.7853982; // rad (45 degrees); the top turns up to twice it
constexpr double LATTICE_EDGE_MIN2 = 0.1;        // squared length below which points are not joined
constexpr double LATTICE_EDGE_MAX2 = 0.3844;     // squared length (0.62^2) above which neither

// A 3 x 3 x 3 lattice whose top layer turns back and forth, snapping the columns' edges.
void animate_twisting_cube_lattice(ShapeMesh& mesh, float t) {
    const double twist = (1.0 - cosf(t)) * LATTICE_HALF_SWING;
    const double ct = std::cos(twist), st = std::sin(twist);
    for (int layer = 0; layer < 3; ++layer) {
        const double y = (layer - 1) * LATTICE_SPACING;
        for (int j = -1; j <= 1; ++j) {
            for (int k = -1; k <= 1; ++k) {
                const double x = LATTICE_SPACING * k, z = LATTICE_SPACING * j;
                if (layer == 2)
                    mesh_add_vertex(mesh, x * ct + z * st, y, z * ct - x * st);
                else
                    mesh_add_vertex(mesh, x, y, z);
            }
        }
    }
    // Only pairs still about one spacing apart are joined, so a column leaning too far loses its
    // vertical edge.
    for (int i = 0; i < mesh.vertex_count; ++i) {
        for (int k = i + 1; k < mesh.vertex_count; ++k) {
            const double d = squared_distance(mesh, i, k);
            if (d > LATTICE_EDGE_MIN2 && d < LATTICE_EDGE_MAX2) mesh_append_edge(mesh, i, k);
        }
    }
}

// ---- 3, 4. Spinning top and square top: 27 / 49 and 11 / 17 ------------------------------

constexpr double TOP_POINT_Y = -1.0; // the tip the top spins on

// One top: a point, two rings of sides vertices and a stem, leaning and precessing.
struct TopDesign {
    int sides;           // vertices per ring
    double phase;        // rad, angle of ring vertex 0
    double lower_radius; // the wide ring
    double lower_y;      // height of the wide ring
    double upper_radius; // the ring the stem stands on
    double upper_y;      // also the stem's foot
    double stem_top_y;   // height of the stem's tip
    double tilt;         // rad the axis leans from the vertical
    double spin_rate;    // rad/s of the precession
};

constexpr TopDesign SPINNING_TOP = {12, 0.0, 0.55, -0.1, 0.3, 0.35, 0.7, 0.18, 4.5}; // round
constexpr TopDesign SQUARE_TOP = {4, PI / 4, 0.5, -0.2, 0.5, 0.45, 0.8, 0.2, 5.0};   // four-sided

// A top from its design: 2 sides + 3 vertices, 4 sides + 1 edges.
static void build_top(ShapeMesh& mesh, const TopDesign& top, float t) {
    const int n = top.sides;
    const int point = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, TOP_POINT_Y, 0);
    const int lower = add_ring_vertices(mesh, n, top.lower_radius, top.lower_y, top.phase);
    const int upper = add_ring_vertices(mesh, n, top.upper_radius, top.upper_y, top.phase);
    const int stem = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, top.upper_y, 0);
    mesh_add_vertex(mesh, 0, top.stem_top_y, 0);
    for (int k = 0; k < n; ++k)
        mesh_append_edge(mesh, point, lower + k);
    add_loop_edges(mesh, lower, n);
    for (int k = 0; k < n; ++k)
        mesh_append_edge(mesh, lower + k, upper + k);
    add_loop_edges(mesh, upper, n);
    mesh_append_edge(mesh, stem, stem + 1);
    tilt_and_spin(mesh, top.tilt, top.spin_rate * t);
}

// A round top on its point, leaning and precessing.
void animate_spinning_top(ShapeMesh& mesh, float t) {
    build_top(mesh, SPINNING_TOP, t);
}

// A four-sided top on its point, leaning and precessing faster.
void animate_square_top(ShapeMesh& mesh, float t) {
    build_top(mesh, SQUARE_TOP, t);
}

// ---- 5. Lighthouse: 28 vertices, 47 edges --------------------------------------------------

constexpr int LIGHTHOUSE_SIDES = 8;           // vertices per octagon
constexpr double LIGHTHOUSE_BASE_R = 0.32;    // radius of the foot
constexpr double LIGHTHOUSE_BASE_Y = -1.0;    // height of the foot
constexpr double LIGHTHOUSE_TOWER_R = 0.16;   // radius of the tower's top
constexpr double LIGHTHOUSE_TOWER_Y = 0.35;   // height of the tower's top
constexpr double LIGHTHOUSE_LANTERN_R = 0.22; // radius of the lantern
constexpr double LIGHTHOUSE_LANTERN_Y = 0.55; // also the height of the beam
constexpr double LIGHTHOUSE_ROOF_Y = 0.7;     // height of the roof point
constexpr double BEAM_LENGTH = 2.4;           // radius of the beam's far ends
constexpr double BEAM_SWEEP_RATE = 1.6;       // rad/s
constexpr double BEAM_HALF_WIDTH = 0.12;      // rad either side of the beam's direction

// A lighthouse whose beam sweeps around it.
void animate_lighthouse(ShapeMesh& mesh, float t) {
    const int n = LIGHTHOUSE_SIDES;
    const int base = add_ring_vertices(mesh, n, LIGHTHOUSE_BASE_R, LIGHTHOUSE_BASE_Y);
    const int tower = add_ring_vertices(mesh, n, LIGHTHOUSE_TOWER_R, LIGHTHOUSE_TOWER_Y);
    const int lantern = add_ring_vertices(mesh, n, LIGHTHOUSE_LANTERN_R, LIGHTHOUSE_LANTERN_Y);
    const int roof = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, LIGHTHOUSE_ROOF_Y, 0);
    const int beam = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, LIGHTHOUSE_LANTERN_Y, 0);
    const double direction = BEAM_SWEEP_RATE * t;
    for (double side : {-BEAM_HALF_WIDTH, BEAM_HALF_WIDTH}) {
        const double angle = direction + side;
        mesh_add_vertex(mesh, BEAM_LENGTH * std::cos(angle), LIGHTHOUSE_LANTERN_Y,
                        BEAM_LENGTH * std::sin(angle));
    }
    add_loop_edges(mesh, base, n);
    add_loop_edges(mesh, tower, n);
    for (int k = 0; k < n; ++k)
        mesh_append_edge(mesh, base + k, tower + k);
    for (int k = 0; k < n; ++k)
        mesh_append_edge(mesh, tower + k, lantern + k);
    add_loop_edges(mesh, lantern, n);
    for (int k = 0; k < n; k += 2)
        mesh_append_edge(mesh, roof, lantern + k);
    mesh_append_edge(mesh, beam, beam + 1);
    mesh_append_edge(mesh, beam, beam + 2);
    mesh_append_edge(mesh, beam + 1, beam + 2);
}

// ---- 6. Blinking eye: 78 vertices and edges, 96 / 94 while blinking -----------------------

constexpr int EYE_CIRCLE_SIDES = 12;     // vertices per circle of the ball and of the iris
constexpr double EYE_RADIUS = 0.9;       // the ball
constexpr double EYE_LATITUDE = PI / 4;  // rad of the upper and lower horizontal rings
constexpr double IRIS_RADIUS = 0.32;     // ring of 12 on the front of the ball
constexpr double IRIS_Z = 0.85;          // depth of the iris plane
constexpr int PUPIL_SIDES = 6;           // the pupil is a hexagon
constexpr double PUPIL_RADIUS = 0.13;    // of the pupil hexagon
constexpr double PUPIL_Z = 0.92;         // depth of the pupil plane, just before the iris
constexpr float BLINK_PERIOD = 3.2f;     // s from one blink to the next
constexpr double BLINK_HALF_TIME = 0.15; // s to shut, and again to open
constexpr double LID_MIN_CLOSURE = 0.02; // lids below this far from open are not drawn
constexpr int LID_POINTS = 9;            // vertices per lid line
constexpr double LID_Z = 0.4;            // depth of the lid lines

// An eye ball with iris and pupil whose lids sweep shut once every 3.2 s.
void animate_blinking_eye(ShapeMesh& mesh, float t) {
    for (double latitude : {-EYE_LATITUDE, 0.0, EYE_LATITUDE})
        add_ring(mesh, EYE_CIRCLE_SIDES, EYE_RADIUS * std::cos(latitude),
                 EYE_RADIUS * std::sin(latitude));
    add_polygon(mesh, EYE_CIRCLE_SIDES, EYE_RADIUS, 0, 0, 0);
    const int side_circle = mesh.vertex_count;
    for (int k = 0; k < EYE_CIRCLE_SIDES; ++k) {
        const double angle = 2.0 * PI * k / EYE_CIRCLE_SIDES;
        mesh_add_vertex(mesh, 0, EYE_RADIUS * std::sin(angle), -EYE_RADIUS * std::cos(angle));
    }
    add_loop_edges(mesh, side_circle, EYE_CIRCLE_SIDES);
    add_polygon(mesh, EYE_CIRCLE_SIDES, IRIS_RADIUS, 0, 0, IRIS_Z);
    add_polygon(mesh, PUPIL_SIDES, PUPIL_RADIUS, 0, 0, PUPIL_Z);

    const double phase = fmodf(t, BLINK_PERIOD);
    const double openness =
        phase < 2 * BLINK_HALF_TIME ? std::fabs(phase - BLINK_HALF_TIME) / BLINK_HALF_TIME : 1.0;
    if ((1.0 - openness) * EYE_RADIUS <= LID_MIN_CLOSURE) return;
    for (double lid : {1.0, -1.0}) {
        const int first = mesh.vertex_count;
        for (int k = 0; k < LID_POINTS; ++k)
            mesh_add_vertex(mesh, EYE_RADIUS * std::cos(k * PI / (LID_POINTS - 1)),
                            lid * EYE_RADIUS * openness, LID_Z);
        add_chain(mesh, first, LID_POINTS);
    }
}

// ---- 7. Head with moving jaw: 44 vertices, 48 edges ---------------------------------------

constexpr int HEAD_RING_SIDES = 12;         // vertices per ring of the skull
constexpr double HEAD_RING_RADIUS = 0.5196; // 0.6 cos 30 degrees
constexpr double HEAD_LOWER_Y = -0.1;       // height of the lower skull ring
constexpr double HEAD_UPPER_Y = 0.5;        // height of the upper skull ring
constexpr int HEAD_EYE_SIDES = 6;           // each eye is a hexagon
constexpr double HEAD_EYE_RADIUS = 0.13;    // of an eye hexagon
constexpr double HEAD_EYE_X = 0.25;         // either side of the middle
constexpr double HEAD_EYE_Y = 0.25;         // height of the eyes' centres
constexpr double HEAD_EYE_Z = 0.55;         // depth of the eyes' plane
constexpr int JAW_POINTS = 8;               // vertices of the jaw ring
constexpr double JAW_HALF_WIDTH = 0.45;     // along x
constexpr double JAW_HALF_DEPTH = 0.3;      // along z
constexpr double JAW_TOP_Y = -0.2;          // the jaw hangs at least JAW_DROP below this
constexpr double JAW_DROP = 0.12;           // also the extra drop at the bottom of the bob
constexpr float JAW_RATE = 7.0f;            // rad/s of the jaw's bob

// The jaw's cross braces: two diameters, each listed in both directions.
constexpr int JAW_BRACES[4][2] = {
    {0, 4}, // front to back
    {2, 6}, // side to side
    {4, 0}, // front to back again
    {6, 2}, // side to side again
};

// A head of two rings and two eyes with a jaw ring bobbing below it.
void animate_head_with_jaw(ShapeMesh& mesh, float t) {
    add_ring(mesh, HEAD_RING_SIDES, HEAD_RING_RADIUS, HEAD_LOWER_Y);
    add_ring(mesh, HEAD_RING_SIDES, HEAD_RING_RADIUS, HEAD_UPPER_Y);
    add_polygon(mesh, HEAD_EYE_SIDES, HEAD_EYE_RADIUS, -HEAD_EYE_X, HEAD_EYE_Y, HEAD_EYE_Z);
    add_polygon(mesh, HEAD_EYE_SIDES, HEAD_EYE_RADIUS, HEAD_EYE_X, HEAD_EYE_Y, HEAD_EYE_Z);
    const double s = sinf(JAW_RATE * t);
    const double jaw_y = JAW_TOP_Y - ((s * 0.5 + 0.5) * JAW_DROP + JAW_DROP);
    const int jaw = mesh.vertex_count;
    for (int k = 0; k < JAW_POINTS; ++k) {
        const double angle = k * PI / 4;
        mesh_add_vertex(mesh, JAW_HALF_WIDTH * std::cos(angle), jaw_y,
                        JAW_HALF_DEPTH * std::sin(angle));
    }
    add_loop_edges(mesh, jaw, JAW_POINTS);
    for (const auto& brace : JAW_BRACES)
        mesh_append_edge(mesh, jaw + brace[0], jaw + brace[1]);
}

// ---- 8. Chattering jaws: 36 vertices, 38 edges --------------------------------------------

constexpr int TEETH = 6;                   // vertices per row
constexpr double TEETH_LEFT_X = -0.7;      // x of the first tooth
constexpr double TEETH_STEP = 0.28;        // x between neighbouring teeth
constexpr double TEETH_LENGTH = 0.3;       // stroke from the gap outwards
constexpr double JAWS_FRONT_Z = 0.15;      // the front and outer rows
constexpr double JAWS_BACK_Z = -0.15;      // the back row
constexpr double JAWS_MIN_HALF_GAP = 0.18; // also the extra half-gap when wide open
constexpr float JAWS_RATE = 8.0f;          // rad/s of the chatter

// A pair of toothed jaws snapping open and shut.
void animate_chattering_jaws(ShapeMesh& mesh, float t) {
    const double s = sinf(JAWS_RATE * t);
    const double half_gap = (s * 0.5 + 0.5) * JAWS_MIN_HALF_GAP + JAWS_MIN_HALF_GAP;
    for (double side : {-1.0, 1.0}) {
        const int front = mesh.vertex_count;
        const int outer = front + TEETH;
        const int back = outer + TEETH;
        for (int k = 0; k < TEETH; ++k)
            mesh_add_vertex(mesh, TEETH_LEFT_X + TEETH_STEP * k, side * half_gap, JAWS_FRONT_Z);
        for (int k = 0; k < TEETH; ++k)
            mesh_add_vertex(mesh, TEETH_LEFT_X + TEETH_STEP * k, side * (half_gap + TEETH_LENGTH),
                            JAWS_FRONT_Z);
        for (int k = 0; k < TEETH; ++k)
            mesh_add_vertex(mesh, TEETH_LEFT_X + TEETH_STEP * k, side * half_gap, JAWS_BACK_Z);
        for (int k = 0; k < TEETH; ++k)
            mesh_append_edge(mesh, front + k, outer + k);
        add_chain(mesh, front, TEETH);
        // The two end teeth go in a second time, so each jaw keeps its 19 edges.
        mesh_append_edge(mesh, front, outer);
        mesh_append_edge(mesh, front + TEETH - 1, outer + TEETH - 1);
        for (int k = 0; k < TEETH; ++k)
            mesh_append_edge(mesh, front + k, back + k);
    }
}

// ---- 9. Octopus: 77 vertices, 73 edges ----------------------------------------------------

constexpr int OCTOPUS_RING_SIDES = 10;       // vertices of the head ring
constexpr double OCTOPUS_RING_RADIUS = 0.45; // of the head ring
constexpr double OCTOPUS_RING_Y = 0.45;      // also where the tentacles start
constexpr double OCTOPUS_TOP_Y = 0.9;        // height of the top of the head
constexpr int OCTOPUS_EYE_SIDES = 5;         // each eye is a pentagon
constexpr double OCTOPUS_EYE_RADIUS = 0.08;  // of an eye pentagon
constexpr double OCTOPUS_EYE_X = 0.2;        // either side of the middle
constexpr double OCTOPUS_EYE_Y = 0.55;       // height of the eyes' centres
constexpr double OCTOPUS_EYE_Z = 0.4;        // depth of the eyes' plane
constexpr int TENTACLES = 8;                 // around the head ring
constexpr int TENTACLE_POINTS = 7;           // vertices per tentacle chain
constexpr double TENTACLE_ROOT_R = 0.4;      // radius where a tentacle leaves the head
constexpr double TENTACLE_SPREAD = 0.6;      // radius gained to the tentacle's end
constexpr double TENTACLE_LENGTH = 1.4;      // drop from root to end
constexpr double TENTACLE_SWING = 0.25;      // rad of the sideways wave
constexpr double TENTACLE_WAVE_RATE = 4.0;   // rad/s
constexpr double TENTACLE_WAVE_LAG = 4.0;    // rad of wave phase from root to end

// An octopus whose eight tentacles wave, the wave running down each one.
void animate_octopus(ShapeMesh& mesh, float t) {
    const int ring = add_ring(mesh, OCTOPUS_RING_SIDES, OCTOPUS_RING_RADIUS, OCTOPUS_RING_Y);
    const int top = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, OCTOPUS_TOP_Y, 0);
    for (int k = 0; k < OCTOPUS_RING_SIDES; k += 2)
        mesh_append_edge(mesh, top, ring + k);
    add_polygon(mesh, OCTOPUS_EYE_SIDES, OCTOPUS_EYE_RADIUS, -OCTOPUS_EYE_X, OCTOPUS_EYE_Y,
                OCTOPUS_EYE_Z);
    add_polygon(mesh, OCTOPUS_EYE_SIDES, OCTOPUS_EYE_RADIUS, OCTOPUS_EYE_X, OCTOPUS_EYE_Y,
                OCTOPUS_EYE_Z);
    const int last = TENTACLE_POINTS - 1;
    for (int l = 0; l < TENTACLES; ++l) {
        const int first = mesh.vertex_count;
        for (int m = 0; m < TENTACLE_POINTS; ++m) {
            const double angle =
                l * 2.0 * PI / TENTACLES + TENTACLE_SWING * std::sin(l + TENTACLE_WAVE_RATE * t +
                                                                     m * TENTACLE_WAVE_LAG / last);
            const double r = TENTACLE_ROOT_R + TENTACLE_SPREAD * m / last;
            mesh_add_vertex(mesh, r * std::cos(angle), OCTOPUS_RING_Y - TENTACLE_LENGTH * m / last,
                            r * std::sin(angle));
        }
        add_chain(mesh, first, TENTACLE_POINTS);
    }
}

// ---- 10. Jellyfish: 107 vertices, 102 edges -----------------------------------------------

constexpr int BELL_SIDES = 12;                // vertices per bell ring
constexpr double BELL_RADIUS = 0.6;           // of the rim ring
constexpr double BELL_RIM_Y = 0.5;            // height of the rim ring
constexpr double BELL_TOP_Y = 0.75;           // height of the bell's top point
constexpr double BELL_MIDDLE_ANGLE = 0.5;     // rad; the middle ring's radius is BELL_RADIUS cos it
constexpr double BELL_MIDDLE_Y = 0.25;        // height of the middle ring
constexpr double BELL_LOWER_ANGLE = 1.0;      // rad; the lower ring's radius is BELL_RADIUS cos it
constexpr double BELL_LOWER_Y = 0.0;          // height of the lower ring
constexpr int JELLY_TENTACLES = 10;           // tentacles, evenly around the bell
constexpr int JELLY_TENTACLE_POINTS = 7;      // vertices per tentacle chain
constexpr double JELLY_TENTACLE_ROOT_R = 0.5; // radius where a tentacle starts
constexpr double JELLY_TENTACLE_SPREAD = 0.1; // radius gained to the tentacle's end
constexpr double JELLY_TENTACLE_ROOT_Y = 0.05;   // height where the tentacles start
constexpr double JELLY_TENTACLE_LENGTH = 1.3;    // drop from root to end
constexpr double JELLY_TENTACLE_SWAY = 0.04;     // x amplitude of the sway
constexpr double JELLY_TENTACLE_SWAY_RATE = 3.5; // rad/s
constexpr double JELLY_TENTACLE_SWAY_LAG = 5.0;  // rad of sway phase from root to end

// A jellyfish bell trailing ten swaying tentacles.
void animate_jellyfish(ShapeMesh& mesh, float t) {
    const int rim = add_ring(mesh, BELL_SIDES, BELL_RADIUS, BELL_RIM_Y);
    const int top = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, BELL_TOP_Y, 0);
    for (int k = 0; k < BELL_SIDES; k += 2)
        mesh_append_edge(mesh, top, rim + k);
    add_ring(mesh, BELL_SIDES, BELL_RADIUS * std::cos(BELL_MIDDLE_ANGLE), BELL_MIDDLE_Y);
    add_ring(mesh, BELL_SIDES, BELL_RADIUS * std::cos(BELL_LOWER_ANGLE), BELL_LOWER_Y);
    const int last = JELLY_TENTACLE_POINTS - 1;
    for (int i = 0; i < JELLY_TENTACLES; ++i) {
        const double angle = 2.0 * PI * i / JELLY_TENTACLES;
        const int first = mesh.vertex_count;
        for (int j = 0; j < JELLY_TENTACLE_POINTS; ++j) {
            const double r = JELLY_TENTACLE_ROOT_R + JELLY_TENTACLE_SPREAD * j / last;
            const double sway = JELLY_TENTACLE_SWAY * std::sin(i + JELLY_TENTACLE_SWAY_RATE * t +
                                                               JELLY_TENTACLE_SWAY_LAG * j / last);
            mesh_add_vertex(mesh, r * std::cos(angle) + sway,
                            JELLY_TENTACLE_ROOT_Y - JELLY_TENTACLE_LENGTH * j / last,
                            r * std::sin(angle));
        }
        add_chain(mesh, first, JELLY_TENTACLE_POINTS);
    }
}

// ---- 11. Fish: 56 vertices, 96 edges ------------------------------------------------------

constexpr int FISH_RINGS = 6;            // body rings, nose to tail
constexpr int FISH_RING_SIDES = 8;       // vertices per body ring
constexpr double FISH_NOSE_X = -0.75;    // x of the first ring
constexpr double FISH_LENGTH = 1.2;      // x from the first ring to the last
constexpr double FISH_GIRTH = 0.42;      // radius gained at the thickest ring
constexpr double FISH_THINNEST_R = 0.03; // radius of the end rings
constexpr double TAIL_ROOT_X = 0.45;     // where the tail meets the body
constexpr double TAIL_TIP_X = 0.95;      // x of both tail tips
constexpr double TAIL_NOTCH_X = 0.88;    // x of the notch between them
constexpr double TAIL_HALF_SPAN = 0.42;  // y from the notch to either tip
constexpr double TAIL_BEAT = 0.45;       // y amplitude of the beat
constexpr float TAIL_RATE = 5.0f;        // rad/s of the beat
constexpr int FISH_EYE_SIDES = 4;        // the eye is a small square
constexpr double FISH_EYE_RADIUS = 0.06; // of the eye square
constexpr double FISH_EYE_X = -0.55;     // the eye's centre, near the nose
constexpr double FISH_EYE_Y = 0.12;      // height of the eye's centre
constexpr double FISH_EYE_Z = 0.22;      // depth of the eye's plane, on the fish's side

// A fish of octagonal rings beating its tail up and down.
void animate_fish(ShapeMesh& mesh, float t) {
    const int body = mesh.vertex_count;
    for (int i = 0; i < FISH_RINGS; ++i) {
        const double x = FISH_LENGTH * i / (FISH_RINGS - 1) + FISH_NOSE_X;
        const double r =
            FISH_GIRTH * std::sin(PI_FIVE_PLACES * i / (FISH_RINGS - 1)) + FISH_THINNEST_R;
        for (int k = 0; k < FISH_RING_SIDES; ++k) {
            const double angle = k * PI / 4;
            mesh_add_vertex(mesh, x, r * std::cos(angle), r * std::sin(angle));
        }
    }
    for (int i = 0; i < FISH_RINGS; ++i)
        add_loop_edges(mesh, body + i * FISH_RING_SIDES, FISH_RING_SIDES);
    for (int i = 0; i + 1 < FISH_RINGS; ++i) {
        for (int k = 0; k < FISH_RING_SIDES; ++k)
            mesh_append_edge(mesh, body + i * FISH_RING_SIDES + k,
                             body + (i + 1) * FISH_RING_SIDES + k);
    }
    const double beat = TAIL_BEAT * sinf(TAIL_RATE * t);
    const int root = mesh.vertex_count;
    mesh_add_vertex(mesh, TAIL_ROOT_X, 0, 0);
    mesh_add_vertex(mesh, TAIL_TIP_X, beat + TAIL_HALF_SPAN, 0);
    mesh_add_vertex(mesh, TAIL_TIP_X, beat - TAIL_HALF_SPAN, 0);
    mesh_add_vertex(mesh, TAIL_NOTCH_X, beat, 0);
    mesh_append_edge(mesh, root, root + 1);     // root to upper tip
    mesh_append_edge(mesh, root + 1, root + 3); // upper tip to notch
    mesh_append_edge(mesh, root + 3, root + 2); // notch to lower tip
    mesh_append_edge(mesh, root + 2, root);     // lower tip to root
    add_polygon(mesh, FISH_EYE_SIDES, FISH_EYE_RADIUS, FISH_EYE_X, FISH_EYE_Y, FISH_EYE_Z);
}

// ---- 12. Scissors: 23 vertices, 24 edges --------------------------------------------------

constexpr double BLADE_MIN_ANGLE = 0.28;   // rad from the vertical; also the extra when wide open
constexpr float BLADE_RATE = 4.0f;         // rad/s of the snipping
constexpr double BLADE_TIP = 0.95;         // pivot to tip
constexpr double BLADE_BACK = 0.8;         // radial reach of the back corner
constexpr double BLADE_BACK_OFFSET = 0.06; // sideways reach of the back corner beyond it
constexpr double BLADE_BACK_HEIGHT = 0.85; // height of the back corner, times cos of the angle
constexpr int HANDLE_SIDES = 8;            // each handle ring is an octagon
constexpr double HANDLE_RADIUS = 0.22;     // of a handle ring
constexpr double HANDLE_X = 0.45; // sideways from the middle, on the far side from its blade
constexpr double HANDLE_Y = -0.7; // height of the handle rings' centres
constexpr double SHANK_Y = -0.48; // where the shank meets the handle ring

// A pair of scissors in the xy plane, its blades opening and closing.
void animate_scissors(ShapeMesh& mesh, float t) {
    const double s = sinf(BLADE_RATE * t);
    const double angle = (s * 0.5 + 0.5) * BLADE_MIN_ANGLE + BLADE_MIN_ANGLE;
    const double sa = std::sin(angle), ca = std::cos(angle);
    const int pivot = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, 0, 0);
    for (double side : {-1.0, 1.0}) {
        const int tip = mesh.vertex_count;
        mesh_add_vertex(mesh, BLADE_TIP * side * sa, BLADE_TIP * ca, 0);
        mesh_add_vertex(mesh, side * (BLADE_BACK * sa + BLADE_BACK_OFFSET), BLADE_BACK_HEIGHT * ca,
                        0);
        mesh_append_edge(mesh, pivot, tip);
        mesh_append_edge(mesh, tip, tip + 1);
        mesh_append_edge(mesh, tip + 1, pivot);
        add_polygon(mesh, HANDLE_SIDES, HANDLE_RADIUS, -HANDLE_X * side, HANDLE_Y, 0);
        const int shank = mesh.vertex_count;
        mesh_add_vertex(mesh, -HANDLE_X * side, SHANK_Y, 0);
        mesh_append_edge(mesh, shank, pivot);
    }
}

// ---- 13. Flame: 36 vertices, 36 edges -----------------------------------------------------

constexpr int FLAME_STEPS = 8;              // intervals up each side; 9 heights
constexpr double FLAME_HEIGHT = 1.7;        // foot to tip
constexpr double FLAME_FOOT_Y = -0.85;      // height of the foot
constexpr double FLAME_WIDTH = 0.42;        // half-width scale of the profile
constexpr double FLAME_TAPER = 0.6;         // share of the width lost towards the tip
constexpr double FLAME_FLICKER = 0.07;      // half-width wobble at the tip
constexpr double FLAME_RATE = 11.0;         // rad/s of the flicker
constexpr double FLAME_SECOND_PHASE = 3.0;  // rad of flicker phase of the crossing outline
constexpr double FLAME_FALLING_PHASE = 1.5; // rad of flicker phase of the outline's far side
constexpr double FLAME_FOOT_FACTOR = 1.3;   // profile width factor at the foot, less the taper

// Half-width of a flame profile at step j of steps; the flicker is the float sine of j + u + phase.
static double flame_half_width(double width, double flicker, int j, int steps, double u,
                               double phase) {
    return width * std::sin(PI_FIVE_PLACES * j / steps) *
               (FLAME_FOOT_FACTOR - FLAME_TAPER * j / steps) +
           flicker * ((double)j / steps) * sinf((float)(j + u + phase));
}

// Two crossing flame outlines, flickering more towards the tip.
void animate_flame(ShapeMesh& mesh, float t) {
    const double u = FLAME_RATE * t;
    for (int outline = 0; outline < 2; ++outline) {
        const double c = outline == 0 ? 0.0 : FLAME_SECOND_PHASE;
        const int first = mesh.vertex_count;
        // Width along x for the first outline, along z for the one turned a quarter about y.
        auto add = [&](double w, double y) {
            if (outline == 0)
                mesh_add_vertex(mesh, w, y, 0);
            else
                mesh_add_vertex(mesh, 0, y, w);
        };
        for (int j = 0; j <= FLAME_STEPS; ++j)
            add(flame_half_width(FLAME_WIDTH, FLAME_FLICKER, j, FLAME_STEPS, u, c),
                FLAME_HEIGHT * j / FLAME_STEPS + FLAME_FOOT_Y);
        for (int n = FLAME_STEPS; n >= 0; --n)
            add(-flame_half_width(FLAME_WIDTH, FLAME_FLICKER, n, FLAME_STEPS, u,
                                  c + FLAME_FALLING_PHASE),
                FLAME_HEIGHT * n / FLAME_STEPS + FLAME_FOOT_Y);
        add_loop_edges(mesh, first, 2 * (FLAME_STEPS + 1));
    }
}

// ---- 14. Lighter: 26 vertices, 29 edges ---------------------------------------------------

constexpr Point3 LIGHTER_LOW = {-0.32, -0.9, -0.18}; // box corner with the smallest x, y, z
constexpr Point3 LIGHTER_HIGH = {0.32, 0.05, 0.18};  // box corner with the largest x, y, z
constexpr double LID_OPEN_Y = 0.45;                  // height of the lid's free edge
constexpr double LID_OPEN_Z = -0.38;                 // depth of the lid's free edge
constexpr int LIGHTER_FLAME_STEPS = 6;               // intervals up each side; 7 heights
constexpr double LIGHTER_FLAME_HEIGHT = 0.7;         // foot to tip
constexpr double LIGHTER_FLAME_FOOT_Y = 0.1;         // height of the foot, on the wick
constexpr double LIGHTER_FLAME_Z = 0.054;            // depth of the flame's plane
constexpr double LIGHTER_FLAME_WIDTH = 0.18;         // half-width scale of the profile
constexpr double LIGHTER_FLAME_FLICKER = 0.05;       // half-width wobble at the tip
constexpr double LIGHTER_FLAME_RATE = 13.0;          // rad/s of the flicker
constexpr double LIGHTER_FALLING_PHASE = 1.0;        // rad of flicker phase of the far side

// An open lighter with a flickering flame.
void animate_lighter(ShapeMesh& mesh, float t) {
    add_box(mesh, LIGHTER_LOW, LIGHTER_HIGH);
    const int lid = mesh.vertex_count;
    mesh_add_vertex(mesh, LIGHTER_LOW.x, LIGHTER_HIGH.y, LIGHTER_LOW.z);
    mesh_add_vertex(mesh, LIGHTER_HIGH.x, LIGHTER_HIGH.y, LIGHTER_LOW.z);
    mesh_add_vertex(mesh, LIGHTER_HIGH.x, LID_OPEN_Y, LID_OPEN_Z);
    mesh_add_vertex(mesh, LIGHTER_LOW.x, LID_OPEN_Y, LID_OPEN_Z);
    add_loop_edges(mesh, lid, 4);
    const double u = LIGHTER_FLAME_RATE * t;
    const int flame = mesh.vertex_count;
    for (int i = 0; i <= LIGHTER_FLAME_STEPS; ++i)
        mesh_add_vertex(mesh,
                        flame_half_width(LIGHTER_FLAME_WIDTH, LIGHTER_FLAME_FLICKER, i,
                                         LIGHTER_FLAME_STEPS, u, 0.0),
                        LIGHTER_FLAME_HEIGHT * i / LIGHTER_FLAME_STEPS + LIGHTER_FLAME_FOOT_Y,
                        LIGHTER_FLAME_Z);
    for (int n = LIGHTER_FLAME_STEPS; n >= 0; --n)
        mesh_add_vertex(mesh,
                        -flame_half_width(LIGHTER_FLAME_WIDTH, LIGHTER_FLAME_FLICKER, n,
                                          LIGHTER_FLAME_STEPS, u, LIGHTER_FALLING_PHASE),
                        LIGHTER_FLAME_HEIGHT * n / LIGHTER_FLAME_STEPS + LIGHTER_FLAME_FOOT_Y,
                        LIGHTER_FLAME_Z);
    add_chain(mesh, flame, 2 * (LIGHTER_FLAME_STEPS + 1));
}

// ---- 15. Meshing gears: 46 vertices, 55 edges ---------------------------------------------

constexpr double GEAR_ROOT_FACTOR = 0.82; // radius between teeth, as a share of the tip radius
constexpr int GEAR_SPOKE_STEP = 3;        // every third outline vertex is joined to the hub
constexpr int GEAR_HUB_SIDES = 6;         // the hub is a hexagon
constexpr double GEAR_HUB_FACTOR = 0.2;   // hub hexagon radius, as a share of the tip radius

// One gear: 2 x teeth outline vertices, a hub and its hexagon.
struct GearDesign {
    double centre_x; // the gear turns about (centre_x, 0)
    double radius;   // at the tooth tips
    int teeth;       // tips; as many gaps lie between them
    double rate;     // rad/s
    double phase;    // rad at t = 0
};

// Tooth speeds match (9 x 1.4 = 7 x 1.8), so the two appear to mesh.
constexpr GearDesign GEARS[2] = {
    {-0.5, 0.5, 9, 1.4, 0.0},   // the large gear, turning anticlockwise
    {0.58, 0.42, 7, -1.8, 0.3}, // the small gear, turning clockwise
};

// A gear turned to phase: 2n + 7 vertices, 2n + ceil(2n / 3) + 6 edges.
static void add_gear(ShapeMesh& mesh, const GearDesign& gear, double phase) {
    const int points = 2 * gear.teeth;
    const int outline = mesh.vertex_count;
    for (int k = 0; k < points; ++k) {
        const double angle = 2.0 * PI * k / points + phase;
        const double r = k % 2 == 0 ? gear.radius : GEAR_ROOT_FACTOR * gear.radius;
        mesh_add_vertex(mesh, gear.centre_x + r * std::cos(angle), r * std::sin(angle), 0);
    }
    add_loop_edges(mesh, outline, points);
    const int hub = mesh.vertex_count;
    mesh_add_vertex(mesh, gear.centre_x, 0, 0);
    for (int k = 0; k < points; k += GEAR_SPOKE_STEP)
        mesh_append_edge(mesh, hub, outline + k);
    add_polygon(mesh, GEAR_HUB_SIDES, GEAR_HUB_FACTOR * gear.radius, gear.centre_x, 0, 0);
}

// Two gears turning against each other.
void animate_meshing_gears(ShapeMesh& mesh, float t) {
    for (const GearDesign& gear : GEARS)
        add_gear(mesh, gear, gear.rate * t + gear.phase);
}

// ---- 16. Fan: 33 vertices, 36 edges -------------------------------------------------------

constexpr int GUARD_SIDES = 20;      // vertices of the guard ring
constexpr double GUARD_RADIUS = 1.0; // of the guard ring
constexpr double GUARD_Z = 0.15;     // the guard sits in front of the blades
constexpr int FAN_BLADES = 4;        // a quarter turn apart
constexpr double FAN_RATE = 8.0;     // rad/s
constexpr double BLADE_ROOT = 0.12;  // hub to blade root
constexpr double BLADE_REACH = 0.9;  // hub to the blade's outer edge
constexpr double BLADE_LEAD = 0.25;  // sideways reach of the leading tip
constexpr double BLADE_TRAIL = 0.18; // sideways reach of the trailing tip

// A fan turning behind its guard ring.
void animate_fan(ShapeMesh& mesh, float t) {
    add_polygon(mesh, GUARD_SIDES, GUARD_RADIUS, 0, 0, GUARD_Z);
    const int hub = mesh.vertex_count;
    mesh_add_vertex(mesh, 0, 0, 0);
    for (int k = 0; k < FAN_BLADES; ++k) {
        const double angle = k * PI / 2 + FAN_RATE * t;
        const double ex = std::cos(angle), ey = std::sin(angle); // along the blade
        const double fx = -ey, fy = ex;                          // across the blade
        const int root = mesh.vertex_count;
        mesh_add_vertex(mesh, BLADE_ROOT * ex, BLADE_ROOT * ey, 0);
        mesh_add_vertex(mesh, BLADE_REACH * ex + BLADE_LEAD * fx,
                        BLADE_REACH * ey + BLADE_LEAD * fy, 0);
        mesh_add_vertex(mesh, BLADE_REACH * ex - BLADE_TRAIL * fx,
                        BLADE_REACH * ey - BLADE_TRAIL * fy, 0);
        mesh_append_edge(mesh, root, root + 1);
        mesh_append_edge(mesh, root + 1, root + 2);
        mesh_append_edge(mesh, root + 2, root);
        mesh_append_edge(mesh, hub, root);
    }
}
