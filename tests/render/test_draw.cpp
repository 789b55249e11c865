// Bodies drawn on a real context: where a body lights the frame and in which colour, the same
// picture from buffers and from immediate mode, the frame counters, the prism's spectrum, and
// the GL state a body leaves behind.
#include "gl_fixture.h"

#include "render/draw.h"
#include "render/gl_resources.h"
#include "shapes/animated.h"
#include "shapes/clock.h"
#include "shapes/mesh.h"

#include "render/gl_api.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;
using prismfall::shape_state;

namespace {

// Pixels per world unit at unit distance: half the frame height over tan(30 degrees).
const double FOCAL_PIXELS = (VIEW_HEIGHT / 2.0) / std::tan(std::numbers::pi / 6.0);

// Where a world point lands in window pixels under the current matrices.
void project_to_screen(double x, double y, double z, double& sx, double& sy) {
    GLdouble model[16], projection[16], depth;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(x, y, z, model, projection, viewport, &sx, &sy, &depth);
}

int32_t first_shape_of_dims(int dims) {
    for (int32_t shape = 0; shape < shape_state.catalogue.shape_count; ++shape)
        if (shape_state.catalogue.meshes[shape].dims == dims) return shape;
    return -1;
}

// The lit runs of one pixel column, top first: each run's brightest pixel.
std::vector<const uint8_t*> lit_runs_in_column(const Image& image, int x) {
    std::vector<const uint8_t*> runs;
    bool in_run = false;
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* p = image.at(x, y);
        const int level = std::max({p[0], p[1], p[2]});
        if (level < 24) {
            in_run = false;
            continue;
        }
        if (!in_run) runs.push_back(p);
        in_run = true;
        const uint8_t* best = runs.back();
        if (level > std::max({best[0], best[1], best[2]})) runs.back() = p;
    }
    return runs;
}

} // namespace

class RenderDraw : public RenderGlTest {
  protected:
    void SetUp() override {
        RenderGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        set_body_view();
    }

    // A body pass over the given bodies as the body update runs it around draw_body.
    static void draw_bodies(const std::vector<Body>& bodies, float brightness = 1.0f) {
        if (render_state.buffers_available) glEnableClientState(GL_VERTEX_ARRAY);
        for (const Body& body : bodies)
            draw_body(body, brightness, 1.0f, 0.5f, BodyLook{}); // no glow
        if (!render_state.buffers_available) return;
        glDisableClientState(GL_VERTEX_ARRAY);
        render_state.gl.bind_buffer(GL_ARRAY_BUFFER, 0);
        render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }

    static void clear_frame() { glClear(GL_COLOR_BUFFER_BIT); }
};

TEST_F(RenderDraw, ABodyLightsThePixelsWhereItProjects) {
    init_gl_resources_using(glfw_proc_lookup);
    struct PlaceCase {
        int32_t shape;
        float x, y, z, size;
    };
    const PlaceCase cases[] = {
        {1, 0.0f, 0.0f, 20.0f, 3.0f},                       // cube at the centre
        {1, 8.0f, 3.0f, 20.0f, 2.0f},                       // up and to the right
        {0, -10.0f, -5.0f, 30.0f, 4.0f},                    // tetrahedron down and to the left
        {first_shape_of_dims(4), 0.0f, -4.0f, 15.0f, 2.5f}, // streamed 4-D polytope
    };
    for (const PlaceCase& c : cases) {
        clear_frame();
        draw_bodies({make_body(c.shape, c.x, c.y, c.z, c.size)});
        const Image image = read_back_buffer();
        double cx = 0, cy = 0;
        project_to_screen(c.x, c.y, -c.z, cx, cy);
        // The mesh lies within radius size of the body; allow the line width and some slack.
        const double reach = 1.15 * c.size * FOCAL_PIXELS / c.z + 4.0;
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* p = image.at(x, y);
                if (!(p[0] | p[1] | p[2])) continue;
                const bool near_body =
                    std::fabs(x + 0.5 - cx) <= reach && std::fabs(y + 0.5 - cy) <= reach;
                ++(near_body ? inside : outside);
            }
        EXPECT_GT(inside, 100) << "shape " << c.shape << " at " << c.x << "," << c.y;
        EXPECT_EQ(outside, 0) << "shape " << c.shape << " at " << c.x << "," << c.y;
    }
}

TEST_F(RenderDraw, ColourFollowsTheHueTheOffsetAndTheBrightness) {
    // Blending adds every line's coverage times its colour, so the channel sums over the frame
    // are in the proportions of the line colour, and scale with the brightness. The bodies are
    // dim enough that no channel saturates where edges meet.
    init_gl_resources_using(glfw_proc_lookup);
    struct ColourCase {
        float hue; // the global hue, degrees
        int multicolor;
        float hue_offset, brightness;
        Rgb colour; // hue_to_rgb of the body's hue at saturation 0.9
    };
    const ColourCase cases[] = {
        {0.0f, 0, 0.0f, 0.3f, {1.0f, 0.1f, 0.1f}},
        {0.0f, 0, 180.0f, 0.3f, {1.0f, 0.1f, 0.1f}}, // the offset is ignored without multicolour
        {0.0f, 1, 0.0f, 0.3f, {1.0f, 0.1f, 0.1f}},
        {0.0f, 1, 180.0f, 0.3f, {0.1f, 1.0f, 1.0f}}, // the opposite hue
        {0.0f, 1, 120.0f, 0.3f, {0.1f, 1.0f, 0.1f}},
        {0.0f, 0, 0.0f, 0.15f, {1.0f, 0.1f, 0.1f}}, // dimmed lines
        // Multicolour adds the offset to the global hue: 120 + 120 is blue, where either alone
        // is green; 300 + 120 wraps round to yellow. Without it the global hue alone counts.
        {120.0f, 1, 120.0f, 0.3f, {0.1f, 0.1f, 1.0f}},
        {300.0f, 1, 120.0f, 0.3f, {1.0f, 1.0f, 0.1f}},
        {60.0f, 0, 180.0f, 0.3f, {1.0f, 1.0f, 0.1f}},
    };
    double reference = 0.0; // light per unit of brightness and colour, from the first case
    for (const ColourCase& c : cases) {
        settings.hue = c.hue;
        settings.multicolor = c.multicolor;
        Body body = make_body(1, 0.0f, 0.0f, 10.0f, 2.0f);
        body.hue_offset = c.hue_offset;
        clear_frame();
        draw_bodies({body}, c.brightness);
        const Image image = read_back_buffer();
        double sums[3] = {};
        for (size_t i = 0; i < image.rgb.size(); ++i)
            sums[i % 3] += image.rgb[i];
        const double total = sums[0] + sums[1] + sums[2];
        const double expected[3] = {c.colour.r, c.colour.g, c.colour.b};
        const double expected_total = expected[0] + expected[1] + expected[2];
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(sums[k] / total, expected[k] / expected_total, 0.01)
                << "hue " << c.hue << " multicolor " << c.multicolor << " offset " << c.hue_offset
                << " channel " << k;
        const double light = total / (c.brightness * expected_total);
        if (reference == 0.0) reference = light;
        EXPECT_NEAR(light / reference, 1.0, 0.03) << "brightness " << c.brightness;
    }
}

TEST_F(RenderDraw, ImmediateModeDrawsTheSamePictureAsTheBuffers) {
    refresh_animated_shapes(1.5f);
    refresh_clock_shapes();
    std::vector<Body> bodies = {
        make_body(0, -6.0f, 3.0f, 18.0f, 2.5f),                     // static buffers
        make_body(first_shape_of_dims(4), 5.0f, 3.0f, 16.0f, 3.0f), // streamed
        make_body(first_shape_of_dims(6), 0.0f, 5.0f, 22.0f, 3.0f),
        make_body(shape_state.animated_shapes[3].shape, -5.0f, -4.0f, 15.0f, 2.0f), // immediate
        make_body(shape_state.clock_shapes[1], 0.0f, 0.0f, 25.0f, 3.0f),
        make_body(shape_state.prism_shape, 5.0f, -4.0f, 14.0f, 1.5f),
    };
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i].angle = 0.4f + 0.9f * i;
        bodies[i].hue_offset = 50.0f * i;
        bodies[i].axis[0] = 0.6f; // a unit axis tilted from y
        bodies[i].axis[1] = 0.8f;
    }
    settings.multicolor = 1;

    init_gl_resources_using(glfw_proc_lookup);
    ASSERT_EQ(render_state.buffers_available, 1);
    clear_frame();
    draw_bodies(bodies);
    const Image buffered = read_back_buffer();
    const uint32_t buffered_batches = frame_state.batches, buffered_verts = frame_state.verts;

    reset_gl_resources();
    hidden_entry_points = {"glGenBuffers", "glBindBuffer", "glBufferData"};
    init_gl_resources_using(hiding_lookup);
    ASSERT_EQ(render_state.buffers_available, 0);
    frame_state.batches = frame_state.verts = 0;
    clear_frame();
    draw_bodies(bodies);
    const Image immediate = read_back_buffer();

    EXPECT_GT(buffered.lit_pixels(), 2000);
    int differing = 0;
    for (size_t i = 0; i < buffered.rgb.size(); ++i)
        differing += buffered.rgb[i] != immediate.rgb[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(frame_state.batches, buffered_batches);
    EXPECT_EQ(frame_state.verts, buffered_verts);
}

TEST_F(RenderDraw, EveryBodyCountsOneBatchAndItsLineVertices) {
    const int32_t blank = shape_state.catalogue.shape_count; // a spare slot: a mesh with no edges
    ShapeMesh& empty = shape_state.catalogue.meshes[blank];
    memset(&empty, 0, sizeof empty);
    empty.dims = 3;
    const int32_t polytope = first_shape_of_dims(5);
    for (bool buffers : {true, false}) {
        reset_gl_resources();
        hidden_entry_points.clear();
        if (!buffers) hidden_entry_points = {"glGenBuffers"};
        init_gl_resources_using(hiding_lookup);
        ASSERT_EQ(render_state.buffers_available, buffers ? 1 : 0);

        frame_state.batches = frame_state.verts = 0;
        clear_frame();
        draw_bodies({make_body(blank, 0.0f, 0.0f, 10.0f, 3.0f)});
        EXPECT_EQ(frame_state.batches, 1u) << "buffers " << buffers;
        EXPECT_EQ(frame_state.verts, 0u) << "buffers " << buffers;
        EXPECT_EQ(read_back_buffer().lit_pixels(), 0) << "buffers " << buffers;

        // The prism's rays are extra lines but no extra batch.
        frame_state.batches = frame_state.verts = 0;
        draw_bodies({make_body(0, 0.0f, 0.0f, 10.0f, 1.0f), make_body(polytope, 2, 0, 10, 1),
                     make_body(shape_state.prism_shape, -2.0f, 0.0f, 10.0f, 1.0f)});
        EXPECT_EQ(frame_state.batches, 3u) << "buffers " << buffers;
        const uint32_t edges = shape_state.catalogue.meshes[0].edge_count +
                               shape_state.catalogue.meshes[polytope].edge_count +
                               shape_state.catalogue.meshes[shape_state.prism_shape].edge_count;
        EXPECT_EQ(frame_state.verts, 2 * edges) << "buffers " << buffers;
    }
    memset(&empty, 0, sizeof empty);
}

TEST_F(RenderDraw, PrismBodiesShowTheirSpectrum) {
    init_gl_resources_using(glfw_proc_lookup);
    settings.hue = 120.0f; // green lines, so red and violet light can only come from the rays
    const float size = 1.5f, depth = 8.0f;
    double ray_x = 0, beam_x = 0, unused = 0;
    project_to_screen(2.2 * size, 0.0, -depth, ray_x, unused);   // beyond the prism's radius 1
    project_to_screen(-2.0 * size, 0.0, -depth, beam_x, unused); // on the incoming beam
    struct PrismCase {
        int32_t shape;
        float brightness;
        bool rays;
    };
    const PrismCase cases[] = {
        {shape_state.prism_shape, 1.0f, true},
        {shape_state.prism_shape + 1, 1.0f, true}, // the flat triangle of the pair
        {shape_state.prism_shape, 0.5f, true},
        {0, 1.0f, false},
    };
    int full_red = 0;
    for (const PrismCase& c : cases) {
        clear_frame();
        draw_bodies({make_body(c.shape, 0.0f, 0.0f, depth, size)}, c.brightness);
        const Image image = read_back_buffer();
        const std::vector<const uint8_t*> rays = lit_runs_in_column(image, (int)ray_x);
        const std::vector<const uint8_t*> beam = lit_runs_in_column(image, (int)beam_x);
        if (!c.rays) {
            EXPECT_TRUE(rays.empty()) << "shape " << c.shape;
            EXPECT_TRUE(beam.empty()) << "shape " << c.shape;
            continue;
        }
        ASSERT_EQ(rays.size(), (size_t)PRISM_RAYS) << "shape " << c.shape;
        const uint8_t* red = rays.front();
        const uint8_t* violet = rays.back();
        EXPECT_GT(red[0], 2.5 * red[1]) << "top ray is red";
        EXPECT_GT(red[0], 2.5 * red[2]) << "top ray is red";
        EXPECT_GT(violet[2], violet[0]) << "bottom ray is blue-violet";
        EXPECT_GT(violet[0], violet[1]) << "bottom ray is blue-violet";
        ASSERT_EQ(beam.size(), 1u);
        EXPECT_NEAR(beam[0][0], beam[0][1], 2) << "the beam is white";
        EXPECT_NEAR(beam[0][1], beam[0][2], 2) << "the beam is white";
        if (c.brightness == 1.0f && c.shape == shape_state.prism_shape) full_red = red[0];
        if (c.brightness == 0.5f) {
            EXPECT_NEAR(red[0], 0.5 * full_red, 0.06 * full_red) << "rays dim with the body";
        }
    }
}

TEST_F(RenderDraw, BodiesLeaveTheSharedStateAsTheyFoundIt) {
    init_gl_resources_using(glfw_proc_lookup);
    refresh_animated_shapes(0.0f);
    glRotatef(12.0f, 1.0f, 0.0f, 0.0f); // a camera that is not the identity
    glTranslatef(-2.0f, 1.0f, 0.0f);
    GLdouble before[16], after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    GLint depth_before = 0, depth_after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_before);

    draw_bodies({make_body(0, 0, 0, 12, 2), make_body(first_shape_of_dims(4), 3, 0, 12, 2),
                 make_body(shape_state.animated_shapes[0].shape, -3, 0, 12, 2),
                 make_body(shape_state.prism_shape, 0, 3, 12, 2)});

    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_after);
    EXPECT_EQ(depth_after, depth_before);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(after[i], before[i]) << "modelview element " << i;
    GLint mode = 0, source = 0, destination = 0, array = -1, elements = -1;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(array, 0);
    EXPECT_EQ(elements, 0);
}
