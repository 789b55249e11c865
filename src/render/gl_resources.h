// The GL resources the renderer shares: the buffer-object and framebuffer-object entry points
// looked up at run time, the static per-shape buffers, the frame-capture texture and the
// six-level bloom chain.
//
// Per-shape buffers by kind: 0 rewritten every frame (animated figures, clocks): none, drawn in
// immediate mode; 1 fixed 3-D mesh: vertex buffer (12 bytes per vertex) and element buffer (4
// bytes per edge); 2 higher-dimensional: element buffer, vertices streamed per body. Without
// buffer objects every mesh is drawn in immediate mode; without framebuffer objects the glow
// falls back to the legacy passes.
#pragma once

#include "render/gl_api.h"
#include "render/view.h"
#include <cstdint>

#include "shapes/mesh.h"

inline constexpr int BLOOM_LEVELS = 6; // bloom chain depth; level 0 is half the frame

// Per-shape buffer kinds.
inline constexpr uint8_t BUFFER_KIND_DYNAMIC = 0; // rewritten every frame, immediate mode
inline constexpr uint8_t BUFFER_KIND_STATIC = 1;  // static vertex and element buffers
inline constexpr uint8_t BUFFER_KIND_STREAM = 2;  // static elements, streamed vertices

// Looks up one GL entry point by name (glfwGetProcAddress in the programs).
using GlProcLookup = void* (*)(const char* name);

// The run-time entry points; each may be null.
struct GlEntryPoints {
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebuffer_texture_2d;
    PFNGLDELETEFRAMEBUFFERSPROC delete_framebuffers;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC check_framebuffer_status; // optional
    // Optional, for the bloom's dither; the name comes with GL 1.3, as do the combine modes.
    PFNGLACTIVETEXTUREPROC active_texture;
    // Optional: with it the frame copies and the first bloom level come from the back buffer by
    // the driver's blit, which also resolves a multisampled frame in the same step.
    PFNGLBLITFRAMEBUFFERPROC blit_framebuffer;
    PFNGLGENBUFFERSPROC gen_buffers;
    PFNGLBINDBUFFERPROC bind_buffer;
    PFNGLBUFFERDATAPROC buffer_data;
};

inline constexpr int BLUR_BORDER = 1; // texels of a blur target beyond its level on every side

// The six bloom levels and the frame size they were built for. Each level below the first also
// has a blur target: the level blurred at its own resolution, with a border of BLUR_BORDER
// texels all round holding the blur of the clamped edge, which the level above then samples.
struct BloomChain {
    GLuint framebuffers[BLOOM_LEVELS];
    GLuint textures[BLOOM_LEVELS];
    GLuint blur_framebuffers[BLOOM_LEVELS]; // index 0 unused
    GLuint blur_textures[BLOOM_LEVELS];     // index 0 unused
    int widths[BLOOM_LEVELS];
    int heights[BLOOM_LEVELS];
    int built_width, built_height; // 0 until first built
    int bits;                      // per channel of every texture of the chain; 0 until built
    GLuint dither_texture;         // DITHER_SIDE square, 16 bits; 0 unless bits is 16
};

// The ordered dither the composite adds over a 16-bit chain: a DITHER_SIDE x DITHER_SIDE Bayer
// pattern, repeated over the frame pixel for pixel, of under one step of an 8-bit frame in all,
// centred on 0 so the mean brightness stays.
inline constexpr int DITHER_SIDE = 8;

// The Bayer index of cell (x, y) of the dither pattern, 0 .. DITHER_SIDE^2 - 1, row y = 0 at the
// bottom: the standard recursive matrix, whose cells of index below 4 form the 2 x 2 matrix half
// the pattern's side apart and those below 16 the 4 x 4 one a quarter apart, so that whatever
// part of the pattern a rounding keeps is spread over single pixels.
int bayer_index(int x, int y);

// A texel format of the bloom chain: unsigned normalised, so every value saturates at 1.
struct BloomFormat {
    GLint internal_format;
    int bits; // per channel
};

// The chain's formats, best first; the first whose framebuffers the driver completes is used.
// 16 bits keep a faint, wide glow from falling into one-step plateaus; 8 bits are the fallback.
inline constexpr int BLOOM_FORMAT_COUNT = 3;
inline constexpr BloomFormat BLOOM_FORMATS[BLOOM_FORMAT_COUNT] = {
    {GL_RGB16, 16},  // 16 bits per channel
    {GL_RGBA16, 16}, // where RGB16 cannot be drawn to but RGBA16 can
    {GL_RGB, 8},     // 8 bits per channel
};

// Whether the driver takes a kind of blit from the back buffer: tried once, on first use, and
// never again once refused (a driver may refuse a resolve between unlike formats).
enum BlitState : uint8_t { BLIT_UNTRIED, BLIT_WORKS, BLIT_REFUSED };

namespace prismfall {

// The render room's state: one record in static storage, all zero at process start.
struct RenderState {
    GlEntryPoints gl;
    int framebuffers_available; // 1 when the bloom chain can be built; 0 for good once it fails
    int buffers_available;      // 1 when the per-shape buffers exist
    GLuint vertex_buffers[MAX_SHAPES];  // kind 1 shapes
    GLuint element_buffers[MAX_SHAPES]; // kind 1 and 2 shapes
    uint8_t buffer_kind[MAX_SHAPES];
    GLuint stream_buffer; // refilled for every kind 2 body
    GLuint capture_texture;
    int capture_width, capture_height; // power-of-two sides, 0 until first capture
    GLuint capture_framebuffer;        // capture_texture as a blit target, 0 until the first blit
    int frame_samples;                 // samples per pixel of the window's framebuffer, 0 for one
    int scaled_resolve_available;      // 1 when one blit can both resolve and scale the frame
    BlitState capture_blit;            // the frame, pixel for pixel, into the capture texture
    BlitState halving_blit;            // the frame, halved, into bloom level 0
    BloomChain bloom_chain;
    Camera camera;                                // the viewer (render/view.h)
    float scratch_vertices[MAX_MESH_VERTICES][3]; // the current body's 3-D vertices
};

extern RenderState render_state;

} // namespace prismfall

// What one window's context owns beside the objects it shares with the first one: the frame
// copy, the bloom chain and the blits of its own framebuffer. The globals above hold the current
// view's; another view's wait in a record like this while its context is not drawn.
struct ViewTargets {
    GLuint capture_texture;
    int capture_width, capture_height;
    GLuint capture_framebuffer;
    int frame_samples;
    int scaled_resolve_available;
    BlitState capture_blit, halving_blit;
    BloomChain bloom_chain;
};

// A view's targets for the context now current: nothing made yet, its framebuffer's format read.
ViewTargets new_view_targets();
// Exchanges the current view's targets with the record's: called once with a view's context
// made current, and once more before another view is drawn.
void swap_view_targets(ViewTargets& targets);
// Deletes the record's textures and framebuffers, with its context current (the textures would
// outlive the context, whose share group keeps them).
void release_view_targets(ViewTargets& targets);

// Forgets every resource (as after losing the context), so a new context can be set up.
void reset_gl_resources();

// Looks up the entry points and builds the per-shape buffers of the finished catalogue, with the
// window's context current, through lookup.
void init_gl_resources_using(GlProcLookup lookup);

// Copies the back buffer (width x height pixels) into capture_texture and leaves it bound.
void capture_frame(int width, int height);
// The same for the rectangle of rect_width x rect_height pixels at (x, y) of the frame only, which
// lands where it would in a full copy; the texture fits the frame, even for an empty rectangle.
void capture_frame_rectangle(int width, int height, int x, int y, int rect_width, int rect_height);

// Blits the rectangle from of the back buffer (x0, y0, x1, y1, pixels) into the rectangle to of
// the framebuffer target with the filter, and binds framebuffer 0 again. The first blit of a
// kind is checked: false when the driver refuses it, which state then records for good, so the
// caller falls back to a copy.
bool blit_from_frame(GLuint target, const int from[4], const int to[4], GLenum filter,
                     BlitState& state);

// Pushes both matrices and sets a flat view of width x height units (y up, origin at the lower
// left) under an identity model-view, for the passes drawn over the finished frame.
void begin_screen_pass(double width, double height);
// Pops both matrices, the projection first, and leaves the model-view selected.
void end_screen_pass();

// One quad over the unit square with the texture rectangle (s0, t0) .. (s1, t1).
void draw_textured_quad(float s0, float t0, float s1, float t1);

// Makes the bloom chain fit a frame of width x height, rebuilding it only when the exact size
// changed, in the first of BLOOM_FORMATS the driver completes (8 bits when it has no
// completeness test). False when not even the 8-bit framebuffers are complete (bloom is then
// off for good and this frame's bloom pass is abandoned) or when framebuffers are not available.
bool build_bloom_chain(int width, int height);
