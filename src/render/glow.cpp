// Bloom and legacy glow.
//
// Bloom works in the unit square under an orthographic projection, one textured quad per step.
// Level 0 is the frame halved: blitted from the back buffer where the driver can resolve and
// halve in one step, else drawn from the capture (whose power-of-two texture holds the frame in
// its lower left W x H texels). Each further level is drawn from the one above it, bilinear
// filtering doing the averaging. The blur then runs upward, additively: level k gains 0.78 x a
// blurred copy of level k + 1, so level 0 ends up holding every level. The chain's channels are
// unsigned normalised (16 bits where the driver draws to them, else 8), so every step saturates
// at 1.
//
// Sampling a level with the nine taps from the level above is the same as blurring the level on
// its own grid and sampling that linearly once (the taps are whole texels apart, so the filter
// and the kernel commute). So the large levels are blurred at their own size, 4 taps per texel,
// and the level above adds the result with one quad: about a fifth of the fill of nine taps at
// the larger size. Small levels keep the nine taps, which cost less than a framebuffer switch.
#include "render/glow.h"

#include "base/frame_state.h"
#include "render/gl_resources.h"

#include "render/gl_api.h"

#include <cmath>

using prismfall::frame_state;
using prismfall::render_state;

namespace {

// Level 0 straight from the back buffer in one blit, resolved and halved with linear filtering
// as the quad over the copy would halve it, without the copy of the whole frame. False where
// the driver cannot: a multisampled frame needs the scaled resolve.
bool blit_level_zero(int width, int height) {
    if (render_state.frame_samples > 0 && !render_state.scaled_resolve_available) return false;
    const GLenum filter = render_state.frame_samples > 0 ? GL_SCALED_RESOLVE_NICEST_EXT : GL_LINEAR;
    const int frame[4] = {0, 0, width, height};
    const int level[4] = {0, 0, render_state.bloom_chain.widths[0],
                          render_state.bloom_chain.heights[0]};
    return blit_from_frame(render_state.bloom_chain.framebuffers[0], frame, level, filter,
                           render_state.halving_blit);
}

// Halves the image down the chain from level first on: level 0 from the frame copy, each level
// from the one above.
void downsample_chain(int width, int height, int first) {
    for (int i = first; i < BLOOM_LEVELS; ++i) {
        render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, render_state.bloom_chain.framebuffers[i]);
        glViewport(0, 0, render_state.bloom_chain.widths[i], render_state.bloom_chain.heights[i]);
        if (i == 0) {
            glBindTexture(GL_TEXTURE_2D, render_state.capture_texture);
            draw_textured_quad(0.0f, 0.0f, (float)width / (float)render_state.capture_width,
                               (float)height / (float)render_state.capture_height);
        } else {
            glBindTexture(GL_TEXTURE_2D, render_state.bloom_chain.textures[i - 1]);
            draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);
        }
    }
}

// The level's 3 x 3 binomial blur into its blur target, at the level's own resolution, where the
// four linear taps land exactly between texels. The target's border texels take the blur of the
// clamped edge, so that the level above reads every texel it would have read from the level itself.
void blur_level(int level) {
    const int width = render_state.bloom_chain.widths[level],
              height = render_state.bloom_chain.heights[level];
    render_state.gl.bind_framebuffer(GL_FRAMEBUFFER,
                                     render_state.bloom_chain.blur_framebuffers[level]);
    glViewport(0, 0, width + 2 * BLUR_BORDER, height + 2 * BLUR_BORDER);
    glBindTexture(GL_TEXTURE_2D, render_state.bloom_chain.textures[level]);
    const float dx = 1.0f / (float)width, dy = 1.0f / (float)height;
    const float s0 = -BLUR_BORDER * dx, s1 = 1.0f + BLUR_BORDER * dx;
    const float t0 = -BLUR_BORDER * dy, t1 = 1.0f + BLUR_BORDER * dy;
    glDisable(GL_BLEND); // the first tap replaces what the target held
    for (const BlurTap& tap : BLUR_TAPS) {
        const float w = (float)tap.weight * BLUR_TAP_UNIT;
        const float s = 0.5f * (float)tap.dx * dx, t = 0.5f * (float)tap.dy * dy;
        glColor3f(w, w, w);
        draw_textured_quad(s0 + s, t0 + t, s1 + s, t1 + t);
        glEnable(GL_BLEND); // the others add to it
    }
}

// Level k gains 0.78 x level k + 1 sampled by the nine taps, into its bound framebuffer.
void add_nine_taps(int k) {
    glBindTexture(GL_TEXTURE_2D, render_state.bloom_chain.textures[k + 1]);
    const float dx = 1.0f / (float)render_state.bloom_chain.widths[k + 1];
    const float dy = 1.0f / (float)render_state.bloom_chain.heights[k + 1];
    for (const BlurTap& tap : KERNEL_TAPS) {
        const float w = (float)tap.weight * BLUR_TAP_UNIT * BLUR_GAIN;
        const float s = (float)tap.dx * dx, t = (float)tap.dy * dy;
        glColor3f(w, w, w);
        draw_textured_quad(s, t, s + 1.0f, t + 1.0f);
    }
}

// Adds to each level, from the second smallest up to level 0, 0.78 x the blurred level below:
// on a large level the blur target, sampled where the nine taps would have sampled the level
// below itself; on a small one the nine taps.
void blur_up_chain() {
    for (int k = BLOOM_LEVELS - 2; k >= 0; --k) {
        const bool small =
            render_state.bloom_chain.widths[k] * render_state.bloom_chain.heights[k] <=
            NINE_TAP_MAX_TEXELS;
        if (!small) blur_level(k + 1);
        render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, render_state.bloom_chain.framebuffers[k]);
        glViewport(0, 0, render_state.bloom_chain.widths[k], render_state.bloom_chain.heights[k]);
        if (small) {
            add_nine_taps(k);
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, render_state.bloom_chain.blur_textures[k + 1]);
        const float across = (float)(render_state.bloom_chain.widths[k + 1] + 2 * BLUR_BORDER);
        const float up = (float)(render_state.bloom_chain.heights[k + 1] + 2 * BLUR_BORDER);
        glColor3f(BLUR_GAIN, BLUR_GAIN, BLUR_GAIN);
        draw_textured_quad(BLUR_BORDER / across, BLUR_BORDER / up, 1.0f - BLUR_BORDER / across,
                           1.0f - BLUR_BORDER / up);
    }
}

// Texture unit 1 adds the dither to what unit 0 made of level 0, pixel for pixel over a frame of
// width x height: a signed add, so the pattern's 0.5 comes off again.
void begin_dither(int width, int height) {
    render_state.gl.active_texture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, render_state.bloom_chain.dither_texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_ADD_SIGNED);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
    const GLfloat s_plane[4] = {(GLfloat)width / DITHER_SIDE, 0.0f, 0.0f, 0.0f};
    const GLfloat t_plane[4] = {0.0f, (GLfloat)height / DITHER_SIDE, 0.0f, 0.0f};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, s_plane);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, t_plane);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    render_state.gl.active_texture(GL_TEXTURE0);
}

void end_dither() {
    render_state.gl.active_texture(GL_TEXTURE1);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    render_state.gl.active_texture(GL_TEXTURE0);
}

// Adds the gain x level 0 over the frame. Vertex colours saturate at 1, so a gain above 1 is
// split over several equal quads. Over a 16-bit chain the first quad carries the dither, so the
// frame's last rounding leaves no flat plateaus of one step.
void composite(float gain, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, render_state.bloom_chain.textures[0]);
    const int quads = gain > 1.0f ? (int)std::ceil(gain) : 1;
    const float share = gain / (float)quads;
    const bool dither =
        render_state.bloom_chain.dither_texture != 0 && render_state.gl.active_texture;
    glColor3f(share, share, share);
    for (int q = 0; q < quads; ++q) {
        if (dither && q == 0) begin_dither(width, height);
        draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);
        if (dither && q == 0) end_dither();
    }
}

} // namespace

void draw_bloom_pass(int width, int height, float glow) {
    if (!build_bloom_chain(width, height)) return;
    const bool level_zero_done = blit_level_zero(width, height);
    if (!level_zero_done) capture_frame(width, height);

    begin_screen_pass(1.0, 1.0); // the unit square

    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    downsample_chain(width, height, level_zero_done ? 1 : 0);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    blur_up_chain();

    render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    composite(BLOOM_COMPOSITE_GAIN * glow, width, height);

    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_TEXTURE_2D);
    end_screen_pass();
}

float legacy_glow_width(int pass, float line_width, float widest) {
    if (pass > LEGACY_WIDENED_PASSES) return widest;
    const float t = (float)pass / (float)LEGACY_WIDENED_PASSES;
    const float width = t * (widest - line_width) + line_width;
    return width > 1.0f ? width : 1.0f;
}

void draw_legacy_glow(int32_t shape, Rgb colour, float alpha, float line_width, float glow) {
    const float widest = frame_state.max_line_width;
    const float widened_alpha = alpha * glow * LEGACY_WIDENED_ALPHA;
    for (int j = 1; j <= LEGACY_WIDENED_PASSES; ++j) {
        const float t = (float)j / (float)LEGACY_WIDENED_PASSES;
        const float fade = (1.0f - t) * (1.0f - t);
        glColor4f(colour.r, colour.g, colour.b, fade * widened_alpha);
        glLineWidth(legacy_glow_width(j, line_width, widest));
        draw_mesh(shape);
    }

    glLineWidth(legacy_glow_width(LEGACY_WIDENED_PASSES + 1, line_width, widest));
    const float enlarged_alpha = alpha * glow * LEGACY_ENLARGED_ALPHA;
    for (int k = 1; k <= LEGACY_ENLARGED_PASSES; ++k) {
        const float f = (float)k / (float)LEGACY_ENLARGED_PASSES;
        const float scale = (LEGACY_SCALE_STEP * f + LEGACY_SCALE_BASE) * glow + 1.0f;
        glColor4f(colour.r, colour.g, colour.b, enlarged_alpha * (1.0f - LEGACY_ALPHA_TAPER * f));
        glPushMatrix();
        glScalef(scale, scale, scale);
        draw_mesh(shape);
        glPopMatrix();
    }
}
