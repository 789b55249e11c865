// The body pass on a real context, against values worked out by hand: a body just inside and
// just beyond the margin (0.022 x distance + 1.9 x size + 3) of each of the six planes of the
// frame's view (60-degree perspective, near 0.5, far the render distance + 80), and the colour,
// alpha and line width a body is drawn with at a known distance and fade.
#include "app/app.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/body_pass.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "support/display.h"
#include "support/test_support.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using prismfall::body_state;
using prismfall::frame_state;
using prismfall::settings;

namespace {

constexpr int FRAME_W = 200, FRAME_H = 150;          // pixels
constexpr double TAN_HALF_VIEW = 0.5773502691896257; // tan 30 degrees
constexpr double NEAR_DEPTH = 0.5;
constexpr double RENDER_DIST = 140.0;
constexpr double FAR_DEPTH = RENDER_DIST + 80.0;

class PassValues : public ::testing::Test {
  protected:
    std::unique_ptr<HiddenGlWindow> context;
    static void SetUpTestSuite() { build_catalogue(); }
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        context = std::make_unique<HiddenGlWindow>(FRAME_W, FRAME_H, 0);
        ASSERT_NE(context->window, nullptr) << "no GL window on the display";
        reset_run_state();
        init_gl_resources_using(glfw_proc_lookup);
        glEnable(GL_BLEND); // the fixed state of the frame loop
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        settings.render_dist = (float)RENDER_DIST;
        frame_state.width = FRAME_W, frame_state.height = FRAME_H;
        set_frame_view(FRAME_W, FRAME_H);
        update_frustum_planes();
    }
    void TearDown() override {
        reset_run_state();
        context.reset();
    }
};

// A body with its centre at the GL point (x, y, -depth).
Body body_at(double x, double y, double depth, float size) {
    Body b = {};
    b.shape = 0;
    b.x = (float)x, b.y = (float)y, b.z = (float)depth;
    b.size = size;
    b.axis[0] = 1.0f;
    b.fade = 1.0f;
    b.lens_shape = -1;
    return b;
}

double margin_at(double x, double y, double z, float size) {
    return 0.022 * std::sqrt(x * x + y * y + z * z) + 1.9 * size + 3.0;
}

TEST_F(PassValues, EachPlaneCullsJustBeyondItsMargin) {
    const double aspect = (double)FRAME_W / FRAME_H;
    const double side = aspect * TAN_HALF_VIEW; // half width over depth
    // Each plane: a point on it, and its outward direction (unit), in GL coordinates with the
    // camera looking down -z.
    const double side_len = std::sqrt(1.0 + side * side);
    const double up_len = std::sqrt(1.0 + TAN_HALF_VIEW * TAN_HALF_VIEW);
    struct Plane {
        const char* name;
        double on[3];  // a point of the plane
        double out[3]; // unit direction out of the frustum
    };
    const double depth = 60.0;
    const Plane planes[] = {
        {"left", {-side * depth, 0, -depth}, {-1 / side_len, 0, side / side_len}},
        {"right", {side * depth, 0, -depth}, {1 / side_len, 0, side / side_len}},
        {"bottom", {0, -TAN_HALF_VIEW * depth, -depth}, {0, -1 / up_len, TAN_HALF_VIEW / up_len}},
        {"top", {0, TAN_HALF_VIEW * depth, -depth}, {0, 1 / up_len, TAN_HALF_VIEW / up_len}},
        {"near", {0, 0, -NEAR_DEPTH}, {0, 0, 1}},
        {"far", {0, 0, -FAR_DEPTH}, {0, 0, -1}},
    };
    for (const Plane& plane : planes) {
        for (float size : {1.0f, 4.0f}) {
            for (double beyond : {-0.05, 0.05}) {
                // Out along the plane's normal by the margin at the point reached (which
                // grows slowly with its distance), then by the step beyond it.
                double p[3] = {};
                double s = 0.0;
                for (int step = 0; step < 12; ++step) {
                    for (int k = 0; k < 3; ++k)
                        p[k] = plane.on[k] + plane.out[k] * s;
                    s = margin_at(p[0], p[1], p[2], size) + beyond;
                }
                for (int k = 0; k < 3; ++k)
                    p[k] = plane.on[k] + plane.out[k] * s;
                const Body b = body_at(p[0], p[1], -p[2], size);
                const float d2 = b.x * b.x + b.y * b.y + b.z * b.z;
                EXPECT_EQ(body_in_frustum(b, d2), beyond < 0)
                    << plane.name << " plane, size " << size << ", " << beyond << " beyond";
            }
        }
    }
}

// One body through the pass at step 0 (nothing moves, the fade stays): the last colour and line
// width set are its main pass's, drawn after any legacy glow pass; no flicker and no lens.
TEST_F(PassValues, ADrawnBodyGetsItsDistancesColourAlphaAndWidth) {
    settings.flicker = 0.0f;
    settings.hue = 0.0f; // (1, 0.1, 0.1) at the bodies' saturation
    settings.multicolor = 0;
    struct Case {
        double distance; // fraction of the render distance, straight ahead
        float fade;
        float glow; // percent, legacy glow: its passes come before the main pass
        float brightness, alpha, width;
    };
    const Case cases[] = {
        {0.5, 1.0f, 0.0f, 0.625f, 1.0f, 2.0f},
        {0.25, 0.3f, 0.0f, 0.8125f, 0.3f, 2.5f},
        {0.9, 1.0f, 0.0f, 0.325f, 0.1f / 0.15f, 1.2f},
        {0.95, 0.6f, 0.0f, 0.2875f, 0.6f * 0.05f / 0.15f, 1.1f},
        {0.5, 0.8f, 100.0f, 0.625f, 0.8f, 2.0f},
    };
    settings.bloom = 0;
    for (const Case& c : cases) {
        settings.glow = c.glow;
        settings.density = 1;
        sync_body_pool();
        body_state.pool[0] = body_at(0.0, 0.0, c.distance * RENDER_DIST, 2.0f);
        body_state.pool[0].fade = c.fade;
        rebuild_clearance_grid();
        frame_state.drawn = 0;
        glColor4f(0, 0, 0, 0);
        glLineWidth(7.0f);
        update_bodies(0.0f, 1.0);
        ASSERT_EQ(frame_state.drawn, 1u) << c.distance;
        GLfloat colour[4] = {};
        glGetFloatv(GL_CURRENT_COLOR, colour);
        GLfloat width = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_NEAR(colour[0], 1.0f * c.brightness, 1e-4f) << c.distance;
        EXPECT_NEAR(colour[1], 0.1f * c.brightness, 1e-4f) << c.distance;
        EXPECT_NEAR(colour[2], 0.1f * c.brightness, 1e-4f) << c.distance;
        EXPECT_NEAR(colour[3], c.alpha, 1e-4f) << c.distance;
        EXPECT_NEAR(width, c.width, 1e-4f) << c.distance;
    }
}

} // namespace
