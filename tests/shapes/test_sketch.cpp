// Outline sketches: the primitives, their overflow rules, and the flat and extruded conversion
// into catalogue meshes.
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"
#include "shapes/sketch.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <utility>
#include <vector>

using prismfall::shape_state;

namespace {

constexpr double PI = std::numbers::pi;
constexpr float TOLERANCE = 1e-6f; // float storage of values near 1

// Just the counts are set. Entries of the point and edge arrays at or beyond them carry no
// meaning, so the tests read below the counts.
OutlineSketch empty_sketch() {
    OutlineSketch sketch;
    sketch.vertex_count = 0;
    sketch.edge_count = 0;
    return sketch;
}

// The ASSERT guards the array reads, but it returns from this helper alone: the calling test goes
// on after a failed index check.
void expect_point(const OutlineSketch& sketch, int i, double x, double y) {
    ASSERT_LT(i, sketch.vertex_count);
    EXPECT_NEAR(sketch.x[i], x, TOLERANCE) << "point " << i;
    EXPECT_NEAR(sketch.y[i], y, TOLERANCE) << "point " << i;
}

// A sketch whose 128 points are all in use, with one edge.
OutlineSketch full_sketch() {
    // Point i is (i, -i), so each slot has its own value and a write over the last one would show
    // as something other than (127, -127). The single edge lets a test notice an added one.
    OutlineSketch sketch = empty_sketch();
    for (int i = 0; i < MAX_SKETCH_VERTICES; ++i)
        sketch_add_vertex(&sketch, i, -i);
    sketch_add_edge(&sketch, 0, 1);
    return sketch;
}

// n points on a circle, joined in a closed ring.
OutlineSketch ring_sketch(int n) {
    OutlineSketch sketch = empty_sketch();
    sketch_polygon(&sketch, 0, 0, 1, n);
    return sketch;
}

class SketchConversion : public FreshCatalogueTest {};

int drawing_calls = 0;               // calls of counting_square since the last reset
int counts_seen_on_entry[2][2] = {}; // vertex and edge counts the first two calls found

// A unit square that records what state the sketch was in when it was handed over.
void counting_square(OutlineSketch* sketch) {
    // The array has room for two calls; later ones are counted but not recorded.
    if (drawing_calls < 2) {
        counts_seen_on_entry[drawing_calls][0] = sketch->vertex_count;
        counts_seen_on_entry[drawing_calls][1] = sketch->edge_count;
    }
    ++drawing_calls;
    constexpr SketchPoint corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    sketch_polyline(sketch, corners, 4, 1);
}

} // namespace

TEST(SketchBasics, AddVertexStoresFloatsAndStandsInWhenFull) {
    OutlineSketch sketch = empty_sketch();
    EXPECT_EQ(sketch_add_vertex(&sketch, 0.1, -2.5), 0);
    EXPECT_EQ(sketch_add_vertex(&sketch, 3, 4), 1);
    // Exact comparison is intended: 0.1 rounds differently in float and double, so this holds only
    // if the value was narrowed on storing.
    EXPECT_EQ(sketch.x[0], 0.1f);
    EXPECT_EQ(sketch.y[0], -2.5f);

    OutlineSketch full = full_sketch();
    // The index of the last point is returned in place of a new one. The caller gets a usable
    // index, and the point already there is not overwritten.
    EXPECT_EQ(sketch_add_vertex(&full, 999, 999), 127);
    EXPECT_EQ(full.vertex_count, MAX_SKETCH_VERTICES);
    EXPECT_EQ(full.x[127], 127.0f);
    EXPECT_EQ(full.y[127], -127.0f);
}

TEST(SketchBasics, AddEdgeRejectsLoopsNegativesAndTheFiveHundredThirteenth) {
    OutlineSketch sketch = empty_sketch();
    sketch_add_edge(&sketch, 2, 2);
    sketch_add_edge(&sketch, -1, 3);
    sketch_add_edge(&sketch, 3, -1);
    EXPECT_EQ(sketch.edge_count, 0);
    // The sketch has no points at all, so this also shows that an edge is not checked against the
    // vertex count.
    sketch_add_edge(&sketch, 3, 1);
    EXPECT_EQ(sketch_edges(sketch), (EdgeList{{3, 1}})); // kept as given, not sorted

    // Repeated edges are accepted, which is what lets this loop end: the same pair fills all the
    // slots after the first.
    while (sketch.edge_count < MAX_SKETCH_EDGES)
        sketch_add_edge(&sketch, 0, 1);
    sketch_add_edge(&sketch, 5, 6);
    EXPECT_EQ(sketch.edge_count, MAX_SKETCH_EDGES);
    // The edge (5, 6) was dropped and did not replace the last entry, which would then read 5.
    EXPECT_EQ(sketch.edge_a[MAX_SKETCH_EDGES - 1], 0);
}

TEST(SketchPrimitives, PolygonStartsAtAngleZeroAndCloses) {
    OutlineSketch sketch = empty_sketch();
    sketch_polygon(&sketch, 0, 0, 1, 4);
    ASSERT_EQ(sketch.vertex_count, 4);
    expect_point(sketch, 0, 1, 0);
    expect_point(sketch, 1, 0, 1);
    expect_point(sketch, 2, -1, 0);
    expect_point(sketch, 3, 0, -1);
    EXPECT_EQ(sketch_edges(sketch), (EdgeList{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
}

TEST(SketchPrimitives, ArcIsOpenAndIncludesBothEnds) {
    OutlineSketch sketch = empty_sketch();
    // The last argument counts segments, so 2 gives three points, 90 degrees apart.
    sketch_arc(&sketch, 0, 0, 1, 0, PI, 2);
    ASSERT_EQ(sketch.vertex_count, 3);
    expect_point(sketch, 0, 1, 0);
    expect_point(sketch, 1, 0, 1);
    expect_point(sketch, 2, -1, 0);
    EXPECT_EQ(sketch_edges(sketch), (EdgeList{{0, 1}, {1, 2}}));

    // Off-centre, clockwise, appended after what is there: angles run from a0 to a1.
    sketch_arc(&sketch, 2, 3, 0.5, PI / 2, -PI / 2, 4);
    // Four steps of -45 degrees add points 3 to 7. The middle one, 5, is at angle 0 and so at
    // (2.5, 3). Four more edges make 6, which leaves no edge between the old arc and the new one.
    ASSERT_EQ(sketch.vertex_count, 8);
    expect_point(sketch, 3, 2, 3.5);
    expect_point(sketch, 5, 2.5, 3);
    expect_point(sketch, 7, 2, 2.5);
    EXPECT_EQ(sketch.edge_count, 6);
    EXPECT_EQ(sketch_edges(sketch).back(), (std::pair{6, 7}));
}

TEST(SketchPrimitives, SegmentStoresItsFarEndFirst) {
    OutlineSketch sketch = empty_sketch();
    // The second end given takes the first index, and the edge runs from the near end to the far
    // one. The order decides which end survives when a single slot is left.
    sketch_segment(&sketch, -1, 0, 1, 0);
    ASSERT_EQ(sketch.vertex_count, 2);
    expect_point(sketch, 0, 1, 0);
    expect_point(sketch, 1, -1, 0);
    EXPECT_EQ(sketch_edges(sketch), (EdgeList{{1, 0}}));
}

TEST(SketchPrimitives, EllipseTurnsItsAxes) {
    OutlineSketch sketch = empty_sketch();
    // Point 1 is (0, 0.5) before the turn. A quarter turn makes it (-0.5, 0), and the centre (1,
    // -1) moves it to (0.5, -1).
    sketch_ellipse(&sketch, 1, -1, 2, 0.5, PI / 2, 4);
    ASSERT_EQ(sketch.vertex_count, 4);
    expect_point(sketch, 0, 1, 1);    // the long axis now points up
    expect_point(sketch, 1, 0.5, -1); // the short one to the left
    expect_point(sketch, 2, 1, -3);
    expect_point(sketch, 3, 1.5, -1);
    EXPECT_EQ(sketch_edges(sketch), (EdgeList{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
}

TEST(SketchPrimitives, StarAlternatesTipsAndInnerCornersFromStraightUp) {
    OutlineSketch four = empty_sketch();
    // A middle length of 0 does not shrink the alternate tips to nothing: point 2 is still
    // expected at radius 1.
    sketch_star(&four, 4, 0, 0.13);
    ASSERT_EQ(four.vertex_count, 8);
    expect_point(four, 0, 0, 1);
    const double inner = 0.13 / std::sqrt(2.0);
    expect_point(four, 1, -inner, inner); // 135 degrees
    expect_point(four, 2, -1, 0);
    expect_point(four, 7, inner, inner); // 45 degrees
    EXPECT_EQ(four.edge_count, 8);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(sketch_edges(four)[k], (std::pair{k, k + 1}));
    EXPECT_EQ(sketch_edges(four).back(), (std::pair{7, 0}));

    OutlineSketch eight = empty_sketch();
    sketch_star(&eight, 8, 0.62, 0.12);
    ASSERT_EQ(eight.vertex_count, 16);
    EXPECT_EQ(eight.edge_count, 16);
    for (int i = 0; i < 16; ++i) {
        // Odd points are inner corners. Among the even ones, every second tip is shortened: point
        // 0 has length 1, point 2 has 0.62 and point 4 has 1 again.
        const double expected = i % 2 == 1 ? 0.12 : (i / 2) % 2 == 1 ? 0.62 : 1.0;
        EXPECT_NEAR(std::hypot(eight.x[i], eight.y[i]), expected, TOLERANCE) << "point " << i;
    }
}

TEST(SketchPrimitives, MirroredOutlineDoesNotDoubleAxisPoints) {
    OutlineSketch diamond = empty_sketch();
    const SketchPoint half[3] = {{0, 1}, {0.5, 0}, {0, -1}};
    // The point at x = 0.5 gets a mirror image, while the two at x = 0 are their own image and are
    // not repeated: 3 + 1 = 4 points.
    sketch_mirrored_outline(&diamond, half, 3);
    ASSERT_EQ(diamond.vertex_count, 4);
    expect_point(diamond, 0, 0, 1);
    expect_point(diamond, 1, 0.5, 0);
    expect_point(diamond, 2, 0, -1);
    expect_point(diamond, 3, -0.5, 0);
    EXPECT_EQ(sketch_edges(diamond), (EdgeList{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));

    // Ends off the axis: every point is mirrored, back up the list, and the closing edge joins
    // the first point's image to the first point.
    OutlineSketch band = empty_sketch();
    const SketchPoint off_axis[2] = {{0.2, 1}, {0.4, -1}};
    sketch_mirrored_outline(&band, off_axis, 2);
    ASSERT_EQ(band.vertex_count, 4);
    expect_point(band, 2, -0.4, -1);
    expect_point(band, 3, -0.2, 1);
    EXPECT_EQ(sketch_edges(band), (EdgeList{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
}

TEST(SketchPrimitives, PolylineClosesOnlyWhenAsked) {
    const SketchPoint points[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    OutlineSketch open = empty_sketch();
    sketch_polyline(&open, points, 4, 0);
    EXPECT_EQ(open.vertex_count, 4);
    EXPECT_EQ(sketch_edges(open), (EdgeList{{0, 1}, {1, 2}, {2, 3}}));

    OutlineSketch closed = empty_sketch();
    sketch_polyline(&closed, points, 4, 1);
    EXPECT_EQ(sketch_edges(closed), (EdgeList{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
}

TEST(SketchPrimitives, PrimitivesAppendWithoutSharingPoints) {
    OutlineSketch sketch = empty_sketch();
    sketch_segment(&sketch, 0, 0, 1, 0);
    sketch_polygon(&sketch, 1, 0, 0.5, 3); // starts on the segment's end, with a point of its own
    EXPECT_EQ(sketch.vertex_count, 5);
    EXPECT_EQ(sketch_edges(sketch), (EdgeList{{1, 0}, {2, 3}, {3, 4}, {4, 2}}));
    expect_point(sketch, 2, 1.5, 0);
}

// Every primitive on a sketch already holding 128 points.
TEST(SketchPrimitives, NothingIsAddedToAFullSketch) {
    // Being static, the array can be used in lambdas without a capture, and only lambdas without a
    // capture convert to the plain function pointers in the table.
    static constexpr SketchPoint points[3] = {{0, 1}, {0.5, 0}, {0, -1}};
    const std::pair<const char*, void (*)(OutlineSketch*)> primitives[] = {
        {"arc", [](OutlineSketch* s) { sketch_arc(s, 0, 0, 1, 0, 1, 5); }},
        {"segment", [](OutlineSketch* s) { sketch_segment(s, 0, 0, 1, 1); }},
        {"polygon", [](OutlineSketch* s) { sketch_polygon(s, 0, 0, 1, 6); }},
        {"ellipse", [](OutlineSketch* s) { sketch_ellipse(s, 0, 0, 1, 2, 0.3, 6); }},
        {"star", [](OutlineSketch* s) { sketch_star(s, 5, 0.5, 0.2); }},
        {"mirrored", [](OutlineSketch* s) { sketch_mirrored_outline(s, points, 3); }},
        {"polyline", [](OutlineSketch* s) { sketch_polyline(s, points, 3, 1); }},
    };
    for (const auto& [name, draw] : primitives) {
        // A fresh full sketch for each primitive, so that one that wrote something cannot disturb
        // the check of the next.
        OutlineSketch sketch = full_sketch();
        draw(&sketch);
        EXPECT_EQ(sketch.vertex_count, MAX_SKETCH_VERTICES) << name;
        EXPECT_EQ(sketch.edge_count, 1) << name;
        EXPECT_EQ(sketch.x[127], 127.0f) << name;
    }
}

TEST(SketchPrimitives, AFigureCutShortByTheLastSlotEndsThere) {
    OutlineSketch sketch = empty_sketch();
    for (int i = 0; i < MAX_SKETCH_VERTICES - 2; ++i)
        sketch_add_vertex(&sketch, 0, 0);
    sketch_polygon(&sketch, 0, 0, 1, 6); // only two of its six points fit
    EXPECT_EQ(sketch.vertex_count, MAX_SKETCH_VERTICES);
    // The six points receive the indices 126, 127, 127, 127, 127 and 127. Edges between equal
    // indices are loops and are rejected, which leaves the first edge and the closing one.
    EXPECT_EQ(sketch_edges(sketch), (EdgeList{{126, 127}, {127, 126}}));

    OutlineSketch one_left = empty_sketch();
    for (int i = 0; i < MAX_SKETCH_VERTICES - 1; ++i)
        sketch_add_vertex(&one_left, 0, 0);
    sketch_segment(&one_left, -1, 0, 1, 0);
    EXPECT_EQ(one_left.vertex_count, MAX_SKETCH_VERTICES);
    expect_point(one_left, 127, 1, 0); // the far end took the last slot
    // The near end gets 127 as well, so the segment's edge would be a loop and is dropped.
    EXPECT_EQ(one_left.edge_count, 0);
}

TEST_F(SketchConversion, FlatCopiesPointsAndEdgesAtZeroDepth) {
    ShapeMesh& mesh = claim_shape();
    // Leftovers of an earlier, wider shape in the same record must not survive.
    mesh.dims = 6;
    mesh.vertex_count = 9;
    mesh.edge_count = 3;
    // All six slots of each vertex are filled with a value the result cannot contain, so a slot
    // that the conversion leaves untouched is noticed below.
    for (auto& vertex : mesh.vertices)
        for (float& slot : vertex)
            slot = 7.0f;

    OutlineSketch sketch = empty_sketch();
    const SketchPoint square[4] = {{1, 3}, {3, 3}, {3, 5}, {1, 5}};
    sketch_polyline(&sketch, square, 4, 1);
    sketch_to_mesh(mesh, sketch, 0.0);

    EXPECT_EQ(mesh.dims, 3);
    ASSERT_EQ(mesh.vertex_count, 4);
    const double unit = 1.0 / std::sqrt(2.0); // centred on (2, 4) and scaled to radius 1
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.vertices[i][0], (square[i].x - 2) * unit, TOLERANCE);
        EXPECT_NEAR(mesh.vertices[i][1], (square[i].y - 4) * unit, TOLERANCE);
        // The zeros must reach past the three dimensions in use, up to the full width of the
        // record.
        for (int k = 2; k < MAX_MESH_DIMS; ++k)
            EXPECT_EQ(mesh.vertices[i][k], 0.0f) << "vertex " << i << " slot " << k;
    }
    EXPECT_EQ(edge_list(mesh), sketch_edges(sketch));

    // Negative depth is flat as well.
    sketch_to_mesh(mesh, sketch, -1.0);
    // Still four points: the second conversion replaced the mesh and did not append to it.
    EXPECT_EQ(mesh.vertex_count, 4);
    EXPECT_EQ(mesh.vertices[0][2], 0.0f);
}

TEST_F(SketchConversion, ExtrudedPairsFrontAndBackEdgesThenJoinsThem) {
    OutlineSketch sketch = ring_sketch(4);
    ShapeMesh& mesh = claim_shape();
    sketch_to_mesh(mesh, sketch, OUTLINE_EXTRUDE_DEPTH);

    ASSERT_EQ(mesh.vertex_count, 8);
    // Each sketch edge gives its front copy and directly after it the back copy, shifted by the
    // point count 4. The connecting edges follow once all face edges are written, in point order.
    EXPECT_EQ(edge_list(mesh), (EdgeList{{0, 1},
                                         {4, 5},
                                         {1, 2},
                                         {5, 6},
                                         {2, 3},
                                         {6, 7},
                                         {3, 0},
                                         {7, 4},
                                         {0, 4},
                                         {1, 5},
                                         {2, 6},
                                         {3, 7}}));
    // Corners at radius 1 and faces at +-0.5 put every vertex at sqrt(1.25) before scaling.
    const double scale = 1.0 / std::sqrt(1.25);
    for (int i = 0; i < 8; ++i) {
        const int corner = i % 4;
        EXPECT_NEAR(mesh.vertices[i][0], sketch.x[corner] * scale, TOLERANCE) << i;
        EXPECT_NEAR(mesh.vertices[i][1], sketch.y[corner] * scale, TOLERANCE) << i;
        EXPECT_NEAR(mesh.vertices[i][2], (i < 4 ? 0.5 : -0.5) * scale, TOLERANCE) << i;
        for (int k = 3; k < MAX_MESH_DIMS; ++k)
            EXPECT_EQ(mesh.vertices[i][k], 0.0f);
    }
}

TEST_F(SketchConversion, ExtrudedLargeSketchKeepsTheFrontWholeAndNoDanglingEdge) {
    constexpr int n = 100;
    OutlineSketch sketch = ring_sketch(n);
    ShapeMesh& mesh = claim_shape();
    sketch_to_mesh(mesh, sketch, OUTLINE_EXTRUDE_DEPTH);

    ASSERT_EQ(mesh.vertex_count, MAX_MESH_VERTICES);
    // Back copies of points 0..27 fit; the back ring keeps (100,101) .. (126,127).
    EdgeList expected;
    for (int k = 0; k < n; ++k) {
        const int a = k, b = (k + 1) % n;
        expected.emplace_back(a, b);
        // A back edge needs both of its ends. For k = 27 the copies would be 127 and 128, and 128
        // is out of range, so the last back edge comes from k = 26.
        if (a + n < MAX_MESH_VERTICES && b + n < MAX_MESH_VERTICES)
            expected.emplace_back(a + n, b + n);
    }
    for (int i = 0; i + n < MAX_MESH_VERTICES; ++i)
        expected.emplace_back(i, i + n);
    EXPECT_EQ(expected.size(), 100u + 27u + 28u);
    EXPECT_EQ(edge_list(mesh), expected);
    // With 100 points in front and 28 behind, the mean lies at z = 0.281 before scaling. The faces
    // end up at unequal depths, about 0.219 and -0.781, so just their signs are checked.
    for (int i = 0; i < MAX_MESH_VERTICES; ++i)
        EXPECT_GT(mesh.vertices[i][2] * (i < n ? 1 : -1), 0.0f) << "vertex " << i;
}

TEST_F(SketchConversion, ExtrusionStopsAtTheMeshEdgeCapacity) {
    // 64 points and 300 edges: 600 face edges would overflow, so the last ones and every
    // connecting edge are cut.
    OutlineSketch sketch = ring_sketch(64);
    // The ring brings 64 edges; the rest are copies of one chord, which makes the edge at the cut
    // predictable.
    while (sketch.edge_count < 300)
        sketch_add_edge(&sketch, 0, 32);
    ShapeMesh& mesh = claim_shape();
    sketch_to_mesh(mesh, sketch, OUTLINE_EXTRUDE_DEPTH);
    EXPECT_EQ(mesh.vertex_count, 128);
    EXPECT_EQ(mesh.edge_count, MAX_MESH_EDGES);
    // Face edges are written in pairs, front and then back, so the last slot holds the back copy
    // of the chord (0, 32), shifted by 64 points.
    EXPECT_EQ(mesh.edges[MAX_MESH_EDGES - 1][0], 64);
    EXPECT_EQ(mesh.edges[MAX_MESH_EDGES - 1][1], 96);
}

TEST_F(SketchConversion, RegistrationFillsConsecutiveSlotsFlatFirst) {
    // The counter is a global and keeps its value between tests, so it is cleared before each
    // registration that is measured.
    drawing_calls = 0;
    register_outline(counting_square);
    ASSERT_EQ(shape_state.catalogue.shape_count, 2);
    EXPECT_EQ(drawing_calls, 2);
    // The drawing function is called once for each version and must find an empty sketch both
    // times. Without that, the second mesh would contain the square twice.
    for (const auto& counts : counts_seen_on_entry) {
        EXPECT_EQ(counts[0], 0);
        EXPECT_EQ(counts[1], 0);
    }
    const ShapeMesh& flat = shape_state.catalogue.meshes[0];
    const ShapeMesh& prism = shape_state.catalogue.meshes[1];
    EXPECT_EQ(flat.vertex_count, 4);
    EXPECT_EQ(flat.edge_count, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(flat.vertices[i][2], 0.0f);
    EXPECT_EQ(prism.vertex_count, 8);
    EXPECT_EQ(prism.edge_count, 12);
    EXPECT_NEAR(prism.vertices[0][2], 0.5 / 1.5, TOLERANCE); // corner (1, 1, 0.5) at radius 1.5

    drawing_calls = 0;
    register_outline_flat(counting_square);
    EXPECT_EQ(drawing_calls, 1);
    ASSERT_EQ(shape_state.catalogue.shape_count, 3);
    EXPECT_EQ(shape_state.catalogue.meshes[2].vertex_count, 4);
    EXPECT_EQ(edge_list(shape_state.catalogue.meshes[2]), edge_list(flat));

    const OutlineSketch ring = ring_sketch(5);
    register_sketch(ring, 0.0);
    // A positive depth doubles the five points and gives 5 front, 5 back and 5 connecting edges.
    // The sketch is reused from the flat registration before it.
    register_sketch(ring, 0.25);
    ASSERT_EQ(shape_state.catalogue.shape_count, 5);
    EXPECT_EQ(shape_state.catalogue.meshes[3].vertex_count, 5);
    EXPECT_EQ(shape_state.catalogue.meshes[4].vertex_count, 10);
    EXPECT_EQ(shape_state.catalogue.meshes[4].edge_count, 15);
}
