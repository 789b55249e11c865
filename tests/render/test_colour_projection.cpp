// The colour function and the projection of higher-dimensional meshes, on hand-made meshes and
// without a GL context: sector values, wrapping of the hue, the perspective step per extra axis
// with its clamp, the order of the projection, the spin planes and the rescale to radius 1.
#include "render/draw.h"
#include "render/gl_resources.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using prismfall::render_state;

namespace {

constexpr float COLOUR_TOLERANCE = 1e-5f; // float arithmetic of the colour function
constexpr float POINT_TOLERANCE = 1e-6f;  // float storage of projected coordinates near 1

struct HueCase {
    float hue, saturation;
    Rgb expected;
};

// A mesh of the given dims with one vertex per coordinate list (slots past dims stay 0).
ShapeMesh make_mesh(int dims, std::initializer_list<std::vector<double>> points) {
    ShapeMesh mesh = {};
    mesh.dims = dims;
    for (const std::vector<double>& point : points) {
        for (size_t k = 0; k < point.size(); ++k)
            mesh.vertices[mesh.vertex_count][k] = (float)point[k];
        ++mesh.vertex_count;
    }
    return mesh;
}

void expect_scratch(int v, float x, float y, float z) {
    EXPECT_NEAR(render_state.scratch_vertices[v][0], x, POINT_TOLERANCE) << "vertex " << v;
    EXPECT_NEAR(render_state.scratch_vertices[v][1], y, POINT_TOLERANCE) << "vertex " << v;
    EXPECT_NEAR(render_state.scratch_vertices[v][2], z, POINT_TOLERANCE) << "vertex " << v;
}

} // namespace

TEST(RenderColour, HueToRgbBySector) {
    const HueCase cases[] = {
        {0.0f, 0.9f, {1.0f, 0.1f, 0.1f}},   // red
        {120.0f, 0.9f, {0.1f, 1.0f, 0.1f}}, // green
        {-60.0f, 0.9f, {1.0f, 0.1f, 1.0f}}, // negative hue wraps to magenta
        {30.0f, 1.0f, {1.0f, 0.5f, 0.0f}},  // half-way through the first sector
        {60.0f, 0.9f, {1.0f, 1.0f, 0.1f}},  // a sector boundary belongs to the next sector
        {200.0f, 0.9f, {0.1f, 0.7f, 1.0f}}, // the default hue
        {270.0f, 0.5f, {0.75f, 0.5f, 1.0f}}, {359.0f, 1.0f, {1.0f, 0.0f, 1.0f / 60.0f}},
        {123.0f, 0.0f, {1.0f, 1.0f, 1.0f}}, // no saturation is white
        {-500.0f, 0.0f, {1.0f, 1.0f, 1.0f}},
    };
    for (const HueCase& c : cases) {
        const Rgb rgb = hue_to_rgb(c.hue, c.saturation);
        EXPECT_NEAR(rgb.r, c.expected.r, COLOUR_TOLERANCE) << "hue " << c.hue;
        EXPECT_NEAR(rgb.g, c.expected.g, COLOUR_TOLERANCE) << "hue " << c.hue;
        EXPECT_NEAR(rgb.b, c.expected.b, COLOUR_TOLERANCE) << "hue " << c.hue;
    }
}

TEST(RenderColour, WholeTurnsGiveTheSameColour) {
    for (float saturation : {0.35f, 0.6f, 0.9f}) {
        const Rgb zero = hue_to_rgb(0.0f, saturation);
        const Rgb twice = hue_to_rgb(720.0f, saturation);
        EXPECT_EQ(twice.r, zero.r);
        EXPECT_EQ(twice.g, zero.g);
        EXPECT_EQ(twice.b, zero.b);
    }
}

TEST(RenderProjection, ThreeDimensionalMeshesAreCopiedUnchanged) {
    const ShapeMesh mesh = make_mesh(3, {{2.0, -3.0, 4.5}, {0.25, 0.5, -0.125}});
    project_vertices(mesh, 1.3f, 250.0f);
    expect_scratch(0, 2.0f, -3.0f, 4.5f); // no rotation and no rescale to radius 1
    expect_scratch(1, 0.25f, 0.5f, -0.125f);
}

TEST(RenderProjection, FourDimensionalAtRestIsPerspectiveAndUnitRadius) {
    // At angle 0 and hue offset 0 every rotation is by 0: each vertex is scaled by 4 / (4 - w),
    // then the whole shape by 1 / its largest radius (2, from the second vertex).
    const ShapeMesh mesh = make_mesh(4, {{1, 0, 0, 0}, {0, 0, 1, 2}, {0, 1, 0, -4}});
    project_vertices(mesh, 0.0f, 0.0f);
    expect_scratch(0, 0.5f, 0.0f, 0.0f);
    expect_scratch(1, 0.0f, 0.0f, 1.0f);
    expect_scratch(2, 0.0f, 0.25f, 0.0f);
}

TEST(RenderProjection, EnlargementIsClampedAtEight) {
    struct DepthCase {
        double w;      // coordinate along the extra axis
        double factor; // expected enlargement
    };
    const DepthCase cases[] = {
        {0.0, 1.0}, {2.0, 2.0}, {-4.0, 0.5}, {3.5, 8.0}, {3.75, 8.0}, {10.0, 8.0},
    };
    for (const DepthCase& c : cases) {
        // The far reference vertex (radius 100, on no extra axis) fixes the rescale at 1 / 100.
        const ShapeMesh mesh = make_mesh(4, {{1, 0, 0, c.w}, {0, 0, 100, 0}});
        project_vertices(mesh, 0.0f, 0.0f);
        EXPECT_NEAR(render_state.scratch_vertices[0][0] * 100.0, c.factor, 1e-4) << "w " << c.w;
        EXPECT_NEAR(render_state.scratch_vertices[1][2], 1.0f, POINT_TOLERANCE);
    }
}

TEST(RenderProjection, ProjectsTheLastAxisFirst) {
    // 5-D (1, 0, 0, 2, 2): axis 4 first gives q = 2 and (2, 0, 0, 4); axis 3 then sits at the
    // eye and is clamped to 8: x = 16. Projecting axis 3 first would give x = 4.
    const ShapeMesh mesh = make_mesh(5, {{1, 0, 0, 2, 2}, {0, 0, 32, 0, 0}});
    project_vertices(mesh, 0.0f, 0.0f);
    expect_scratch(0, 0.5f, 0.0f, 0.0f);
    expect_scratch(1, 0.0f, 0.0f, 1.0f);
}

TEST(RenderProjection, SpinTurnsThePlanesByTheirShares) {
    // A spin of pi turns plane (0, 1) by a quarter turn; x is then 0, so plane (0, 3) leaves
    // the vertex alone.
    const ShapeMesh spun = make_mesh(4, {{1, 0, 0, 0}});
    project_vertices(spun, (float)std::numbers::pi, 0.0f);
    expect_scratch(0, 0.0f, 1.0f, 0.0f);

    // At angle 0 the hue offset alone turns plane (2, 3) by P; the unmoved first vertex keeps
    // the rescale at 1.
    const ShapeMesh phased = make_mesh(4, {{1, 0, 0, 0}, {0, 0, 1, 0}});
    project_vertices(phased, 0.0f, 30.0f);
    const double p = (double)(30.0f * 0.01745329f);
    expect_scratch(0, 1.0f, 0.0f, 0.0f);
    expect_scratch(1, 0.0f, 0.0f, (float)(std::cos(p) * 4.0 / (4.0 - std::sin(p))));

    // In 6-D the hue offset also turns plane (1, 4) by P / 2 and then (4, 5) by 0.3 P; both
    // extra axes then enlarge the vertex, axis 5 first. The reference vertex lies in no plane
    // that the hue offset turns and fixes the rescale at 1 / 100.
    const ShapeMesh six = make_mesh(6, {{100, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}});
    project_vertices(six, 0.0f, 60.0f);
    const double p6 = (double)(60.0f * 0.01745329f);
    const double c4 = std::cos(0.3 * p6) * std::sin(0.5 * p6);
    const double c5 = std::sin(0.3 * p6) * std::sin(0.5 * p6);
    const double q5 = 4.0 / (4.0 - c5);
    const double q4 = 4.0 / (4.0 - c4 * q5);
    expect_scratch(0, 1.0f, 0.0f, 0.0f);
    expect_scratch(1, 0.0f, (float)(std::cos(0.5 * p6) * q5 * q4 * 0.01), 0.0f);
}

TEST(RenderProjection, ACollapsedShapeStaysAtTheOrigin) {
    const ShapeMesh mesh = make_mesh(4, {{0, 0, 0, 0}, {0, 0, 0, 0}});
    project_vertices(mesh, 0.7f, 10.0f);
    expect_scratch(0, 0.0f, 0.0f, 0.0f);
    expect_scratch(1, 0.0f, 0.0f, 0.0f);
}
