// What the GL tests of the renderer share: a hidden window with a current context (no
// multisampling, so images compare pixel for pixel), the catalogue built once per program, the
// body view (60-degree perspective, identity modelview) with the fixed blending and line state,
// back-buffer read-back, and entry-point lookups that hide or wrap chosen names.
#pragma once

#include <GLFW/glfw3.h>
#include "render/gl_api.h"
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "bodies/pool.h"
#include "bodies/update.h"
#include "render/body_pass.h"
#include "render/gl_resources.h"
#include "settings/settings.h"
#include "shapes/catalogue.h"
#include "support/gl_image.h"
#include "support/display.h"
#include "support/test_support.h"

using prismfall::frame_state;

inline constexpr int VIEW_WIDTH = 1100; // window and framebuffer, pixels
inline constexpr int VIEW_HEIGHT = 760; // window and framebuffer, pixels

inline Image read_back_buffer() {
    return read_back_buffer(VIEW_WIDTH, VIEW_HEIGHT);
}

// A body of the given shape at (x, y, z) and size, spinning about y, fully faded in.
inline Body make_body(int32_t shape, float x, float y, float z, float size) {
    Body body = {};
    body.shape = shape;
    body.x = x;
    body.y = y;
    body.z = z;
    body.size = size;
    body.axis[1] = 1.0f;
    body.fade = 1.0f;
    body.lens_shape = -1;
    return body;
}

// Names the hiding lookup answers with null; every other name goes to GLFW.
inline std::vector<std::string> hidden_entry_points;

inline void* hiding_lookup(const char* name) {
    for (const std::string& hidden : hidden_entry_points)
        if (hidden == name) return nullptr;
    return reinterpret_cast<void*>(glfwGetProcAddress(name));
}

// A lookup whose framebuffer completeness test always reports an unsupported framebuffer.
inline PFNGLCHECKFRAMEBUFFERSTATUSPROC real_check_framebuffer_status = nullptr;

inline GLenum APIENTRY failing_check_framebuffer_status(GLenum target) {
    real_check_framebuffer_status(target);
    return GL_FRAMEBUFFER_UNSUPPORTED;
}

inline void* incomplete_framebuffer_lookup(const char* name) {
    void* real = reinterpret_cast<void*>(glfwGetProcAddress(name));
    if (strcmp(name, "glCheckFramebufferStatus") != 0) return real;
    real_check_framebuffer_status = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(real);
    return reinterpret_cast<void*>(failing_check_framebuffer_status);
}

// A lookup for a driver that draws to no framebuffer of more than 8 bits per channel: its
// completeness test reports those as unsupported.
inline PFNGLCHECKFRAMEBUFFERSTATUSPROC real_shallow_check_status = nullptr;
inline PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC attachment_parameter = nullptr;

inline GLenum APIENTRY shallow_check_framebuffer_status(GLenum target) {
    const GLenum status = real_shallow_check_status(target);
    GLint red_bits = 0;
    attachment_parameter(target, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE,
                         &red_bits);
    return red_bits > 8 ? (GLenum)GL_FRAMEBUFFER_UNSUPPORTED : status;
}

inline void* no_deep_framebuffer_lookup(const char* name) {
    void* real = reinterpret_cast<void*>(glfwGetProcAddress(name));
    if (strcmp(name, "glCheckFramebufferStatus") != 0) return real;
    real_shallow_check_status = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(real);
    attachment_parameter = reinterpret_cast<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC>(
        glfwGetProcAddress("glGetFramebufferAttachmentParameteriv"));
    return reinterpret_cast<void*>(shallow_check_framebuffer_status);
}

// A hidden window per test with fresh GL resources, frame counters and settings.
class RenderGlTest : public ::testing::Test {
  protected:
    std::unique_ptr<HiddenGlWindow> context;

    static void SetUpTestSuite() {
        static bool built = false;
        if (!built) build_catalogue();
        built = true;
    }

    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        context = std::make_unique<HiddenGlWindow>(VIEW_WIDTH, VIEW_HEIGHT, 0);
        ASSERT_NE(context->window, nullptr);
        reset_run_state();
        hidden_entry_points.clear();
    }

    void TearDown() override {
        reset_run_state();
        hidden_entry_points.clear();
        context.reset();
    }

    // The frame as the main loop leaves it for the body pass, with a plain camera and black.
    static void set_body_view() {
        glViewport(0, 0, VIEW_WIDTH, VIEW_HEIGHT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, (double)VIEW_WIDTH / VIEW_HEIGHT, 0.5, 220.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        glDisable(GL_TEXTURE_2D);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

// A GL test that runs the body pass itself: the body view, an empty pool and the view's frame
// size before each test; the pool cleared after it.
class BodyPassGlTest : public RenderGlTest {
  protected:
    void SetUp() override {
        RenderGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        set_body_view();
        reset_body_pool();
        frame_state.width = VIEW_WIDTH;
        frame_state.height = VIEW_HEIGHT;
    }

    void TearDown() override {
        reset_body_pool();
        RenderGlTest::TearDown();
    }
};
