// The GL resources on a real context: buffer kinds and contents per shape, the fallbacks when
// entry points are missing, the capture texture's sizes and placement, the textured quad, and
// the bloom chain's sizes, reuse, rebuild and permanent failure.
#include "gl_fixture.h"

#include "render/gl_resources.h"
#include "shapes/animated.h"
#include "shapes/mesh.h"

#include "render/gl_api.h"
#include <GLFW/glfw3.h>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using prismfall::render_state;
using prismfall::shape_state;

namespace {

// Counts framebuffer generation and deletion, and can make every completeness test report
// status_override instead of the real answer.
struct FramebufferSpy {
    PFNGLGENFRAMEBUFFERSPROC gen;
    PFNGLDELETEFRAMEBUFFERSPROC remove;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC check;
    int gen_calls, delete_calls;
    GLenum status_override; // 0: report the real status
};
FramebufferSpy spy;

void APIENTRY spy_gen_framebuffers(GLsizei n, GLuint* names) {
    ++spy.gen_calls;
    spy.gen(n, names);
}
void APIENTRY spy_delete_framebuffers(GLsizei n, const GLuint* names) {
    ++spy.delete_calls;
    spy.remove(n, names);
}
GLenum APIENTRY spy_check_framebuffer_status(GLenum target) {
    const GLenum status = spy.check(target);
    return spy.status_override ? spy.status_override : status;
}

void* spying_lookup(const char* name) {
    void* real = reinterpret_cast<void*>(glfwGetProcAddress(name));
    if (!strcmp(name, "glGenFramebuffers")) {
        spy.gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(real);
        return reinterpret_cast<void*>(spy_gen_framebuffers);
    }
    if (!strcmp(name, "glDeleteFramebuffers")) {
        spy.remove = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(real);
        return reinterpret_cast<void*>(spy_delete_framebuffers);
    }
    if (!strcmp(name, "glCheckFramebufferStatus")) {
        spy.check = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(real);
        return reinterpret_cast<void*>(spy_check_framebuffer_status);
    }
    return real;
}

int texture_level_size(GLuint texture, GLenum which) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, which, &value);
    return value;
}

GLint integer_state(GLenum which) {
    GLint value = 0;
    glGetIntegerv(which, &value);
    return value;
}

// The first catalogue shape of the given dims, -1 if none.
int32_t first_shape_of_dims(int dims) {
    for (int32_t shape = 0; shape < shape_state.catalogue.shape_count; ++shape)
        if (shape_state.catalogue.meshes[shape].dims == dims) return shape;
    return -1;
}

// Reads back the whole of a buffer object bound to target.
template <typename T> std::vector<T> buffer_contents(GLenum target, GLuint buffer) {
    auto get_sub_data =
        reinterpret_cast<PFNGLGETBUFFERSUBDATAPROC>(glfwGetProcAddress("glGetBufferSubData"));
    auto get_parameter = reinterpret_cast<PFNGLGETBUFFERPARAMETERIVPROC>(
        glfwGetProcAddress("glGetBufferParameteriv"));
    render_state.gl.bind_buffer(target, buffer);
    GLint size = 0;
    get_parameter(target, GL_BUFFER_SIZE, &size);
    std::vector<T> contents(size / sizeof(T));
    get_sub_data(target, 0, size, contents.data());
    render_state.gl.bind_buffer(target, 0);
    EXPECT_EQ(size % sizeof(T), 0u);
    return contents;
}

} // namespace

class RenderResources : public RenderGlTest {};

TEST_F(RenderResources, KindsFollowTheShape) {
    init_gl_resources_using(glfw_proc_lookup);
    ASSERT_EQ(render_state.buffers_available, 1);
    EXPECT_EQ(render_state.framebuffers_available, 1);
    EXPECT_NE(render_state.stream_buffer, 0u);
    const int32_t polytope = first_shape_of_dims(4);
    ASSERT_GE(polytope, 0);
    ASSERT_GT(shape_state.animated_shape_count, 0);
    ASSERT_GE(shape_state.clock_shapes[0], 0);

    struct KindCase {
        const char* what;
        int32_t shape;
        uint8_t kind;
        bool vertices, elements; // which buffers the shape owns
    };
    const KindCase cases[] = {
        {"tetrahedron", 0, BUFFER_KIND_STATIC, true, true},
        {"prism", shape_state.prism_shape, BUFFER_KIND_STATIC, true, true},
        {"first animated", shape_state.animated_shapes[0].shape, BUFFER_KIND_DYNAMIC, false, false},
        {"last animated", shape_state.animated_shapes[shape_state.animated_shape_count - 1].shape,
         BUFFER_KIND_DYNAMIC, false, false},
        {"clock 0", shape_state.clock_shapes[0], BUFFER_KIND_DYNAMIC, false, false},
        {"clock 3", shape_state.clock_shapes[3], BUFFER_KIND_DYNAMIC, false, false},
        {"4-D polytope", polytope, BUFFER_KIND_STREAM, false, true},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(render_state.buffer_kind[c.shape], c.kind) << c.what;
        EXPECT_EQ(render_state.vertex_buffers[c.shape] != 0, c.vertices) << c.what;
        EXPECT_EQ(render_state.element_buffers[c.shape] != 0, c.elements) << c.what;
    }
    EXPECT_EQ(integer_state(GL_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(integer_state(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
}

TEST_F(RenderResources, BuffersHoldTheMeshAsFloatTriplesAndIndexPairs) {
    init_gl_resources_using(glfw_proc_lookup);
    ASSERT_EQ(render_state.buffers_available, 1);
    const int32_t solid = 4; // the dodecahedron: 20 vertices, 30 edges
    const ShapeMesh& mesh = shape_state.catalogue.meshes[solid];
    const std::vector<float> points =
        buffer_contents<float>(GL_ARRAY_BUFFER, render_state.vertex_buffers[solid]);
    ASSERT_EQ(points.size(), (size_t)mesh.vertex_count * 3);
    for (int v = 0; v < mesh.vertex_count; ++v)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(points[3 * v + k], mesh.vertices[v][k]) << "vertex " << v;

    for (int32_t shape : {solid, first_shape_of_dims(4)}) {
        const ShapeMesh& indexed = shape_state.catalogue.meshes[shape];
        const std::vector<uint16_t> indices =
            buffer_contents<uint16_t>(GL_ELEMENT_ARRAY_BUFFER, render_state.element_buffers[shape]);
        ASSERT_EQ(indices.size(), (size_t)indexed.edge_count * 2) << "shape " << shape;
        for (int e = 0; e < indexed.edge_count; ++e) {
            EXPECT_EQ(indices[2 * e], indexed.edges[e][0]) << "edge " << e;
            EXPECT_EQ(indices[2 * e + 1], indexed.edges[e][1]) << "edge " << e;
        }
    }
}

TEST_F(RenderResources, MissingEntryPointsDisableOnlyTheirFacility) {
    struct FallbackCase {
        std::vector<std::string> hidden;
        int framebuffers, buffers;
    };
    const FallbackCase cases[] = {
        {{}, 1, 1},
        {{"glGenBuffers"}, 1, 0},
        {{"glBufferData"}, 1, 0},
        {{"glGenFramebuffers", "glBindFramebuffer", "glFramebufferTexture2D",
          "glDeleteFramebuffers"},
         0,
         1},
        {{"glDeleteFramebuffers"}, 0, 1},
        {{"glCheckFramebufferStatus"}, 1, 1}, // the completeness test is optional
    };
    for (const FallbackCase& c : cases) {
        reset_gl_resources();
        hidden_entry_points = c.hidden;
        init_gl_resources_using(hiding_lookup);
        const std::string what = c.hidden.empty() ? "nothing hidden" : c.hidden[0];
        EXPECT_EQ(render_state.framebuffers_available, c.framebuffers) << what;
        EXPECT_EQ(render_state.buffers_available, c.buffers) << what;
        if (c.buffers) continue;
        EXPECT_EQ(render_state.stream_buffer, 0u) << what;
        EXPECT_EQ(render_state.element_buffers[0], 0u) << what;
        EXPECT_EQ(render_state.buffer_kind[first_shape_of_dims(4)], BUFFER_KIND_DYNAMIC) << what;
    }
}

TEST_F(RenderResources, ResetForgetsEverything) {
    init_gl_resources_using(glfw_proc_lookup);
    capture_frame(64, 64);
    ASSERT_TRUE(build_bloom_chain(64, 64));
    reset_gl_resources();
    EXPECT_EQ(render_state.framebuffers_available, 0);
    EXPECT_EQ(render_state.buffers_available, 0);
    EXPECT_EQ(render_state.gl.gen_buffers, nullptr);
    EXPECT_EQ(render_state.gl.check_framebuffer_status, nullptr);
    EXPECT_EQ(render_state.stream_buffer, 0u);
    EXPECT_EQ(render_state.capture_texture, 0u);
    EXPECT_EQ(render_state.capture_width + render_state.capture_height, 0);
    EXPECT_EQ(render_state.bloom_chain.framebuffers[0], 0u);
    EXPECT_EQ(render_state.bloom_chain.built_width, 0);
    for (int32_t shape = 0; shape < shape_state.catalogue.shape_count; ++shape) {
        ASSERT_EQ(render_state.buffer_kind[shape], 0) << shape;
        ASSERT_EQ(render_state.vertex_buffers[shape] | render_state.element_buffers[shape], 0u)
            << shape;
    }
}

class RenderCapture : public RenderGlTest {};

TEST_F(RenderCapture, TextureSidesArePowersOfTwo) {
    struct SizeCase {
        int width, height, texture_width, texture_height;
    };
    const SizeCase cases[] = {
        {1100, 760, 2048, 1024},
        {1101, 760, 2048, 1024}, // a small resize keeps the texture size
        {1024, 768, 1024, 1024}, // a power-of-two side stays as it is
        {1, 1, 1, 1},
    };
    GLuint first_name = 0;
    for (const SizeCase& c : cases) {
        capture_frame(c.width, c.height);
        if (!first_name) first_name = render_state.capture_texture;
        EXPECT_EQ(render_state.capture_texture, first_name) << "one texture for every size";
        EXPECT_EQ(integer_state(GL_TEXTURE_BINDING_2D), (GLint)render_state.capture_texture);
        EXPECT_EQ(render_state.capture_width, c.texture_width) << c.width;
        EXPECT_EQ(render_state.capture_height, c.texture_height) << c.height;
        EXPECT_EQ(texture_level_size(render_state.capture_texture, GL_TEXTURE_WIDTH),
                  c.texture_width);
        EXPECT_EQ(texture_level_size(render_state.capture_texture, GL_TEXTURE_HEIGHT),
                  c.texture_height);
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(RenderCapture, FrameLandsInTheLowerLeftAndTheQuadShowsItAgain) {
    // Two coloured blocks at known pixels, away from the centre so a flip would move them.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(100, 50, 40, 30);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(900, 600, 50, 20);
    glClearColor(0.0f, 1.0f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const Image original = read_back_buffer();

    // Both ways: glCopyTexSubImage2D (no entry points looked up), and a blit.
    for (const bool by_blit : {false, true}) {
        reset_gl_resources();
        if (by_blit) init_gl_resources_using(glfw_proc_lookup);
        capture_frame(VIEW_WIDTH, VIEW_HEIGHT);
        EXPECT_EQ(render_state.capture_blit, by_blit ? BLIT_WORKS : BLIT_UNTRIED);
        EXPECT_EQ(integer_state(GL_TEXTURE_BINDING_2D), (GLint)render_state.capture_texture);
        std::vector<uint8_t> texels((size_t)render_state.capture_width *
                                    render_state.capture_height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
        for (int y = 0; y < VIEW_HEIGHT; ++y)
            ASSERT_EQ(memcmp(&texels[3 * (size_t)y * render_state.capture_width], original.at(0, y),
                             3 * (size_t)VIEW_WIDTH),
                      0)
                << "row " << y << (by_blit ? " by blit" : " by copy");
    }

    // The quad over the unit square with the frame's share of the texture restores the frame.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, VIEW_WIDTH, VIEW_HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, 1.0, 0.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    draw_textured_quad(0.0f, 0.0f, (float)VIEW_WIDTH / render_state.capture_width,
                       (float)VIEW_HEIGHT / render_state.capture_height);
    glDisable(GL_TEXTURE_2D);
    const Image shown = read_back_buffer();
    int differing = 0;
    for (size_t i = 0; i < shown.rgb.size(); ++i)
        if (std::abs(shown.rgb[i] - original.rgb[i]) > 2) ++differing;
    EXPECT_EQ(differing, 0);
}

class RenderBloom : public RenderGlTest {
  protected:
    void SetUp() override {
        RenderGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        spy = {};
        init_gl_resources_using(spying_lookup);
        ASSERT_EQ(render_state.framebuffers_available, 1);
    }
};

TEST_F(RenderBloom, LevelsHalveDownToOnePixel) {
    struct ChainCase {
        int width, height;
        int widths[BLOOM_LEVELS], heights[BLOOM_LEVELS];
    };
    const ChainCase cases[] = {
        {1100, 760, {550, 275, 137, 68, 34, 17}, {380, 190, 95, 47, 23, 11}},
        {1, 1, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
        {40, 3, {20, 10, 5, 2, 1, 1}, {1, 1, 1, 1, 1, 1}},
    };
    for (const ChainCase& c : cases) {
        ASSERT_TRUE(build_bloom_chain(c.width, c.height)) << c.width;
        EXPECT_EQ(render_state.bloom_chain.built_width, c.width);
        EXPECT_EQ(render_state.bloom_chain.built_height, c.height);
        for (int i = 0; i < BLOOM_LEVELS; ++i) {
            EXPECT_EQ(render_state.bloom_chain.widths[i], c.widths[i]) << c.width << " level " << i;
            EXPECT_EQ(render_state.bloom_chain.heights[i], c.heights[i])
                << c.width << " level " << i;
            const GLuint texture = render_state.bloom_chain.textures[i];
            EXPECT_EQ(texture_level_size(texture, GL_TEXTURE_WIDTH), c.widths[i]);
            EXPECT_EQ(texture_level_size(texture, GL_TEXTURE_HEIGHT), c.heights[i]);
            // Each level renders into its own texture.
            render_state.gl.bind_framebuffer(GL_FRAMEBUFFER,
                                             render_state.bloom_chain.framebuffers[i]);
            EXPECT_EQ(spy.check(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
        }
        render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, 0);
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(RenderBloom, SameSizeReusesAndAnyResizeRebuilds) {
    ASSERT_TRUE(build_bloom_chain(1100, 760));
    EXPECT_EQ(integer_state(GL_FRAMEBUFFER_BINDING), 0);
    const int per_build = spy.gen_calls; // the levels and their blur targets
    EXPECT_GT(per_build, 0);
    EXPECT_EQ(spy.delete_calls, 0);

    ASSERT_TRUE(build_bloom_chain(1100, 760));
    EXPECT_EQ(spy.gen_calls, per_build) << "same size: the chain is reused";

    // 1101 gives the same level sizes, but the chain follows the exact frame size.
    ASSERT_TRUE(build_bloom_chain(1101, 760));
    EXPECT_EQ(spy.gen_calls, 2 * per_build);
    EXPECT_EQ(spy.delete_calls, per_build);
    EXPECT_EQ(render_state.bloom_chain.built_width, 1101);
    EXPECT_EQ(render_state.bloom_chain.widths[0], 550);
}

TEST_F(RenderBloom, AnIncompleteLevelDisablesBloomForGood) {
    spy.status_override = GL_FRAMEBUFFER_UNSUPPORTED;
    EXPECT_FALSE(build_bloom_chain(1100, 760));
    EXPECT_EQ(render_state.framebuffers_available, 0);
    EXPECT_EQ(integer_state(GL_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(render_state.bloom_chain.built_width, 0);

    spy.status_override = 0; // even once the framebuffers would be fine
    const int generated = spy.gen_calls;
    EXPECT_FALSE(build_bloom_chain(1100, 760));
    EXPECT_FALSE(build_bloom_chain(800, 600));
    EXPECT_EQ(spy.gen_calls, generated) << "never rebuilt";
    EXPECT_EQ(render_state.framebuffers_available, 0);
}

TEST_F(RenderBloom, RunsWithoutTheCompletenessTest) {
    reset_gl_resources();
    hidden_entry_points = {"glCheckFramebufferStatus"};
    init_gl_resources_using(hiding_lookup);
    ASSERT_EQ(render_state.framebuffers_available, 1);
    EXPECT_TRUE(build_bloom_chain(1100, 760));
    EXPECT_EQ(render_state.framebuffers_available, 1);
    EXPECT_EQ(render_state.bloom_chain.built_width, 1100);
    EXPECT_NE(render_state.bloom_chain.framebuffers[BLOOM_LEVELS - 1], 0u);
}

TEST(RenderDither, TheOrderIsTheStandardBayerMatrix) {
    // The 8 x 8 Bayer matrix, row by row, in the recursion M(2n) = [4 M(n), 4 M(n) + 2;
    // 4 M(n) + 3, 4 M(n) + 1] from M(1) = 0: neighbouring cells lie half the range apart.
    constexpr int BAYER_8[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
    };
    constexpr int BAYER_2[2][2] = {{0, 2}, {3, 1}};
    constexpr int BAYER_4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    ASSERT_EQ(DITHER_SIDE, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(bayer_index(x, y), BAYER_8[y][x]) << "cell " << x << ", " << y;
    // Its prefixes: the cells of index below 4 are the 2 x 2 matrix, 4 cells apart, and those
    // below 16 the 4 x 4 matrix, 2 apart; and in the corner n x n cells of the pattern each
    // index over 64 / n^2 is the standard n x n matrix again.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int index = bayer_index(x, y);
            if (index < 4) {
                EXPECT_EQ(x % 4 + y % 4, 0) << "index " << index;
                EXPECT_EQ(index, BAYER_2[y / 4][x / 4]) << "index " << index;
            }
            if (index < 16) {
                EXPECT_EQ(x % 2 + y % 2, 0) << "index " << index;
                EXPECT_EQ(index, BAYER_4[y / 2][x / 2]) << "index " << index;
            }
            if (x < 2 && y < 2) {
                EXPECT_EQ(index / 16, BAYER_2[y][x]);
            }
            if (x < 4 && y < 4) {
                EXPECT_EQ(index / 4, BAYER_4[y][x]);
            }
        }
}
