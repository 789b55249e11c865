// The contact sheet: each entry drawn the way the program draws a body (additive, smoothed,
// multisampled lines on the near-black blue) at one fixed oblique view, one cell at a time, with
// its catalogue index in the stroke font in the strip under it.
//
// A hidden window's back buffer may hold nothing that can be read back, so the cells are drawn
// into a 4x multisampled framebuffer object, resolved by a blit into a single-sample one and read
// from there. The image is written one row of cells at a time, so its height costs no memory.
#include "shapes/inspector.h"

#include "app/font.h"
#include "base/angles.h"
#include "base/print.h"
#include "shapes/mesh.h"
#include "shapes/png_writer.h"

#include "render/gl_api.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

using prismfall::shape_state;

namespace {

// The program's near-black blue, as fractions of full intensity.
constexpr GLfloat BACKGROUND_RGB[3] = {0.006f, 0.01f, 0.035f};
// Light cyan-blue lines, as fractions; the alpha weights each line in the additive blend.
constexpr GLfloat LINE_RGBA[4] = {0.55f, 0.85f, 1.0f, 0.9f};
// Warm near-white label text, as fractions; set apart from the drawings' blue, at full weight.
constexpr GLfloat LABEL_RGBA[4] = {0.95f, 0.92f, 0.8f, 1.0f};
constexpr int SHEET_SAMPLES = 4;          // multisamples per pixel, as the program's window
constexpr double VIEW_FOV_DEGREES = 30.0; // vertical field of view of each cell
// Share of the half-cell that a unit sphere's outline reaches; the rest is margin.
constexpr double VIEW_FILL = 0.88;
constexpr double VIEW_TILT_DEGREES = 20.0;    // about x: shows the top of the shape
constexpr double VIEW_TURN_DEGREES = -40.0;   // about y: shows a side face beside the front
constexpr double VIEW_NEAR = 0.1;             // near plane, world units from the eye
constexpr double VIEW_FAR = 100.0;            // far plane, world units; raw-coordinate shapes fit
constexpr float LINE_WIDTH_PER_CELL = 0.008f; // line width per pixel of cell edge
constexpr float MIN_LINE_WIDTH = 1.0f;        // pixels
constexpr float MAX_LINE_WIDTH = 4.0f;        // pixels
constexpr int HIDDEN_WINDOW_EDGE = 64;        // pixels; the window is never shown nor drawn to
constexpr int RGB_CHANNELS = 3;               // bytes per pixel read back and written
constexpr int ERROR_CAPACITY = 320;           // bytes for one failure line

// Framebuffer-object entry points, looked up by name once the context is current.
struct FramebufferApi {
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC delete_framebuffers;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebuffer_renderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC check_framebuffer_status;
    PFNGLGENRENDERBUFFERSPROC gen_renderbuffers;
    PFNGLDELETERENDERBUFFERSPROC delete_renderbuffers;
    PFNGLBINDRENDERBUFFERPROC bind_renderbuffer;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC renderbuffer_storage_multisample;
    PFNGLBLITFRAMEBUFFERPROC blit_framebuffer;
};

// The GL side of one sheet: a hidden window for the context and the two framebuffers one cell
// (its square and its label strip) is drawn into and read back from.
struct CellTarget {
    GLFWwindow* window;
    FramebufferApi api;
    GLuint sample_framebuffer; // multisampled, drawn into
    GLuint sample_renderbuffer;
    GLuint resolve_framebuffer; // single-sample, read back
    GLuint resolve_renderbuffer;
    int32_t width;  // pixels
    int32_t height; // pixels
};

template <typename Function> bool look_up(Function& function, const char* name) {
    function = reinterpret_cast<Function>(glfwGetProcAddress(name));
    return function != nullptr;
}

bool load_framebuffer_api(FramebufferApi& api) {
    bool found = look_up(api.gen_framebuffers, "glGenFramebuffers");
    found = look_up(api.delete_framebuffers, "glDeleteFramebuffers") && found;
    found = look_up(api.bind_framebuffer, "glBindFramebuffer") && found;
    found = look_up(api.framebuffer_renderbuffer, "glFramebufferRenderbuffer") && found;
    found = look_up(api.check_framebuffer_status, "glCheckFramebufferStatus") && found;
    found = look_up(api.gen_renderbuffers, "glGenRenderbuffers") && found;
    found = look_up(api.delete_renderbuffers, "glDeleteRenderbuffers") && found;
    found = look_up(api.bind_renderbuffer, "glBindRenderbuffer") && found;
    found =
        look_up(api.renderbuffer_storage_multisample, "glRenderbufferStorageMultisample") && found;
    found = look_up(api.blit_framebuffer, "glBlitFramebuffer") && found;
    return found;
}

// A glX lookup hands back an address even for entry points the driver lacks, so the context
// must also claim framebuffer objects before the addresses are trusted.
bool has_framebuffer_objects(GLFWwindow* window) {
    if (glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MAJOR) >= 3) return true;
    return glfwExtensionSupported("GL_ARB_framebuffer_object") == GLFW_TRUE;
}

const char* glfw_reason() {
    const char* description = nullptr;
    glfwGetError(&description);
    return description ? description : "no reason given";
}

bool make_framebuffer(const FramebufferApi& api, int samples, int32_t width, int32_t height,
                      GLuint& framebuffer, GLuint& renderbuffer) {
    api.gen_renderbuffers(1, &renderbuffer);
    api.bind_renderbuffer(GL_RENDERBUFFER, renderbuffer);
    api.renderbuffer_storage_multisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    api.bind_renderbuffer(GL_RENDERBUFFER, 0);
    api.gen_framebuffers(1, &framebuffer);
    api.bind_framebuffer(GL_FRAMEBUFFER, framebuffer);
    api.framebuffer_renderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                 renderbuffer);
    const bool complete = api.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    api.bind_framebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void close_target(CellTarget& target) {
    if (!target.window) return;
    if (target.api.delete_framebuffers) {
        target.api.delete_framebuffers(1, &target.sample_framebuffer);
        target.api.delete_framebuffers(1, &target.resolve_framebuffer);
        target.api.delete_renderbuffers(1, &target.sample_renderbuffer);
        target.api.delete_renderbuffers(1, &target.resolve_renderbuffer);
    }
    glfwDestroyWindow(target.window);
    target.window = nullptr;
    glfwTerminate();
}

bool open_target(CellTarget& target, int32_t width, int32_t height, char* error, size_t capacity) {
    target = CellTarget{};
    target.width = width;
    target.height = height;
    if (!glfwInit()) {
        format_text(error, capacity, "cannot initialise GLFW: %s", glfw_reason());
        return false;
    }
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, SHEET_SAMPLES);
    target.window = glfwCreateWindow(HIDDEN_WINDOW_EDGE, HIDDEN_WINDOW_EDGE, "prismfall-shapes",
                                     nullptr, nullptr);
    if (!target.window) {
        format_text(error, capacity, "cannot create a window with a GL context: %s", glfw_reason());
        glfwTerminate();
        return false;
    }
    glfwMakeContextCurrent(target.window);
    if (!has_framebuffer_objects(target.window) || !load_framebuffer_api(target.api)) {
        target.api = FramebufferApi{};
        format_text(error, capacity, "the GL context has no framebuffer objects");
        close_target(target);
        return false;
    }
    const bool sampled = make_framebuffer(target.api, SHEET_SAMPLES, width, height,
                                          target.sample_framebuffer, target.sample_renderbuffer);
    const bool resolved = make_framebuffer(target.api, 0, width, height, target.resolve_framebuffer,
                                           target.resolve_renderbuffer);
    if (!sampled || !resolved) {
        format_text(error, capacity, "cannot set up a %dx%d multisampled framebuffer", width,
                    height);
        close_target(target);
        return false;
    }
    return true;
}

// The eye distance at which a unit sphere's outline spans VIEW_FILL of the half field of view.
double view_distance() {
    const double half_fov = VIEW_FOV_DEGREES * 0.5 * PI / 180.0;
    return 1.0 / std::sin(std::atan(VIEW_FILL * std::tan(half_fov)));
}

float line_width(int32_t cell) {
    const float width = (float)cell * LINE_WIDTH_PER_CELL;
    if (width < MIN_LINE_WIDTH) return MIN_LINE_WIDTH;
    if (width > MAX_LINE_WIDTH) return MAX_LINE_WIDTH;
    return width;
}

// Where each extra coordinate (3, 4, 5) of a higher-dimensional entry leans in the picture: an
// oblique shadow in which a tesseract reads as a cube inside a cube.
constexpr float HIGH_DIMENSION_LEAN[3][3] = {
    {0.55f, 0.45f, 0.35f}, // coordinate 3
    {-0.45f, 0.55f, 0.3f}, // coordinate 4
    {0.35f, -0.3f, 0.6f},  // coordinate 5
};

// The entry's vertices in three dimensions: as stored, or the oblique shadow of a
// higher-dimensional entry scaled back to unit radius.
void shadow_vertices(const ShapeMesh& mesh, float out[MAX_MESH_VERTICES][3]) {
    float largest = 0.0f;
    for (int i = 0; i < mesh.vertex_count; ++i) {
        for (int c = 0; c < 3; ++c) {
            out[i][c] = mesh.vertices[i][c];
            for (int k = 3; k < mesh.dims; ++k)
                out[i][c] += mesh.vertices[i][k] * HIGH_DIMENSION_LEAN[k - 3][c];
        }
        largest = std::fmax(largest, std::sqrt(out[i][0] * out[i][0] + out[i][1] * out[i][1] +
                                               out[i][2] * out[i][2]));
    }
    if (mesh.dims <= 3 || largest <= 0.0f) return;
    for (int i = 0; i < mesh.vertex_count; ++i) {
        for (int c = 0; c < 3; ++c)
            out[i][c] /= largest;
    }
}

// An edge outside the vertex list is skipped rather than read past the mesh.
void submit_edges(const ShapeMesh& mesh) {
    static float shadow[MAX_MESH_VERTICES][3];
    shadow_vertices(mesh, shadow);
    glBegin(GL_LINES);
    for (int i = 0; i < mesh.edge_count; ++i) {
        const int a = mesh.edges[i][0];
        const int b = mesh.edges[i][1];
        if (a < 0 || b < 0 || a >= mesh.vertex_count || b >= mesh.vertex_count) continue;
        glVertex3fv(shadow[a]);
        glVertex3fv(shadow[b]);
    }
    glEnd();
}

// The program's line state (additive blend, smoothed and multisampled lines) in the given
// width and colour; the caller has pushed the attributes it changes.
void set_line_state(float width, const GLfloat rgba[4]) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_MULTISAMPLE);
    glLineWidth(width);
    glColor4fv(rgba);
}

// The attributes a drawing in a cell changes, pushed before and popped after it.
constexpr GLbitfield LINE_STATE_BITS = GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT |
                                       GL_HINT_BIT | GL_VIEWPORT_BIT | GL_CURRENT_BIT;

// Draws the mesh into the square above the label strip, leaving every piece of state as found.
void draw_mesh_in_cell(const ShapeMesh& mesh, const SheetLayout& layout) {
    glPushAttrib(LINE_STATE_BITS);
    glViewport(0, layout.label, layout.cell, layout.cell);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(VIEW_FOV_DEGREES, 1.0, VIEW_NEAR, VIEW_FAR);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(0.0, 0.0, -view_distance());
    glRotated(VIEW_TILT_DEGREES, 1.0, 0.0, 0.0);
    glRotated(VIEW_TURN_DEGREES, 0.0, 1.0, 0.0);
    set_line_state(line_width(layout.cell), LINE_RGBA);
    submit_edges(mesh);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// Writes the entry's catalogue index into the label strip in strip pixels, y up, leaving every
// piece of state as found.
void draw_label_in_cell(int32_t entry, const SheetLayout& layout) {
    const SheetLabel label = sheet_label(layout, entry);
    glPushAttrib(LINE_STATE_BITS);
    glViewport(0, 0, layout.cell, layout.label);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0.0, layout.cell, 0.0, layout.label);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    set_line_state(label.line_width, LABEL_RGBA);
    draw_text(label.text, label.x, label.y, label.size);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// Renders one cell (entry < 0: an empty grid place) and reads it back, bottom row first.
void render_cell(const CellTarget& target, const SheetLayout& layout, int32_t entry,
                 uint8_t* pixels) {
    const FramebufferApi& api = target.api;
    api.bind_framebuffer(GL_FRAMEBUFFER, target.sample_framebuffer);
    glPushAttrib(GL_VIEWPORT_BIT | GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, target.width, target.height);
    glClearColor(BACKGROUND_RGB[0], BACKGROUND_RGB[1], BACKGROUND_RGB[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
    if (entry >= 0) {
        draw_mesh_in_cell(shape_state.catalogue.meshes[entry], layout);
        draw_label_in_cell(entry, layout);
    }
    api.bind_framebuffer(GL_READ_FRAMEBUFFER, target.sample_framebuffer);
    api.bind_framebuffer(GL_DRAW_FRAMEBUFFER, target.resolve_framebuffer);
    api.blit_framebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
    api.bind_framebuffer(GL_FRAMEBUFFER, target.resolve_framebuffer);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    glPopClientAttrib();
    api.bind_framebuffer(GL_FRAMEBUFFER, 0);
}

// Copies a cell read back bottom-up into its column of the strip, which runs top-down.
void place_cell(const uint8_t* cell_pixels, const CellTarget& target, const SheetLayout& layout,
                int32_t column, uint8_t* strip) {
    const size_t cell_stride = (size_t)target.width * RGB_CHANNELS;
    const size_t strip_stride = (size_t)layout.width * RGB_CHANNELS;
    const size_t column_offset = (size_t)column * cell_stride;
    for (int32_t y = 0; y < target.height; ++y) {
        const uint8_t* from = cell_pixels + (size_t)(target.height - 1 - y) * cell_stride;
        memcpy(strip + (size_t)y * strip_stride + column_offset, from, cell_stride);
    }
}

bool draw_sheet(const CellTarget& target, const SheetLayout& layout, int32_t first, PngWriter& png,
                char* error, size_t capacity) {
    const size_t cell_bytes = (size_t)target.width * target.height * RGB_CHANNELS;
    const size_t strip_bytes = (size_t)layout.width * target.height * RGB_CHANNELS;
    uint8_t* cell_pixels = (uint8_t*)malloc(cell_bytes);
    uint8_t* strip = (uint8_t*)malloc(strip_bytes);
    bool written = cell_pixels && strip;
    if (!written) format_text(error, capacity, "not enough memory for a sheet row");
    for (int32_t row = 0; written && row < layout.rows; ++row) {
        for (int32_t column = 0; column < layout.columns; ++column) {
            const int32_t place = row * layout.columns + column;
            const int32_t entry = place < layout.count ? first + place : -1;
            render_cell(target, layout, entry, cell_pixels);
            place_cell(cell_pixels, target, layout, column, strip);
        }
        written = write_png_rows(png, strip, target.height);
        if (!written) format_text(error, capacity, "cannot write the sheet's pixels");
    }
    free(strip);
    free(cell_pixels);
    return written;
}

} // namespace

int render_shape_sheet(const InspectorOptions& options) {
    const SheetLayout layout = sheet_layout(options);
    char error[ERROR_CAPACITY];
    PngWriter png;
    if (!begin_png(png, options.sheet_path, layout.width, layout.height, error, sizeof error)) {
        print_to(stderr, "prismfall-shapes: %s\n", error);
        return 1;
    }
    CellTarget target;
    if (!open_target(target, layout.cell, layout.cell + layout.label, error, sizeof error)) {
        print_to(stderr, "prismfall-shapes: %s\n", error);
        abandon_png(png, options.sheet_path);
        return 1;
    }
    const bool drawn = draw_sheet(target, layout, options.first, png, error, sizeof error);
    close_target(target);
    if (!drawn) {
        print_to(stderr, "prismfall-shapes: %s\n", error);
        abandon_png(png, options.sheet_path);
        return 1;
    }
    if (!finish_png(png)) {
        print_to(stderr, "prismfall-shapes: cannot finish writing '%s'\n", options.sheet_path);
        remove(options.sheet_path);
        return 1;
    }
    return 0;
}
