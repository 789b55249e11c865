// The order within a frame, end to end through the body pass: lines, then the bloom over them,
// then the lenses, which copy the bloomed frame and cover it. A magnifier over a glowing body
// shows the halo; a magnifier beside one is opaque to the halo it would otherwise be lit by.
#include "gl_fixture.h"

#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/gl_resources.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

using prismfall::body_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

// Pixels per world unit at unit distance: half the frame height over tan(30 degrees).
const double FOCAL_PIXELS = (VIEW_HEIGHT / 2.0) / std::tan(std::numbers::pi / 6.0);
constexpr double DEPTH = 30.0;    // of both bodies, world units
constexpr float LENS_SIZE = 4.0f; // a disc of radius 0.82 x 4 x FOCAL_PIXELS / 30: 72 pixels
constexpr float GLOWING_SIZE = 0.5f;

class FrameOrder : public RenderGlTest {
  protected:
    void SetUp() override {
        RenderGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        init_gl_resources_using(glfw_proc_lookup);
        ASSERT_TRUE(render_state.framebuffers_available) << "bloom needs framebuffer objects";
        settings.bloom = 1;
        settings.flicker = 0.0f;
        settings.render_dist = 140.0f;
        settings.density = 1;
        settings.mag_count = 1;
        sync_body_pool();
        frame_state.width = VIEW_WIDTH, frame_state.height = VIEW_HEIGHT;
    }

    // One frame: the magnifier in slot 0 at window offset lens_dx from the centre (or behind the
    // eye, where it draws nothing), a small glowing cube in slot 1 at the centre.
    Image frame(float glow_percent, bool lens_shown, double lens_dx) {
        settings.glow = glow_percent;
        Body lens = make_body(shape_state.magnifier_shape, (float)(lens_dx * DEPTH / FOCAL_PIXELS),
                              0.0f, lens_shown ? (float)DEPTH : -(float)DEPTH, LENS_SIZE);
        lens.lens_shape = shape_state.magnifier_shape;
        body_state.pool[0] = lens;
        body_state.pool[1] = make_body(1, 0.0f, 0.0f, (float)DEPTH, GLOWING_SIZE);
        rebuild_clearance_grid();
        set_body_view();
        update_frustum_planes();
        update_bodies(0.0f, 1.0);
        EXPECT_EQ(body_state.magnifiers.count, 1);
        EXPECT_EQ(frame_state.drawn, 1u);
        frame_state.drawn = 0;
        return read_back_buffer();
    }

    // The summed brightest channel over a box of pixels, offsets from the window centre.
    static long light(const Image& image, int x0, int y0, int x1, int y1) {
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                sum += image.level(VIEW_WIDTH / 2 + x, VIEW_HEIGHT / 2 + y);
        return sum;
    }
};

TEST_F(FrameOrder, AMagnifierOverAGlowingBodyShowsItsHalo) {
    // The cube's lines reach about 11 pixels from the centre; the box 16 to 24 pixels out, seen
    // through the disc, shows the ring 7 to 10 pixels out enlarged: lines and their halo.
    const long bloomed = light(frame(100.0f, true, 0.0), 40, -4, 56, 4);
    const long plain = light(frame(0.0f, true, 0.0), 40, -4, 56, 4);
    const long bare_halo = light(frame(100.0f, false, 0.0), 40, -4, 56, 4);
    EXPECT_GT(bare_halo, 0) << "the bloom lights the box in the bare frame";
    EXPECT_GT(bloomed, plain + bare_halo / 2) << "the disc shows the enlarged halo";
}

TEST_F(FrameOrder, TheHaloDoesNotShineThroughALensBesideTheBody) {
    // The disc (radius 72) centred 85 pixels right of the cube: its left part, 20 to 35 pixels
    // right of the cube's centre (its lines reach 11), lies in the halo of the bare frame; through
    // the disc it shows the picture 22 to 28 pixels from the disc's own centre, enlarged, where
    // the halo has all but faded.
    const double lens_dx = 85.0;
    const int x0 = 20, x1 = 35;
    const long bare = light(frame(100.0f, false, lens_dx), x0, -6, x1, 6);
    const long covered = light(frame(100.0f, true, lens_dx), x0, -6, x1, 6);
    ASSERT_GT(bare, 12 * 15 * 8) << "the halo reaches the place of the disc";
    EXPECT_LT(covered, bare / 2) << "the bloom was added over the lens";
}

} // namespace
