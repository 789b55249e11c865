// The clock drawings at chosen times and the in-place refresh of the four clock records.
#include "shapes/clock.h"
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"
#include "shapes/sketch.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using prismfall::shape_state;

namespace {

class Clock : public FreshCatalogueTest {};

OutlineSketch analog(int hour, int minute, int second) {
    OutlineSketch sketch;
    sketch.vertex_count = sketch.edge_count = 0;
    draw_analog_clock(&sketch, hour, minute, second);
    return sketch;
}

OutlineSketch digital(int hour, int minute) {
    OutlineSketch sketch;
    sketch.vertex_count = sketch.edge_count = 0;
    draw_digital_clock(&sketch, hour, minute);
    return sketch;
}

// The segment edges of digit cell `cell` (grid points 6 cell .. 6 cell + 5), relative to P0.
std::vector<std::pair<int, int>> cell_edges(const OutlineSketch& sketch, int cell) {
    std::vector<std::pair<int, int>> edges;
    const int first = 6 * cell;
    for (const auto& [a, b] : sketch_edges(sketch)) {
        if (a >= first && a < first + 6) edges.emplace_back(a - first, b - first);
    }
    return edges;
}

// Centred on the vertex mean, farthest vertex at 1, three-dimensional with empty high slots.
void expect_unit_clock_record(const ShapeMesh& mesh) {
    EXPECT_EQ(mesh.dims, 3);
    expect_well_formed(mesh);
    expect_finished(mesh);
}

// Four claimed records holding stale geometry of another shape, named by clock_shapes.
void reserve_stale_clock_records() {
    for (int32_t& slot : shape_state.clock_shapes) {
        slot = shape_state.catalogue.shape_count;
        ShapeMesh& mesh = claim_shape();
        mesh.dims = 5;
        for (int i = 0; i < 100; ++i) {
            const double coords[5] = {9.0 * i, 7, 7, 7, 7};
            mesh_add_vertex(mesh, coords, 5);
        }
        for (int i = 0; i < 300; ++i)
            mesh_append_edge(mesh, i % 100, (i + 1) % 100);
    }
}

} // namespace

TEST_F(Clock, SegmentMasksMatchTheDigitTable) {
    const uint8_t expected[10] = {63, 6, 91, 79, 102, 109, 125, 7, 127, 111};
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(SEGMENT_MASKS[d], expected[d]) << "digit " << d;
}

TEST_F(Clock, AnalogHandEndsPointAtTheTime) {
    struct Case {
        int hour, minute, second;
        double ends[3][2]; // hour, minute, second hand
    };
    const Case cases[] = {
        {10, 8, 30, {{-0.4145, 0.2796}, {0.5499, 0.4952}, {0, -0.84}}},
        {0, 0, 15, {{0, 0.5}, {0, 0.74}, {0.84, 0}}},
        {15, 45, 0, {{0.4619, -0.1913}, {-0.74, 0}, {0, 0.84}}}, // hour hand 3/4 past three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        const OutlineSketch sketch = analog(c.hour, c.minute, c.second);
        ASSERT_EQ(sketch.vertex_count, 52);
        ASSERT_EQ(sketch.edge_count, 39);
        EXPECT_FLOAT_EQ(sketch.x[48], 0.0f); // the shared centre
        EXPECT_FLOAT_EQ(sketch.y[48], 0.0f);
        for (int h = 0; h < 3; ++h) {
            EXPECT_NEAR(sketch.x[49 + h], c.ends[h][0], 1e-4) << "hand " << h;
            EXPECT_NEAR(sketch.y[49 + h], c.ends[h][1], 1e-4) << "hand " << h;
            EXPECT_EQ(sketch.edge_a[36 + h], 48);
            EXPECT_EQ(sketch.edge_b[36 + h], 49 + h);
        }
    }
}

TEST_F(Clock, AnalogDialAndTicksStartAtThreeOClock) {
    const OutlineSketch sketch = analog(4, 20, 0);
    EXPECT_NEAR(sketch.x[0], 1.0, 1e-6); // dial
    EXPECT_NEAR(sketch.y[0], 0.0, 1e-6);
    // The first tick is stored outer end first, then the inner end, joined inner to outer.
    EXPECT_NEAR(sketch.x[24], 0.97, 1e-6);
    EXPECT_NEAR(sketch.x[25], 0.86, 1e-6);
    EXPECT_EQ(sketch.edge_a[24], 25);
    EXPECT_EQ(sketch.edge_b[24], 24);
    // The fourth tick marks twelve o'clock.
    EXPECT_NEAR(sketch.x[30], 0.0, 1e-6);
    EXPECT_NEAR(sketch.y[30], 0.97, 1e-6);
}

TEST_F(Clock, AfternoonHoursDrawTheMorningFaceButNotTheMorningDigits) {
    const OutlineSketch afternoon = analog(13, 0, 0);
    const OutlineSketch morning = analog(1, 0, 0);
    ASSERT_EQ(afternoon.vertex_count, morning.vertex_count);
    for (int i = 0; i < morning.vertex_count; ++i) {
        EXPECT_EQ(afternoon.x[i], morning.x[i]) << i;
        EXPECT_EQ(afternoon.y[i], morning.y[i]) << i;
    }
    EXPECT_EQ(sketch_edges(afternoon), sketch_edges(morning));
    EXPECT_NE(sketch_edges(digital(13, 0)), sketch_edges(digital(1, 0)));
    EXPECT_EQ(cell_edges(digital(13, 0), 0), cell_edges(digital(11, 0), 0)); // a leading 1
}

TEST_F(Clock, DigitalEdgesCountTheLitSegments) {
    struct Case {
        int hour, minute, edges, unjoined_grid_points;
    };
    const Case cases[] = {
        {23, 59, 33, 0},  // 2 3 5 9
        {0, 0, 36, 0},    // a zero joins all six grid points
        {7, 45, 30, 3},   // 7 leaves P2 and P4, 4 leaves P4
        {10, 8, 33, 3},   // the 1 leaves P0, P2 and P4
        {11, 11, 20, 12}, // fewest segments
        {8, 8, 38, 0},    // most segments
        {6, 6, 36, 0},    // 6 lights all but b
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute);
        const OutlineSketch sketch = digital(c.hour, c.minute);
        EXPECT_EQ(sketch.vertex_count, 36);
        EXPECT_EQ(sketch.edge_count, c.edges);
        std::set<int> joined;
        for (const auto& [a, b] : sketch_edges(sketch)) {
            joined.insert(a);
            joined.insert(b);
        }
        int unjoined = 0;
        for (int i = 0; i < 24; ++i)
            unjoined += joined.count(i) == 0;
        EXPECT_EQ(unjoined, c.unjoined_grid_points);
    }
}

TEST_F(Clock, DigitCellsJoinTheirGridPointsSegmentBySegment) {
    using Edges = std::vector<std::pair<int, int>>;
    // A 1 lights b and c only: P1-P3-P5, with P0, P2 and P4 left alone.
    EXPECT_EQ(cell_edges(digital(11, 11), 0), (Edges{{1, 3}, {3, 5}}));
    // An 8 lights every segment, in the order a, b, c, d, e, f, g.
    EXPECT_EQ(cell_edges(digital(8, 8), 3),
              (Edges{{0, 1}, {1, 3}, {3, 5}, {4, 5}, {2, 4}, {0, 2}, {2, 3}}));

    const OutlineSketch sketch = digital(12, 34);
    const double lefts[4] = {-0.92, -0.5, 0.18, 0.6};
    for (int cell = 0; cell < 4; ++cell) {
        const int p0 = 6 * cell;
        EXPECT_FLOAT_EQ(sketch.x[p0], (float)lefts[cell]);
        EXPECT_FLOAT_EQ(sketch.y[p0], 0.3f);
        EXPECT_FLOAT_EQ(sketch.x[p0 + 5], (float)(lefts[cell] + 0.3));
        EXPECT_FLOAT_EQ(sketch.y[p0 + 5], -0.3f);
    }
    // Colon diamonds, then the closed frame.
    EXPECT_NEAR(sketch.x[24], 0.015, 1e-6);
    EXPECT_NEAR(sketch.y[24], -0.174, 1e-6);
    EXPECT_NEAR(sketch.y[28], 0.12, 1e-6);
    EXPECT_FLOAT_EQ(sketch.x[32], -1.12f);
    EXPECT_FLOAT_EQ(sketch.y[32], -0.55f);
    EXPECT_EQ(sketch.edge_a[sketch.edge_count - 1], 35);
    EXPECT_EQ(sketch.edge_b[sketch.edge_count - 1], 32);
}

TEST_F(Clock, RefreshRewritesTheFourRecordsInPlaceAtUnitRadius) {
    shape_state.catalogue.shape_count = 134;
    reserve_stale_clock_records();
    refresh_clock_shapes_at(10, 8, 30);
    EXPECT_EQ(shape_state.catalogue.shape_count, 138);
    const int expected[4][2] = {{52, 39}, {104, 130}, {36, 33}, {72, 102}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const ShapeMesh& mesh = shape_state.catalogue.meshes[134 + i];
        EXPECT_EQ(mesh.vertex_count, expected[i][0]);
        EXPECT_EQ(mesh.edge_count, expected[i][1]);
        expect_unit_clock_record(mesh);
    }
    // The extruded analogue face keeps the flat face's picture in its front copy.
    const ShapeMesh& flat = shape_state.catalogue.meshes[134];
    const ShapeMesh& thick = shape_state.catalogue.meshes[135];
    EXPECT_GT(thick.vertices[0][2], 0.0f);
    EXPECT_LT(thick.vertices[52][2], 0.0f);
    EXPECT_NEAR(thick.vertices[51][0] / thick.vertices[0][0] * flat.vertices[0][0],
                flat.vertices[51][0], 1e-5);

    // The digital display's points do not move with the time; only its edges change.
    ShapeMesh before = shape_state.catalogue.meshes[136];
    refresh_clock_shapes_at(11, 11, 0);
    const ShapeMesh& after = shape_state.catalogue.meshes[136];
    EXPECT_EQ(after.edge_count, 20);
    for (int i = 0; i < 36; ++i) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(after.vertices[i][k], before.vertices[i][k]);
    }
    EXPECT_EQ(shape_state.catalogue.meshes[137].edge_count, 2 * 20 + 36);
}

TEST_F(Clock, RefreshFromTheLocalTimeFillsTheRecords) {
    shape_state.catalogue.shape_count = 10;
    reserve_stale_clock_records();
    refresh_clock_shapes();
    EXPECT_EQ(shape_state.catalogue.meshes[10].vertex_count, 52);
    EXPECT_EQ(shape_state.catalogue.meshes[11].vertex_count, 104);
    EXPECT_EQ(shape_state.catalogue.meshes[12].vertex_count, 36);
    EXPECT_EQ(shape_state.catalogue.meshes[13].vertex_count, 72);
    for (int i = 10; i < 14; ++i)
        expect_unit_clock_record(shape_state.catalogue.meshes[i]);
}

TEST_F(Clock, RefreshDoesNothingWithoutReservedClocks) {
    reserve_stale_clock_records();
    shape_state.clock_shapes[0] = -1;
    refresh_clock_shapes_at(10, 8, 30);
    refresh_clock_shapes();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shape_state.catalogue.meshes[i].dims, 5);
        EXPECT_EQ(shape_state.catalogue.meshes[i].vertex_count, 100);
        EXPECT_EQ(shape_state.catalogue.meshes[i].edge_count, 300);
        EXPECT_EQ(shape_state.catalogue.meshes[i].vertices[3][0], 27.0f);
    }
}
