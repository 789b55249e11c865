// The GL resources the renderer shares: the run-time entry points of buffer and framebuffer
// objects, the per-shape static buffers built once from the finished catalogue, the frame-capture
// texture and the six-level bloom chain.
//
// A kind 1 shape of v vertices and e edges holds a vertex buffer of 12 v bytes (x, y, z float32)
// and an element buffer of 4 e bytes (two uint16 indices per edge); kind 2 only the element
// buffer; kind 0 nothing. The capture texture has power-of-two sides not below the frame's; bloom
// level i is the frame size halved i + 1 times (integer halving, never below 1).
//
// The frame reaches the capture texture and bloom level 0 by a blit from the back buffer where
// the driver takes one, which on a software renderer costs far less than glCopyTexSubImage2D from
// a window with samples; the first blit of each kind is checked, and a refused one falls back to
// the copy for the rest of the run.
//
// The capture texture, its blit target and the bloom chain belong to the view being drawn: a
// window of another monitor keeps its own in a ViewTargets record, exchanged with these while its
// context draws (framebuffers are not shared between contexts, and each frame has its own size).
#include "render/gl_resources.h"

#include "render/gl_api.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "shapes/animated.h"

using prismfall::shape_state;

namespace prismfall {

RenderState render_state = {};

} // namespace prismfall

using prismfall::render_state;

namespace {

// True when the space-separated list names the extension as a whole word.
bool has_extension(const char* list, const char* name) {
    const size_t length = strlen(name);
    for (const char* at = strstr(list, name); at; at = strstr(at + 1, name)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

// One entry point by name as its typed pointer, null when the lookup has none.
template <typename Proc> Proc look_up(GlProcLookup lookup, const char* name) {
    return reinterpret_cast<Proc>(lookup(name));
}

// True when the shape is rewritten every frame: an animated figure or a clock.
bool shape_is_dynamic(int32_t shape) {
    for (int32_t i = 0; i < shape_state.animated_shape_count; ++i)
        if (shape_state.animated_shapes[i].shape == shape) return true;
    for (int32_t clock : shape_state.clock_shapes)
        if (clock == shape) return true;
    return false;
}

// Higher-dimensional shapes stream their projected vertices whatever else they are.
uint8_t kind_of_shape(int32_t shape) {
    if (shape_state.catalogue.meshes[shape].dims != 3) return BUFFER_KIND_STREAM;
    return shape_is_dynamic(shape) ? BUFFER_KIND_DYNAMIC : BUFFER_KIND_STATIC;
}

// The mesh's edges as uint16 index pairs in the bound element buffer.
void fill_element_buffer(const ShapeMesh& mesh) {
    static uint16_t indices[MAX_MESH_EDGES][2];
    for (int32_t e = 0; e < mesh.edge_count; ++e) {
        indices[e][0] = (uint16_t)mesh.edges[e][0];
        indices[e][1] = (uint16_t)mesh.edges[e][1];
    }
    render_state.gl.buffer_data(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)mesh.edge_count * 4, indices,
                                GL_STATIC_DRAW);
}

// The first three coordinates of the mesh's vertices in the bound vertex buffer.
void fill_vertex_buffer(const ShapeMesh& mesh) {
    static float points[MAX_MESH_VERTICES][3];
    for (int32_t v = 0; v < mesh.vertex_count; ++v)
        for (int k = 0; k < 3; ++k)
            points[v][k] = mesh.vertices[v][k];
    render_state.gl.buffer_data(GL_ARRAY_BUFFER, (GLsizeiptr)mesh.vertex_count * 12, points,
                                GL_STATIC_DRAW);
}

// Buffers for one shape by its kind; kind 0 shapes get none.
void build_shape_buffers(int32_t shape) {
    const uint8_t kind = kind_of_shape(shape);
    render_state.buffer_kind[shape] = kind;
    if (kind == BUFFER_KIND_DYNAMIC) return;
    const ShapeMesh& mesh = shape_state.catalogue.meshes[shape];
    render_state.gl.gen_buffers(1, &render_state.element_buffers[shape]);
    render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, render_state.element_buffers[shape]);
    fill_element_buffer(mesh);
    if (kind != BUFFER_KIND_STATIC) return;
    render_state.gl.gen_buffers(1, &render_state.vertex_buffers[shape]);
    render_state.gl.bind_buffer(GL_ARRAY_BUFFER, render_state.vertex_buffers[shape]);
    fill_vertex_buffer(mesh);
}

// Defines the bound texture's image (RGB in the given internal format, no data) and its linear,
// clamped sampling.
void define_texture(int width, int height, GLint format = GL_RGB) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The current window's samples per pixel, and whether the driver can resolve and scale in one
// blit.
void read_frame_format(int& samples_per_pixel, int& scaled_resolve) {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    samples_per_pixel = samples > 0 ? samples : 0;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    scaled_resolve =
        extensions && has_extension(extensions, "GL_EXT_framebuffer_multisample_blit_scaled");
}

// The smallest power of two not below side.
int power_of_two_above(int side) {
    int result = 1;
    while (result < side)
        result <<= 1;
    return result;
}

int half_side(int side) {
    return side > 1 ? side >> 1 : 1;
}

} // namespace

void reset_gl_resources() {
    render_state.gl = {};
    render_state.framebuffers_available = 0;
    render_state.buffers_available = 0;
    memset(render_state.vertex_buffers, 0, sizeof render_state.vertex_buffers);
    memset(render_state.element_buffers, 0, sizeof render_state.element_buffers);
    memset(render_state.buffer_kind, 0, sizeof render_state.buffer_kind);
    render_state.stream_buffer = 0;
    render_state.capture_texture = 0;
    render_state.capture_width = render_state.capture_height = 0;
    render_state.capture_framebuffer = 0;
    render_state.frame_samples = 0;
    render_state.scaled_resolve_available = 0;
    render_state.capture_blit = render_state.halving_blit = BLIT_UNTRIED;
    render_state.bloom_chain = {};
}

void init_gl_resources_using(GlProcLookup lookup) {
    render_state.gl.gen_framebuffers =
        look_up<PFNGLGENFRAMEBUFFERSPROC>(lookup, "glGenFramebuffers");
    render_state.gl.bind_framebuffer =
        look_up<PFNGLBINDFRAMEBUFFERPROC>(lookup, "glBindFramebuffer");
    render_state.gl.framebuffer_texture_2d =
        look_up<PFNGLFRAMEBUFFERTEXTURE2DPROC>(lookup, "glFramebufferTexture2D");
    render_state.gl.delete_framebuffers =
        look_up<PFNGLDELETEFRAMEBUFFERSPROC>(lookup, "glDeleteFramebuffers");
    render_state.gl.check_framebuffer_status =
        look_up<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(lookup, "glCheckFramebufferStatus");
    render_state.gl.active_texture = look_up<PFNGLACTIVETEXTUREPROC>(lookup, "glActiveTexture");
    render_state.gl.blit_framebuffer =
        look_up<PFNGLBLITFRAMEBUFFERPROC>(lookup, "glBlitFramebuffer");
    read_frame_format(render_state.frame_samples, render_state.scaled_resolve_available);
    // The completeness test is optional: without it the chain is trusted as built.
    if (render_state.gl.gen_framebuffers && render_state.gl.bind_framebuffer &&
        render_state.gl.framebuffer_texture_2d && render_state.gl.delete_framebuffers)
        render_state.framebuffers_available = 1;

    render_state.gl.gen_buffers = look_up<PFNGLGENBUFFERSPROC>(lookup, "glGenBuffers");
    render_state.gl.bind_buffer = look_up<PFNGLBINDBUFFERPROC>(lookup, "glBindBuffer");
    render_state.gl.buffer_data = look_up<PFNGLBUFFERDATAPROC>(lookup, "glBufferData");
    if (!render_state.gl.gen_buffers || !render_state.gl.bind_buffer ||
        !render_state.gl.buffer_data)
        return;

    // The per-shape arrays are static: start every shape of the catalogue from zero.
    const int32_t count = shape_state.catalogue.shape_count;
    memset(render_state.vertex_buffers, 0, sizeof render_state.vertex_buffers);
    memset(render_state.element_buffers, 0, sizeof render_state.element_buffers);
    memset(render_state.buffer_kind, 0, sizeof render_state.buffer_kind);
    render_state.gl.gen_buffers(1, &render_state.stream_buffer);
    for (int32_t shape = 0; shape < count; ++shape)
        build_shape_buffers(shape);
    render_state.gl.bind_buffer(GL_ARRAY_BUFFER, 0);
    render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    render_state.buffers_available = 1;
}

namespace {

// Errors still pending from earlier calls would be taken for the blit's own.
constexpr int MAX_PENDING_ERRORS = 16; // a lost context may report an error on every query

void clear_gl_errors() {
    for (int i = 0; i < MAX_PENDING_ERRORS && glGetError() != GL_NO_ERROR; ++i) {}
}

// The capture texture as a blit target, made on the first copy; false when this driver cannot
// draw to it (the copy then goes through glCopyTexSubImage2D).
bool capture_target_ready() {
    if (!render_state.gl.blit_framebuffer || !render_state.gl.gen_framebuffers ||
        !render_state.gl.bind_framebuffer || !render_state.gl.framebuffer_texture_2d ||
        render_state.capture_blit == BLIT_REFUSED)
        return false;
    if (render_state.capture_framebuffer != 0) return true;
    render_state.gl.gen_framebuffers(1, &render_state.capture_framebuffer);
    render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, render_state.capture_framebuffer);
    render_state.gl.framebuffer_texture_2d(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                           render_state.capture_texture, 0);
    const bool complete =
        !render_state.gl.check_framebuffer_status ||
        render_state.gl.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) render_state.capture_blit = BLIT_REFUSED;
    return complete;
}

} // namespace

void capture_frame(int width, int height) {
    capture_frame_rectangle(width, height, 0, 0, width, height);
}

void capture_frame_rectangle(int width, int height, int x, int y, int rect_width, int rect_height) {
    const int texture_width = power_of_two_above(width);
    const int texture_height = power_of_two_above(height);
    if (render_state.capture_texture == 0) glGenTextures(1, &render_state.capture_texture);
    // Redefine only when the power-of-two size changes; a small resize reuses the image.
    if (texture_width != render_state.capture_width ||
        texture_height != render_state.capture_height) {
        glBindTexture(GL_TEXTURE_2D, render_state.capture_texture);
        define_texture(texture_width, texture_height);
        render_state.capture_width = texture_width;
        render_state.capture_height = texture_height;
    }
    glBindTexture(GL_TEXTURE_2D, render_state.capture_texture);
    if (rect_width <= 0 || rect_height <= 0) return;
    const int rect[4] = {x, y, x + rect_width, y + rect_height};
    if (!capture_target_ready() || !blit_from_frame(render_state.capture_framebuffer, rect, rect,
                                                    GL_NEAREST, render_state.capture_blit)) {
        glReadBuffer(GL_BACK);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, x, y, rect_width, rect_height);
    }
}

bool blit_from_frame(GLuint target, const int from[4], const int to[4], GLenum filter,
                     BlitState& state) {
    if (!render_state.gl.blit_framebuffer || state == BLIT_REFUSED) return false;
    if (state == BLIT_UNTRIED) clear_gl_errors();
    render_state.gl.bind_framebuffer(GL_READ_FRAMEBUFFER, 0);
    render_state.gl.bind_framebuffer(GL_DRAW_FRAMEBUFFER, target);
    glReadBuffer(GL_BACK);
    render_state.gl.blit_framebuffer(from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3],
                                     GL_COLOR_BUFFER_BIT, filter);
    render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, 0);
    if (state == BLIT_UNTRIED) state = glGetError() == GL_NO_ERROR ? BLIT_WORKS : BLIT_REFUSED;
    return state == BLIT_WORKS;
}

void begin_screen_pass(double width, double height) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0.0, width, 0.0, height);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void end_screen_pass() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void draw_textured_quad(float s0, float t0, float s1, float t1) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(s1, t0);
    glVertex2f(1.0f, 0.0f);
    glTexCoord2f(s1, t1);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(s0, t1);
    glVertex2f(0.0f, 1.0f);
    glEnd();
}

namespace {

// Binds the framebuffer and attaches the texture; false when the completeness test says the
// result cannot be drawn to. Without the test every attachment is trusted.
bool attach_level(GLuint framebuffer, GLuint texture) {
    render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, framebuffer);
    render_state.gl.framebuffer_texture_2d(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                           texture, 0);
    if (!render_state.gl.check_framebuffer_status) return true;
    return render_state.gl.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace

int bayer_index(int x, int y) {
    int index = 0;
    // The finest bit of the position gives the most significant digit of the index, so each
    // run of the order from 0 is spread evenly over the pattern, single pixels first.
    for (int bit = 1; bit < DITHER_SIDE; bit <<= 1) {
        const int bx = (x & bit) != 0, by = (y & bit) != 0;
        index = index * 4 + ((bx ^ by) << 1 | by); // in each 2 x 2: lower row 0 2, upper row 3 1
    }
    return index;
}

namespace {

// The dither as a 16-bit texture about 0.5 (added with a signed add that takes 0.5 off): cell
// values (index + 0.5) / 64 - 0.5 of one 8-bit step.
GLuint make_dither_texture() {
    constexpr int CELLS = DITHER_SIDE * DITHER_SIDE;
    uint16_t texels[CELLS * 3];
    for (int y = 0; y < DITHER_SIDE; ++y)
        for (int x = 0; x < DITHER_SIDE; ++x) {
            const double offset = ((bayer_index(x, y) + 0.5) / CELLS - 0.5) / 255.0;
            const uint16_t value = (uint16_t)std::lround((0.5 + offset) * 65535.0);
            for (int k = 0; k < 3; ++k)
                texels[3 * (y * DITHER_SIDE + x) + k] = value;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB16, DITHER_SIDE, DITHER_SIDE, 0, GL_RGB, GL_UNSIGNED_SHORT,
                 texels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

void delete_bloom_chain(BloomChain& chain) {
    if (chain.dither_texture) glDeleteTextures(1, &chain.dither_texture);
    render_state.gl.delete_framebuffers(BLOOM_LEVELS, chain.framebuffers);
    glDeleteTextures(BLOOM_LEVELS, chain.textures);
    render_state.gl.delete_framebuffers(BLOOM_LEVELS - 1, chain.blur_framebuffers + 1);
    glDeleteTextures(BLOOM_LEVELS - 1, chain.blur_textures + 1);
    chain = {};
}

// Makes the levels and their blur targets for a width x height frame in the texel format; false
// when one of them is incomplete (the names stay, for the caller to delete).
bool make_bloom_chain(BloomChain& chain, int width, int height, GLint format) {
    render_state.gl.gen_framebuffers(BLOOM_LEVELS, chain.framebuffers);
    glGenTextures(BLOOM_LEVELS, chain.textures);
    render_state.gl.gen_framebuffers(BLOOM_LEVELS - 1, chain.blur_framebuffers + 1);
    glGenTextures(BLOOM_LEVELS - 1, chain.blur_textures + 1);
    int level_width = width, level_height = height;
    for (int i = 0; i < BLOOM_LEVELS; ++i) {
        level_width = half_side(level_width);
        level_height = half_side(level_height);
        chain.widths[i] = level_width;
        chain.heights[i] = level_height;
        glBindTexture(GL_TEXTURE_2D, chain.textures[i]);
        define_texture(level_width, level_height, format);
        if (!attach_level(chain.framebuffers[i], chain.textures[i])) return false;
        if (i == 0) continue;
        glBindTexture(GL_TEXTURE_2D, chain.blur_textures[i]);
        define_texture(level_width + 2 * BLUR_BORDER, level_height + 2 * BLUR_BORDER, format);
        if (!attach_level(chain.blur_framebuffers[i], chain.blur_textures[i])) return false;
    }
    return true;
}

} // namespace

ViewTargets new_view_targets() {
    ViewTargets fresh = {};
    read_frame_format(fresh.frame_samples, fresh.scaled_resolve_available);
    fresh.capture_blit = fresh.halving_blit = BLIT_UNTRIED;
    return fresh;
}

void swap_view_targets(ViewTargets& targets) {
    std::swap(render_state.capture_texture, targets.capture_texture);
    std::swap(render_state.capture_width, targets.capture_width);
    std::swap(render_state.capture_height, targets.capture_height);
    std::swap(render_state.capture_framebuffer, targets.capture_framebuffer);
    std::swap(render_state.frame_samples, targets.frame_samples);
    std::swap(render_state.scaled_resolve_available, targets.scaled_resolve_available);
    std::swap(render_state.capture_blit, targets.capture_blit);
    std::swap(render_state.halving_blit, targets.halving_blit);
    std::swap(render_state.bloom_chain, targets.bloom_chain);
}

void release_view_targets(ViewTargets& targets) {
    if (targets.bloom_chain.framebuffers[0] != 0) delete_bloom_chain(targets.bloom_chain);
    if (targets.capture_framebuffer != 0)
        render_state.gl.delete_framebuffers(1, &targets.capture_framebuffer);
    if (targets.capture_texture != 0) glDeleteTextures(1, &targets.capture_texture);
    targets = {};
}

bool build_bloom_chain(int width, int height) {
    if (!render_state.framebuffers_available) return false;
    BloomChain& chain = render_state.bloom_chain;
    if (width == chain.built_width && height == chain.built_height && chain.framebuffers[0] != 0)
        return true;
    if (chain.framebuffers[0] != 0) delete_bloom_chain(chain);
    // A deeper format is kept only where the completeness test vouches for it.
    const int first = render_state.gl.check_framebuffer_status ? 0 : BLOOM_FORMAT_COUNT - 1;
    for (int f = first; f < BLOOM_FORMAT_COUNT; ++f) {
        if (make_bloom_chain(chain, width, height, BLOOM_FORMATS[f].internal_format)) {
            render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, 0);
            chain.bits = BLOOM_FORMATS[f].bits;
            if (chain.bits > 8) chain.dither_texture = make_dither_texture();
            chain.built_width = width;
            chain.built_height = height;
            return true;
        }
        render_state.gl.bind_framebuffer(GL_FRAMEBUFFER, 0);
        delete_bloom_chain(chain);
    }
    // Not even 8 bits: this context cannot bloom at all, so give it up for good.
    render_state.framebuffers_available = 0;
    return false;
}
