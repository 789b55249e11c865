// Long runs: a body's spin angle is kept within [0, ANGLE_PERIOD). That must change nothing drawn
// (the spin and every plane of the higher-dimensional spin repeat after the period, which the
// projected vertices and the drawn lines show) and must keep a body that lives for a day at speed
// 0 turning by the same amount every frame.
#include "render/gl_fixture.h"

#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/draw.h"
#include "settings/settings.h"
#include "shapes/mesh.h"

#include "render/gl_api.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using prismfall::body_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

constexpr double TWO_PI = 6.283185307179586; // radians

// Shapes of each kind of drawing: static 3-D meshes turned by GL alone, and streamed polytopes
// whose projection follows the angle too.
struct ShapeCase {
    int32_t shape;
    int dims;
    const char* name;
};
const ShapeCase SHAPES[] = {
    {1, 3, "cube"},                 // static mesh
    {514, 3, "first asteroid"},     // static mesh of the random rocks
    {506, 4, "tesseract"},          // streamed 4-D polytope
    {507, 5, "5-cube"},             // streamed 5-D polytope
    {511, 6, "6-D cross polytope"}, // streamed 6-D polytope
    {513, 6, "5-simplex"},          // streamed 6-D polytope
};
const float ANGLES[] = {0.0f, 0.3f, 2.5f, 47.0f, 125.0f}; // radians, across the whole range
const float HUE_OFFSETS[] = {0.0f, 211.0f};               // degrees, the phase of the spin

float shifted_by_a_period(float angle) {
    return (float)(angle + ANGLE_PERIOD);
}

std::vector<float> projected(int32_t shape, float angle, float hue_offset) {
    const ShapeMesh& mesh = shape_state.catalogue.meshes[shape];
    project_vertices(mesh, angle, hue_offset);
    return std::vector<float>(&render_state.scratch_vertices[0][0],
                              &render_state.scratch_vertices[mesh.vertex_count][0]);
}

float largest_difference(const std::vector<float>& a, const std::vector<float>& b) {
    EXPECT_EQ(a.size(), b.size());
    float largest = 0.0f;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

class LongRunShapes : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (shape_state.catalogue.shape_count == 0) build_catalogue();
    }
    void SetUp() override {
        for (const ShapeCase& c : SHAPES)
            ASSERT_EQ(shape_state.catalogue.meshes[c.shape].dims, c.dims) << c.name;
    }
};

// The float angle a + period is itself rounded, by up to 8e-6 radians; unit-radius vertices then
// move by about as much.
constexpr float VERTEX_TOLERANCE = 1e-4f; // model units

TEST_F(LongRunShapes, ProjectedVerticesRepeatAfterOnePeriod) {
    for (const ShapeCase& c : SHAPES)
        for (const float angle : ANGLES)
            for (const float hue_offset : HUE_OFFSETS) {
                SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(angle) + " rad, hue " +
                             std::to_string(hue_offset));
                EXPECT_LT(
                    largest_difference(projected(c.shape, angle, hue_offset),
                                       projected(c.shape, shifted_by_a_period(angle), hue_offset)),
                    VERTEX_TOLERANCE);
            }
}

// Why the period is not a single turn: the planes turn by fractions of the angle, so a turn of
// 2 pi visibly changes a polytope.
TEST_F(LongRunShapes, OneTurnIsNotAPeriodOfTheProjection) {
    const float angle = 1.0f;
    EXPECT_GT(largest_difference(projected(506, angle, 0.0f),
                                 projected(506, (float)(angle + TWO_PI), 0.0f)),
              0.05f);
}

// The body as GL draws it, read back from the frame: the translation, the spin rotation and the
// scale of the model transform, the projected vertices, and the anti-aliased lines over them.
class LongRunDraw : public RenderGlTest {
  protected:
    void SetUp() override {
        RenderGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        set_body_view();
        init_gl_resources_using(glfw_proc_lookup);
        for (const ShapeCase& c : SHAPES)
            ASSERT_EQ(shape_state.catalogue.meshes[c.shape].dims, c.dims) << c.name;
    }

    static Image drawn(const Body& body) {
        glClear(GL_COLOR_BUFFER_BIT);
        if (render_state.buffers_available) glEnableClientState(GL_VERTEX_ARRAY);
        draw_body(body, 1.0f, 1.0f, 0.5f, BodyLook{}); // no glow: one pass of lines
        if (render_state.buffers_available) {
            glDisableClientState(GL_VERTEX_ARRAY);
            render_state.gl.bind_buffer(GL_ARRAY_BUFFER, 0);
            render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
        return read_back_buffer();
    }
};

// The largest difference of any channel of any pixel.
int largest_difference(const Image& a, const Image& b) {
    int largest = 0;
    for (size_t i = 0; i < std::min(a.rgb.size(), b.rgb.size()); ++i)
        largest = std::max(largest, std::abs((int)a.rgb[i] - (int)b.rgb[i]));
    return largest;
}

// The two angles put the lines within a thousandth of a pixel of each other (GL turns the larger
// angle in float degrees), which moves a channel by a level or two; a spin off by a thousandth of
// a radian already changes 45 levels or more along the edges.
constexpr int CHANNEL_TOLERANCE = 4; // levels of 255

TEST_F(LongRunDraw, DrawnBodyRepeatsAfterOnePeriod) {
    for (const ShapeCase& c : SHAPES)
        for (const float angle : ANGLES) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(angle) + " rad");
            Body body = make_body(c.shape, 0.5f, -0.3f, 12.0f, 3.0f);
            body.axis[0] = 0.48f, body.axis[1] = 0.6f, body.axis[2] = 0.64f; // unit, tilted
            body.hue_offset = 40.0f;
            body.angle = angle;
            const Image at_angle = drawn(body);
            body.angle = shifted_by_a_period(angle);
            const Image a_period_later = drawn(body);
            EXPECT_GT(at_angle.lit_pixels(), 500);
            EXPECT_LE(largest_difference(at_angle, a_period_later), CHANNEL_TOLERANCE);
        }
}

class LongRunMotion : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state();
        settings.flicker = 0.0f;
    }
    void TearDown() override { reset_run_state(); }
};

TEST_F(LongRunMotion, TheAngleStaysWithinOnePeriodEitherWay) {
    settings.tumble = 100.0f, settings.tumble_var = 0.0f; // 3.2 rad/s for every body
    const FrameConstants k = derive_frame_constants();
    struct Case {
        const char* name;
        float start, step; // radians, seconds
        double want;       // radians
    };
    const Case cases[] = {
        {"inside", 1.0f, 0.5f, 2.6},
        {"across the top", 125.0f, 0.5f, 125.0 + 1.6 - ANGLE_PERIOD},
        {"backwards across zero", 0.5f, -0.5f, 0.5 - 1.6 + ANGLE_PERIOD},
        {"stray negative angle", -3.0f, 0.0f, -3.0 + ANGLE_PERIOD},
        {"stray angle of many periods", 4000.0f, 0.0f, std::fmod(4000.0, ANGLE_PERIOD)},
    };
    for (const Case& c : cases) {
        Body& body = body_state.pool[0];
        body.angle = c.start;
        move_body(body, 0, k, c.step);
        EXPECT_NEAR(body.angle, c.want, 2e-5) << c.name;
        EXPECT_GE(body.angle, 0.0f) << c.name;
        EXPECT_LT(body.angle, ANGLE_PERIOD) << c.name;
    }
}

// A day at 60 steps per second and speed 0, so no body is ever recycled and its angle would grow
// for the whole day. Slow tumble and the full spread give spin rates from 0.012 to 0.19 rad/s.
// Without the wrap the angle would reach 1000 to 17000 radians, where a float step is 1e-4 to
// 2e-3 radians: the small per-frame turns would come out in visible steps or not at all.
TEST_F(LongRunMotion, ADayAtSpeedZeroStillTurnsEveryBodySmoothly) {
    constexpr int STEPS_PER_SECOND = 60;
    constexpr int DAY_SECONDS = 86400;
    constexpr float STEP = 1.0f / STEPS_PER_SECOND; // seconds
    constexpr double STEP_TOLERANCE = 1e-5;         // radians, about one float step below 128
    const float BIASES[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
    constexpr int BODIES = sizeof BIASES / sizeof BIASES[0];
    settings.speed = 0.0f, settings.tumble = 5.0f, settings.tumble_var = 100.0f;
    const FrameConstants k = derive_frame_constants();
    ASSERT_EQ(k.velocity, 0.0f);

    double turn[BODIES];       // the turn of one step, radians, as the step computes it
    double worst[BODIES] = {}; // largest miss of a step's turn over the day, radians
    bool in_range[BODIES];
    for (int b = 0; b < BODIES; ++b) {
        body_state.pool[b].spin_bias = BIASES[b];
        body_state.pool[b].angle = 0.7f * b;
        turn[b] =
            (float)std::pow(4.0, (double)(k.tumble_variance * BIASES[b])) * k.tumble_rate * STEP;
        in_range[b] = true;
    }
    for (int step = 0; step < DAY_SECONDS * STEPS_PER_SECOND; ++step)
        for (int b = 0; b < BODIES; ++b) {
            Body& body = body_state.pool[b];
            const float before = body.angle;
            move_body(body, b, k, STEP);
            double moved = (double)body.angle - before;
            if (moved < 0.0) moved += ANGLE_PERIOD; // it crossed the top of the range
            worst[b] = std::max(worst[b], std::fabs(moved - turn[b]));
            in_range[b] = in_range[b] && body.angle >= 0.0f && body.angle < ANGLE_PERIOD;
        }
    for (int b = 0; b < BODIES; ++b) {
        SCOPED_TRACE("spin bias " + std::to_string(BIASES[b]) + ", " +
                     std::to_string(turn[b] * STEPS_PER_SECOND) + " rad/s");
        EXPECT_LT(worst[b], STEP_TOLERANCE);
        EXPECT_TRUE(in_range[b]);
        EXPECT_EQ(body_state.pool[b].z, 0.0f);
    }
}

} // namespace
