// The body pass: the speed and tumble mappings, motion and spin, pause, fade-in, recycling on
// both sides, lens sorting, culling at the margin and what is counted, on a real GL context.
#include "app/app.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/body_pass.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "shapes/mesh.h"
#include "support/display.h"
#include "support/test_support.h"

#include "render/gl_api.h"
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using prismfall::body_state;
using prismfall::frame_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

struct ConstantsCase {
    float speed, tumble;
    float velocity, tumble_rate; // expected, units per second and radians per second
};

const ConstantsCase CONSTANTS[] = {
    {35.0f, 40.0f, 22.37f, 0.8872f}, // the defaults
    {50.0f, 100.0f, 39.58f, 3.2f},   // half speed, full tumble
    {-100.0f, 0.0f, -120.0f, 0.0f},  // reversed at full speed; no spin at all
    {0.0f, 100.0f, 0.0f, 3.2f},      // standing still
};

TEST(BodyPassConstants, MapSpeedAndTumble) {
    for (const ConstantsCase& c : CONSTANTS) {
        settings = DEFAULT_SETTINGS;
        settings.speed = c.speed, settings.tumble = c.tumble;
        const FrameConstants k = derive_frame_constants();
        EXPECT_NEAR(k.velocity, c.velocity, 0.01f) << c.speed;
        EXPECT_NEAR(k.tumble_rate, c.tumble_rate, 1e-3f) << c.tumble;
    }
    settings = DEFAULT_SETTINGS;
}

// A body at the default render distance of 140, placed by the test.
Body placed(float x, float y, float z, float size = 2.0f) {
    Body b = {};
    b.shape = 0;
    b.x = x, b.y = y, b.z = z;
    b.size = size;
    b.axis[0] = 1.0f;
    b.fade = 1.0f;
    b.lens_shape = -1;
    return b;
}

class BodyPass : public ::testing::Test {
  protected:
    static std::unique_ptr<HiddenGlWindow> context;
    static void SetUpTestSuite() {
        build_catalogue();
        context = std::make_unique<HiddenGlWindow>(200, 150, 0);
        if (!context->window) return;
        glEnable(GL_BLEND); // the fixed state of the frame loop
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
    }
    static void TearDownTestSuite() {
        reset_gl_resources();
        context.reset();
    }
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_NE(context->window, nullptr) << "no GL window on the display";
        reset_run_state(); // the GL resources too: made afresh for each test
        init_gl_resources_using(glfw_proc_lookup);
        settings.flicker = 0.0f;
        set_frame_view(200, 150);
        update_frustum_planes();
    }
    void TearDown() override { reset_run_state(); }
    // Makes the pool hold exactly these ordinary bodies.
    void use_bodies(std::initializer_list<Body> bodies) {
        settings.density = (int)bodies.size();
        sync_body_pool();
        int i = 0;
        for (const Body& b : bodies)
            body_state.pool[i++] = b;
        rebuild_clearance_grid();
    }
    void pass(float step) {
        frame_state.drawn = frame_state.batches = frame_state.verts = 0;
        update_bodies(step, 1.0);
    }
};
std::unique_ptr<HiddenGlWindow> BodyPass::context;

TEST_F(BodyPass, MovesAndSpinsBodiesBySpeedTumbleAndBias) {
    settings.speed = 50.0f, settings.tumble = 100.0f, settings.tumble_var = 100.0f;
    Body fast = placed(0, 0, 50), slow = placed(5, 0, 50);
    fast.spin_bias = 1.0f, slow.spin_bias = -1.0f;
    use_bodies({fast, slow});
    pass(0.05f);
    EXPECT_NEAR(body_state.pool[0].z, 50.0f - 39.58f * 0.05f, 1e-3f);
    EXPECT_NEAR(body_state.pool[0].angle, 4.0f * 3.2f * 0.05f, 1e-5f);
    EXPECT_NEAR(body_state.pool[1].angle, 0.25f * 3.2f * 0.05f, 1e-5f);
}

TEST_F(BodyPass, PauseFreezesMotionButNotTheFadeIn) {
    settings.paused = 1;
    Body b = placed(0, 0, 50);
    b.fade = 0.0f;
    b.angle = 1.0f;
    use_bodies({b});
    pass(0.1f);
    EXPECT_EQ(body_state.pool[0].z, 50.0f);
    EXPECT_EQ(body_state.pool[0].angle, 1.0f);
    EXPECT_NEAR(body_state.pool[0].fade, 0.22f, 1e-6f);
    pass(0.1f), pass(0.1f), pass(0.1f), pass(0.1f);
    EXPECT_EQ(body_state.pool[0].fade, 1.0f);
}

TEST_F(BodyPass, RecyclesBeyondTheRenderDistanceOnTheApproachSide) {
    for (float speed : {35.0f, -35.0f}) {
        SCOPED_TRACE(speed);
        settings.speed = speed;
        reset_body_pool();
        use_bodies({placed(0, 0, -150.0f), placed(0, 0, 139.0f), placed(100, 100, 0)});
        pass(0.0f);
        EXPECT_EQ(body_state.pool[0].fade, 0.0f) << "recycled";
        EXPECT_GT(body_state.pool[0].z * speed, 0.0f);
        EXPECT_EQ(body_state.pool[1].fade, 1.0f) << "inside the sphere";
        EXPECT_EQ(body_state.pool[2].fade, 0.0f) << "141 units out, across the view";
    }
}

TEST_F(BodyPass, LensBodiesAreListedNotDrawn) {
    Body lens = placed(0, 0, 20);
    lens.shape = shape_state.magnifier_shape + 1;
    Body behind = placed(0, 0, -20);
    behind.shape = shape_state.mirror_ball_shape;
    use_bodies({lens, behind, placed(0, 0, 30)});
    pass(0.0f);
    ASSERT_EQ(body_state.magnifiers.count, 1);
    EXPECT_EQ(body_state.magnifiers.bodies[0], 0);
    ASSERT_EQ(body_state.mirror_balls.count, 1);
    EXPECT_EQ(body_state.mirror_balls.bodies[0], 1);
    EXPECT_EQ(body_state.glass_balls.count, 0);
    EXPECT_EQ(frame_state.drawn, 1u);
    EXPECT_EQ(frame_state.batches, 1u);
}

TEST_F(BodyPass, CullsBeyondThePlaneMarginOnly) {
    // The left plane of a 60-degree view over 200 x 150 pixels passes through the origin.
    const double* left = body_state.frustum_planes[0];
    EXPECT_NEAR(left[3], 0.0, 1e-9);
    const double length = std::sqrt(left[0] * left[0] + left[1] * left[1] + left[2] * left[2]);
    EXPECT_NEAR(length, 1.0, 1e-9);

    // A body on the view axis at depth 50, pushed left along the plane's normal to just inside
    // and just beyond its margin.
    const float size = 2.0f;
    for (double beyond : {-0.01, 0.01}) {
        const double z = 50.0;
        const double on_plane = left[2] * z / left[0]; // x where the plane meets depth z
        Body b = placed(0, 0, (float)z, size);
        // Step out along -x until the plane value is the margin (which grows with distance).
        double x = on_plane;
        for (int step = 0; step < 8; ++step) {
            const double margin = 0.022 * std::sqrt(x * x + z * z) + 1.9 * size + 3.0;
            x = on_plane - (margin + beyond) / left[0];
        }
        b.x = (float)x;
        const float d2 = b.x * b.x + b.y * b.y + b.z * b.z;
        EXPECT_EQ(body_in_frustum(b, d2), beyond < 0) << beyond;
    }
    reset_body_pool();
    use_bodies({placed(0, 0, 40), placed(-120, 0, 10)});
    pass(0.0f);
    EXPECT_EQ(frame_state.drawn, 1u) << "the culled body is not counted";
}

TEST_F(BodyPass, FlickerAloneDrawsRandomNumbers) {
    use_bodies({placed(0, 0, 30), placed(1, 1, 40)});
    srand(3);
    const int expected = rand();
    srand(3);
    pass(0.0f);
    EXPECT_EQ(rand(), expected) << "no draw without flicker";
    settings.flicker = 50.0f;
    srand(3);
    pass(0.0f);
    EXPECT_NE(rand(), expected);
}

TEST_F(BodyPass, LeavesNoBufferBoundAndTheClientStateOff) {
    use_bodies({placed(0, 0, 30), placed(3, 0, 60)});
    pass(0.0f);
    GLint array = -1, element = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &element);
    EXPECT_EQ(array, 0);
    EXPECT_EQ(element, 0);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

} // namespace
