// The glow on a real context: the legacy passes a body gets (their number, alphas, scales and
// colour, caught in feedback mode), the batch counts of a body pass with each method, what bloom
// adds to a frame and where it adds nothing, the gain of the whole chain on an even field, the
// permanent fallback after an incomplete framebuffer, and the state the bloom pass leaves.
#include "gl_fixture.h"

#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/draw.h"
#include "render/glow.h"

#include "render/gl_api.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

constexpr int FEEDBACK_CAPACITY = 1 << 16; // floats of the feedback buffer
constexpr int VALUES_PER_VERTEX = 7;       // x, y, z, r, g, b, a with GL_3D_COLOR

// One line caught in feedback mode: its two vertices in window coordinates, with colour.
struct FedLine {
    float v[2][VALUES_PER_VERTEX];
};

// Draws one body under feedback mode and returns every line GL would have drawn, in order.
std::vector<FedLine> feedback_lines(const Body& body, float brightness, float alpha,
                                    const BodyLook& look) {
    static GLfloat buffer[FEEDBACK_CAPACITY];
    glFeedbackBuffer(FEEDBACK_CAPACITY, GL_3D_COLOR, buffer);
    glRenderMode(GL_FEEDBACK);
    if (render_state.buffers_available) glEnableClientState(GL_VERTEX_ARRAY);
    draw_body(body, brightness, alpha, 0.5f, look);
    if (render_state.buffers_available) {
        glDisableClientState(GL_VERTEX_ARRAY);
        render_state.gl.bind_buffer(GL_ARRAY_BUFFER, 0);
        render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    const int values = glRenderMode(GL_RENDER);
    std::vector<FedLine> lines;
    for (int i = 0; i < values;) {
        const int token = (int)buffer[i++];
        if (token != GL_LINE_TOKEN && token != GL_LINE_RESET_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        FedLine line;
        std::copy(buffer + i, buffer + i + 2 * VALUES_PER_VERTEX, &line.v[0][0]);
        i += 2 * VALUES_PER_VERTEX;
        lines.push_back(line);
    }
    return lines;
}

// Fills a pixel rectangle with a flat colour through an orthographic projection.
void fill_rectangle(int x0, int y0, int x1, int y1, float level) {
    begin_screen_pass(VIEW_WIDTH, VIEW_HEIGHT);
    glDisable(GL_BLEND);
    glColor3f(level, level, level);
    glRecti(x0, y0, x1, y1);
    glEnable(GL_BLEND);
    end_screen_pass();
}

GLint integer_state(GLenum which) {
    GLint value = 0;
    glGetIntegerv(which, &value);
    return value;
}

} // namespace

class RenderGlow : public BodyPassGlTest {
  protected:
    void SetUp() override {
        BodyPassGlTest::SetUp();
        frame_state.max_line_width = 10.0f;
    }

    // One frame of the body pass over a field of 300 bodies, from a black frame.
    static void run_body_pass() {
        settings.density = 300;
        set_body_view();
        update_frustum_planes();
        frame_state.drawn = frame_state.batches = frame_state.verts = 0;
        update_bodies(0.016f, 1.0);
    }
};

TEST_F(RenderGlow, LegacyPassesWidenThenEnlargeBeforeTheMainPass) {
#if defined(__SANITIZE_ADDRESS__)
    // Once a context has used feedback mode, Mesa's software driver no longer frees one of the
    // context's blocks, which the leak checker would report; the plain build runs this test.
    GTEST_SKIP() << "feedback mode under the leak checker";
#endif
    init_gl_resources_using(glfw_proc_lookup);
    // An orthographic view, so that window positions are linear in the model: an enlarged copy
    // lies exactly its scale farther from the body's centre.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-20.0, 20.0, -20.0 * VIEW_HEIGHT / VIEW_WIDTH, 20.0 * VIEW_HEIGHT / VIEW_WIDTH, 0.5,
            100.0);
    glMatrixMode(GL_MODELVIEW);
    settings.glow = 100.0f;
    settings.bloom = 0;
    const BodyLook look = derive_body_look();

    const int32_t cube = 1;
    const int edges = shape_state.catalogue.meshes[cube].edge_count;
    const float alpha = 0.8f;
    const std::vector<FedLine> lines =
        feedback_lines(make_body(cube, 0, 0, 20, 3), 0.5f, alpha, look);
    ASSERT_EQ((int)lines.size(), 9 * edges) << "five widened, three enlarged, one main pass";

    const Rgb colour = hue_to_rgb(settings.hue, BODY_SATURATION);
    const float a = alpha;
    const float expected_alpha[9] = {0.64f * a * 0.16f,
                                     0.36f * a * 0.16f,
                                     0.16f * a * 0.16f,
                                     0.04f * a * 0.16f,
                                     0.0f,
                                     0.028f * a,
                                     0.021f * a,
                                     0.014f * a,
                                     a};
    const float expected_scale[9] = {
        1, 1, 1, 1, 1, 1.0f + 0.55f / 3 + 0.22f, 1.0f + 1.1f / 3 + 0.22f, 1.77f, 1};
    const float cx = VIEW_WIDTH / 2.0f, cy = VIEW_HEIGHT / 2.0f;
    const FedLine& main_first = lines[8 * edges];
    for (int pass = 0; pass < 9; ++pass) {
        const FedLine& first = lines[pass * edges];
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(first.v[k][3], colour.r * 0.5f, 1e-3) << "pass " << pass;
            EXPECT_NEAR(first.v[k][4], colour.g * 0.5f, 1e-3) << "pass " << pass;
            EXPECT_NEAR(first.v[k][5], colour.b * 0.5f, 1e-3) << "pass " << pass;
            EXPECT_NEAR(first.v[k][6], expected_alpha[pass], 1e-4) << "pass " << pass;
            const float dx = first.v[k][0] - cx, main_dx = main_first.v[k][0] - cx;
            const float dy = first.v[k][1] - cy, main_dy = main_first.v[k][1] - cy;
            EXPECT_NEAR(dx, main_dx * expected_scale[pass], 0.05f) << "pass " << pass;
            EXPECT_NEAR(dy, main_dy * expected_scale[pass], 0.05f) << "pass " << pass;
        }
    }
    EXPECT_EQ(frame_state.batches, 9u);
    EXPECT_EQ(frame_state.verts, 18u * (uint32_t)edges);
}

TEST_F(RenderGlow, BatchesPerDrawnBodyFollowTheMethod) {
    init_gl_resources_using(glfw_proc_lookup);
    struct MethodCase {
        float glow;
        int bloom;
        uint32_t batches_per_body;
    };
    const MethodCase cases[] = {
        {0.0f, 0, 1},   // no glow at all
        {0.0f, 1, 1},   // bloom chosen but without strength
        {100.0f, 0, 9}, // legacy: every pass counted, the alpha-0 fifth one too
        {45.0f, 0, 9},  // legacy at the default strength
        {100.0f, 1, 1}, // bloom costs no batches
    };
    for (const MethodCase& c : cases) {
        reset_body_pool();
        srand(7);
        settings.glow = c.glow;
        settings.bloom = c.bloom;
        run_body_pass();
        ASSERT_GT(frame_state.drawn, 3u);
        EXPECT_EQ(frame_state.batches, c.batches_per_body * frame_state.drawn)
            << "glow " << c.glow << " bloom " << c.bloom;
    }
}

TEST_F(RenderGlow, BloomLightsAroundALineAndNothingFarFromIt) {
    init_gl_resources_using(glfw_proc_lookup);
    fill_rectangle(540, 370, 560, 390, 1.0f);
    const Image before = read_back_buffer();
    draw_bloom_pass(VIEW_WIDTH, VIEW_HEIGHT, 0.45f);
    const Image after = read_back_buffer();

    int lit_around = 0, lit_far = 0;
    for (int y = 0; y < VIEW_HEIGHT; ++y)
        for (int x = 0; x < VIEW_WIDTH; ++x) {
            const int distance = std::max(std::abs(x - 550), std::abs(y - 380));
            const bool was_black = before.at(x, y)[0] == 0;
            if (distance >= 14 && distance <= 24 && was_black && after.at(x, y)[0] > 0)
                ++lit_around;
            if (distance > 320 && after.at(x, y)[0] > 0) ++lit_far;
        }
    const int ring = 49 * 49 - 28 * 28;
    EXPECT_GT(lit_around, ring * 9 / 10) << "a halo around the square";
    EXPECT_EQ(lit_far, 0) << "black stays black far from any light";
    EXPECT_EQ(after.at(550, 380)[0], 255) << "the square itself stays lit";
    EXPECT_GT(after.at(550, 380 + 30)[0], 0);
}

TEST_F(RenderGlow, AnEvenFieldGainsEveryLevelAtOnePointFiveTimesGlow) {
    // On an even field every level holds the same value v, each blurred level adds 0.78 of the
    // one below, and the composite adds 1.5 g of level 0 on top of the frame.
    init_gl_resources_using(glfw_proc_lookup);
    const float v = 0.2f, g = 0.45f;
    glClearColor(v, v, v, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    draw_bloom_pass(VIEW_WIDTH, VIEW_HEIGHT, g);
    const Image after = read_back_buffer();

    float level = v; // level 5 keeps its plain image
    for (int k = BLOOM_LEVELS - 2; k >= 0; --k)
        level = v + BLUR_GAIN * level;
    const float expected = 255.0f * (v + BLOOM_COMPOSITE_GAIN * g * level);
    for (const auto& [x, y] : {std::pair{550, 380}, std::pair{100, 600}, std::pair{1000, 80}}) {
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(after.at(x, y)[channel], expected, 6.0) << x << "," << y;
    }
}

TEST_F(RenderGlow, AnIncompleteFramebufferFallsBackToLegacyForGood) {
    init_gl_resources_using(incomplete_framebuffer_lookup);
    ASSERT_EQ(render_state.framebuffers_available, 1);
    settings.glow = 100.0f;
    settings.bloom = 1;
    srand(7);

    run_body_pass(); // the frame that finds out: drawn plainly, no glow added
    EXPECT_EQ(render_state.framebuffers_available, 0);
    EXPECT_EQ(frame_state.batches, frame_state.drawn);
    EXPECT_EQ(integer_state(GL_FRAMEBUFFER_BINDING), 0);

    for (int frame = 0; frame < 2; ++frame) {
        run_body_pass();
        ASSERT_GT(frame_state.drawn, 3u);
        EXPECT_EQ(frame_state.batches, 9 * frame_state.drawn) << "legacy glow from then on";
        EXPECT_FALSE(derive_body_look().bloom_active);
    }
}

TEST_F(RenderGlow, BloomLeavesTheSharedStateAsItFoundIt) {
    init_gl_resources_using(glfw_proc_lookup);
    glRotatef(15.0f, 0.0f, 1.0f, 0.0f); // a camera that is not the identity
    GLdouble model_before[16], model_after[16], projection_before[16], projection_after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model_before);
    glGetDoublev(GL_PROJECTION_MATRIX, projection_before);
    const GLint model_depth = integer_state(GL_MODELVIEW_STACK_DEPTH);
    const GLint projection_depth = integer_state(GL_PROJECTION_STACK_DEPTH);
    fill_rectangle(100, 100, 140, 140, 1.0f);

    draw_bloom_pass(VIEW_WIDTH, VIEW_HEIGHT, 0.45f);

    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    glGetDoublev(GL_MODELVIEW_MATRIX, model_after);
    glGetDoublev(GL_PROJECTION_MATRIX, projection_after);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(model_after[i], model_before[i]) << "modelview element " << i;
        EXPECT_EQ(projection_after[i], projection_before[i]) << "projection element " << i;
    }
    EXPECT_EQ(integer_state(GL_MODELVIEW_STACK_DEPTH), model_depth);
    EXPECT_EQ(integer_state(GL_PROJECTION_STACK_DEPTH), projection_depth);
    EXPECT_EQ(integer_state(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer_state(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(integer_state(GL_BLEND_DST), GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(integer_state(GL_FRAMEBUFFER_BINDING), 0);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], VIEW_WIDTH);
    EXPECT_EQ(viewport[3], VIEW_HEIGHT);
}

TEST_F(RenderGlow, TheWidestGlowLineIsTheDriversLimitUpToTen) {
    GLfloat range[2] = {};
    glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
    const float expected = range[1] > 1.0f ? std::min(range[1], 10.0f) : 10.0f;
    EXPECT_EQ(query_max_line_width(), expected) << "driver range ends at " << range[1];
}
