// The bloom chain against a reference worked out on the CPU from the chain's design: the frame
// halved six times by bilinear sampling, each level from the second smallest up gaining 0.78 of
// the level below blurred by the 3 x 3 binomial kernel (nine bilinear taps a whole texel apart,
// edges clamped), every step saturating at 1 and stored at the chain's texel depth, and level 0
// added over the frame at 1.5 x glow. On fixed input frames the chain drawn by the renderer stays
// within 2 steps per channel of the reference everywhere and within half a step on average.
#include "gl_fixture.h"

#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/draw.h"
#include "render/glow.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using prismfall::render_state;
using prismfall::settings;

namespace {

constexpr int CHAIN_LEVELS = 6;         // level 0 is half the frame, each next half again
constexpr double TAP_GAIN = 0.78;       // share of the blurred level added to the one above
constexpr double COMPOSITE_GAIN = 1.5;  // composite brightness per unit of glow
constexpr int KERNEL[3] = {1, 2, 1};    // binomial row; the kernel is its outer product / 16
constexpr double CHANNEL_STEPS = 255.0; // steps of an 8-bit channel

// A float RGB picture, rows bottom first, values 0 .. 1.
struct Plane {
    int width = 0, height = 0;
    std::vector<double> v; // 3 per texel
    double& at(int x, int y, int k) { return v[3 * ((size_t)y * width + x) + k]; }
    double at(int x, int y, int k) const { return v[3 * ((size_t)y * width + x) + k]; }
};

Plane make_plane(int width, int height) {
    Plane p;
    p.width = width;
    p.height = height;
    p.v.assign((size_t)width * height * 3, 0.0);
    return p;
}

// The texel value at (u, v) in texel units (texel centres at half-integers), linear filtering,
// clamped to the edges.
double sample(const Plane& p, double u, double v, int k) {
    const double x = u - 0.5, y = v - 0.5;
    const int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
    const double fx = x - x0, fy = y - y0;
    auto texel = [&](int tx, int ty) {
        return p.at(std::clamp(tx, 0, p.width - 1), std::clamp(ty, 0, p.height - 1), k);
    };
    return (1 - fy) * ((1 - fx) * texel(x0, y0) + fx * texel(x0 + 1, y0)) +
           fy * ((1 - fx) * texel(x0, y0 + 1) + fx * texel(x0 + 1, y0 + 1));
}

// A value as a texel of the given depth stores it.
double stored(double value, int bits) {
    const double steps = (double)((1 << bits) - 1);
    return std::round(std::clamp(value, 0.0, 1.0) * steps) / steps;
}

// The quad that covers the target samples the source at the same share of its own size.
Plane resample(const Plane& source, int width, int height, double share_x, double share_y,
               int bits) {
    Plane out = make_plane(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k) {
                const double u = (x + 0.5) / width * share_x * source.width;
                const double v = (y + 0.5) / height * share_y * source.height;
                out.at(x, y, k) = stored(sample(source, u, v, k), bits);
            }
    return out;
}

// The design's chain over a frame (8-bit channels), the result as 8-bit channels.
Image reference_bloom(const Image& frame, double glow, int bits) {
    Plane source = make_plane(frame.width, frame.height);
    for (size_t i = 0; i < frame.rgb.size(); ++i)
        source.v[i] = frame.rgb[i] / CHANNEL_STEPS;

    std::vector<Plane> levels;
    int w = frame.width, h = frame.height;
    for (int i = 0; i < CHAIN_LEVELS; ++i) {
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
        levels.push_back(resample(i == 0 ? source : levels.back(), w, h, 1.0, 1.0, bits));
    }
    for (int k = CHAIN_LEVELS - 2; k >= 0; --k) {
        Plane& level = levels[k];
        const Plane& below = levels[k + 1];
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double u = (x + 0.5) / level.width * below.width;
                    const double v = (y + 0.5) / level.height * below.height;
                    double blurred = 0.0;
                    for (int j = 0; j < 3; ++j)
                        for (int i = 0; i < 3; ++i)
                            blurred += KERNEL[i] * KERNEL[j] / 16.0 *
                                       sample(below, u + i - 1, v + j - 1, c);
                    level.at(x, y, c) = stored(level.at(x, y, c) + TAP_GAIN * blurred, bits);
                }
    }
    Image out = frame;
    const Plane& top = levels[0];
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double u = (x + 0.5) / frame.width * top.width;
                const double v = (y + 0.5) / frame.height * top.height;
                const double added = COMPOSITE_GAIN * glow * sample(top, u, v, c);
                const double value = source.at(x, y, c) + added;
                out.rgb[3 * ((size_t)y * frame.width + x) + c] =
                    (uint8_t)std::lround(std::min(1.0, value) * CHANNEL_STEPS);
            }
    return out;
}

// Writes the picture into the frame pixel for pixel, under screen-space matrices.
void draw_frame(const Image& frame) {
    begin_screen_pass(VIEW_WIDTH, VIEW_HEIGHT);
    glDisable(GL_BLEND);
    glRasterPos2i(0, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
    glEnable(GL_BLEND);
    end_screen_pass();
}

Image black_frame() {
    Image frame;
    frame.width = VIEW_WIDTH;
    frame.height = VIEW_HEIGHT;
    frame.rgb.assign((size_t)VIEW_WIDTH * VIEW_HEIGHT * 3, 0);
    return frame;
}

void fill(Image& frame, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.width, x1); ++x) {
            uint8_t* p = &frame.rgb[3 * ((size_t)y * frame.width + x)];
            p[0] = r, p[1] = g, p[2] = b;
        }
}

struct Difference {
    int largest = 0;
    double mean = 0.0;
    int at_x = -1, at_y = -1;
};

Difference compare(const Image& seen, const Image& expected) {
    Difference d;
    double total = 0.0;
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x)
            for (int k = 0; k < 3; ++k) {
                const int step = std::abs(seen.at(x, y)[k] - expected.at(x, y)[k]);
                total += step;
                if (step <= d.largest) continue;
                d.largest = step;
                d.at_x = x, d.at_y = y;
            }
    d.mean = total / (double)seen.rgb.size();
    return d;
}

} // namespace

class RenderBloomChain : public BodyPassGlTest {
  protected:
    // A real field of bodies as the body pass draws it, without glow, read back.
    static Image captured_field() {
        settings.density = 400;
        settings.glow = 0.0f;
        settings.multicolor = 1;
        srand(11);
        set_body_view();
        update_frustum_planes();
        update_bodies(0.016f, 1.0);
        for (int frame = 0; frame < 3; ++frame) { // let the bodies fade in a little
            set_body_view();
            update_bodies(0.05f, 1.0 + frame);
        }
        return read_back_buffer();
    }

    // The chain drawn by the renderer over the frame.
    static Image bloom_over(const Image& frame, float glow) {
        set_body_view();
        draw_frame(frame);
        draw_bloom_pass(VIEW_WIDTH, VIEW_HEIGHT, glow);
        return read_back_buffer();
    }
};

TEST_F(RenderBloomChain, MatchesTheNineTapChainOnFixedFrames) {
    // At 16 bits the chain's own rounding is far below a step of the frame. (At 8 bits every
    // blended quad rounds to a whole step, and the chain drifts a few steps from the exact
    // result whichever way it is drawn.) Level 0 comes from the frame either way the renderer
    // has: blitted from the back buffer, or drawn from a copy where there is no blit.
    struct FrameCase {
        std::string name;
        Image frame;
        float glow;
    };
    std::vector<FrameCase> cases;
    Image square = black_frame();
    fill(square, 540, 370, 560, 390, 255, 255, 255);
    cases.push_back({"a lit square", square, 0.45f});
    Image even = black_frame();
    fill(even, 0, 0, VIEW_WIDTH, VIEW_HEIGHT, 51, 51, 51);
    cases.push_back({"an even field", even, 0.45f});
    Image bright = black_frame();
    fill(bright, 0, 0, VIEW_WIDTH, VIEW_HEIGHT, 120, 100, 20);
    cases.push_back({"an even field whose levels reach 1", bright, 0.22f}); // level 3 and up
    Image edges = black_frame();
    fill(edges, 0, 100, 3, 700, 255, 40, 0);        // along the left edge
    fill(edges, 1097, 0, 1100, 760, 0, 90, 255);    // along the right edge
    fill(edges, 0, 757, 1100, 760, 200, 200, 40);   // along the top
    fill(edges, 300, 200, 301, 500, 255, 255, 255); // a one-pixel line
    fill(edges, 0, 0, 1, 1, 255, 255, 255);         // the lower left corner
    cases.push_back({"edges and thin lines", edges, 0.45f});
    cases.push_back({"edges and thin lines at full glow", edges, 1.0f}); // a gain above 1
    cases.push_back({"a captured field", captured_field(), 0.45f});

    struct Way {
        const char* name;
        std::vector<std::string> hidden; // entry points the driver lacks
        BlitState level_zero;            // how level 0 was made
    };
    const Way ways[] = {
        {"by blit", {}, BLIT_WORKS},
        {"by copy", {"glBlitFramebuffer"}, BLIT_UNTRIED},
    };
    for (const Way& way : ways) {
        reset_gl_resources();
        hidden_entry_points = way.hidden;
        init_gl_resources_using(hiding_lookup);
        ASSERT_TRUE(build_bloom_chain(VIEW_WIDTH, VIEW_HEIGHT));
        ASSERT_EQ(render_state.bloom_chain.bits, 16)
            << "the software renderer draws to 16-bit textures";
        for (const FrameCase& c : cases) {
            const Image seen = bloom_over(c.frame, c.glow);
            const Image expected = reference_bloom(c.frame, c.glow, render_state.bloom_chain.bits);
            const Difference d = compare(seen, expected);
            EXPECT_LE(d.largest, 2)
                << c.name << " " << way.name << ", first at " << d.at_x << "," << d.at_y;
            EXPECT_LT(d.mean, 0.5) << c.name << " " << way.name;
        }
        EXPECT_EQ(render_state.halving_blit, way.level_zero) << way.name;
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << way.name;
    }
}

namespace {

// A driver whose blit is refused: every call raises an error and copies nothing.
int refused_blits = 0;

void APIENTRY refusing_blit(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                            GLenum) {
    ++refused_blits;
    glEnable(0); // GL_INVALID_ENUM, as a refusal leaves an error
}

void* refusing_blit_lookup(const char* name) {
    if (strcmp(name, "glBlitFramebuffer") == 0) return reinterpret_cast<void*>(refusing_blit);
    return reinterpret_cast<void*>(glfwGetProcAddress(name));
}

} // namespace

TEST_F(RenderBloomChain, ADriverThatRefusesTheBlitGetsTheCopyForGood) {
    // The first blit of each kind is checked; once refused the frame is copied, with the same
    // picture, and the blit is never tried again.
    refused_blits = 0;
    init_gl_resources_using(refusing_blit_lookup);
    Image frame = black_frame();
    fill(frame, 300, 200, 301, 500, 255, 255, 255);
    fill(frame, 0, 100, 3, 700, 255, 40, 0);
    const Image expected = reference_bloom(frame, 0.45f, 16);
    for (int pass = 0; pass < 2; ++pass) {
        const Image seen = bloom_over(frame, 0.45f);
        const Difference d = compare(seen, expected);
        EXPECT_LE(d.largest, 2) << "pass " << pass;
        EXPECT_LT(d.mean, 0.5) << "pass " << pass;
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << "pass " << pass;
    }
    EXPECT_EQ(render_state.halving_blit, BLIT_REFUSED);
    EXPECT_EQ(render_state.capture_blit, BLIT_REFUSED);
    EXPECT_EQ(refused_blits, 2) << "one try at each kind of blit";
}

// A multisampled window, as the programs open.
class RenderBloomMultisampled : public BodyPassGlTest {
  protected:
    static constexpr int SAMPLES = 4;

    void SetUp() override {
        BodyPassGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        context.reset();
        context = std::make_unique<HiddenGlWindow>(VIEW_WIDTH, VIEW_HEIGHT, SAMPLES);
        ASSERT_NE(context->window, nullptr);
        set_body_view();
    }
};

TEST_F(RenderBloomMultisampled, LevelZeroComesFromTheScaledResolve) {
    // A multisampled frame can only be halved in a blit that also resolves it: a plain linear
    // blit is refused (the chain would then fall back to the copy). This software renderer
    // reports the samples but draws the window at one sample a pixel, so the picture is checked
    // against the reference of the frame as drawn.
    init_gl_resources_using(glfw_proc_lookup);
    ASSERT_EQ(render_state.frame_samples, SAMPLES);
    ASSERT_EQ(render_state.scaled_resolve_available, 1)
        << "the software renderer resolves and scales";
    Image frame = black_frame();
    fill(frame, 300, 200, 301, 500, 255, 255, 255);
    fill(frame, 0, 100, 3, 700, 255, 40, 0);
    fill(frame, 700, 300, 760, 340, 90, 200, 255);
    draw_frame(frame);
    draw_bloom_pass(VIEW_WIDTH, VIEW_HEIGHT, 0.45f);
    const Image seen = read_back_buffer();
    const Difference d =
        compare(seen, reference_bloom(frame, 0.45f, render_state.bloom_chain.bits));
    EXPECT_LE(d.largest, 2) << "first at " << d.at_x << "," << d.at_y;
    EXPECT_LT(d.mean, 0.5);
    EXPECT_EQ(render_state.halving_blit, BLIT_WORKS);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

namespace {

constexpr int STRAIGHT_RUN = 20; // pixels a step edge must run straight to count as a plateau's

// The places, in the ring between inner and outer pixels from (cx, cy), where two neighbouring
// pixels differ and the same step, between the same two columns or rows, continues straight
// along the edge for more than STRAIGHT_RUN pixels: the edges of flat plateaus.
int straight_steps(const Image& image, int cx, int cy, int inner, int outer) {
    auto step = [&](int x0, int y0, int x1, int y1) {
        const uint8_t *a = image.at(x0, y0), *b = image.at(x1, y1);
        return (b[0] - a[0]) * 65536 + (b[1] - a[1]) * 256 + (b[2] - a[2]);
    };
    auto in_ring = [&](int x, int y) {
        const double d = std::hypot(x - cx, y - cy);
        return d > inner && d < outer;
    };
    int count = 0;
    for (int vertical = 0; vertical < 2; ++vertical) {
        const int across = vertical ? image.height : image.width;
        const int along = vertical ? image.width : image.height;
        for (int i = 0; i + 1 < across; ++i) {
            int run = 0, last = 0;
            for (int j = 0; j < along; ++j) {
                const int x = vertical ? j : i, y = vertical ? i : j;
                const int s = !in_ring(x, y) ? 0
                              : vertical     ? step(x, y, x, y + 1)
                                             : step(x, y, x + 1, y);
                run = s != 0 && s == last ? run + 1 : (s != 0 ? 1 : 0);
                last = s;
                if (run == STRAIGHT_RUN + 1) ++count;
            }
        }
    }
    return count;
}

} // namespace

TEST_F(RenderBloomChain, AFaintWideHaloHasNoPlateausAtSixteenBits) {
    // A lone bright body (about 100 pixels across) on the background colour. Through its halo,
    // from 120 to 300 pixels out, the 8-bit chain stretches its coarsest levels into flat boxes
    // one step apart; the 16-bit chain with the composite's dither leaves no step edge running
    // straight for more than 20 pixels. A driver without 16-bit framebuffers gets the 8-bit
    // chain, with no error.
    struct DepthCase {
        GlProcLookup lookup;
        int bits;
        bool plateaus;
    };
    const DepthCase cases[] = {
        {no_deep_framebuffer_lookup, 8, true},
        {glfw_proc_lookup, 16, false},
    };
    const int32_t cube = 1;
    for (const DepthCase& c : cases) {
        reset_gl_resources();
        init_gl_resources_using(c.lookup);
        set_body_view();
        glClearColor(0.006f, 0.01f, 0.035f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (render_state.buffers_available) glEnableClientState(GL_VERTEX_ARRAY);
        draw_body(make_body(cube, 0.0f, 0.0f, 20.0f, 3.0f), 1.0f, 1.0f, 0.5f, BodyLook{});
        if (render_state.buffers_available) {
            glDisableClientState(GL_VERTEX_ARRAY);
            render_state.gl.bind_buffer(GL_ARRAY_BUFFER, 0);
            render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
        draw_bloom_pass(VIEW_WIDTH, VIEW_HEIGHT, 0.45f);
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << c.bits << " bits";
        EXPECT_EQ(render_state.framebuffers_available, 1) << c.bits << " bits";
        EXPECT_EQ(render_state.bloom_chain.bits, c.bits);
        const Image im = read_back_buffer();
        const int steps = straight_steps(im, VIEW_WIDTH / 2, VIEW_HEIGHT / 2, 120, 300);
        if (c.plateaus)
            EXPECT_GT(steps, 0) << c.bits << " bits";
        else
            EXPECT_EQ(steps, 0) << c.bits << " bits";
    }
}
