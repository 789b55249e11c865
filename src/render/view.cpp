// The view: projection and camera transform, the context's fixed GL state, the line-width
// limit and the frustum taken from the GL matrices.
#include "render/view.h"

#include "base/frame_state.h"
#include "bodies/update.h"
#include "render/gl_api.h"
#include "render/gl_resources.h"
#include "settings/settings.h"

using prismfall::render_state;
using prismfall::settings;

float line_width_limit(float range_end) {
    if (!(range_end > 1.0f)) return DEFAULT_MAX_LINE_WIDTH;
    return range_end < GLOW_LINE_WIDTH_LIMIT ? range_end : GLOW_LINE_WIDTH_LIMIT;
}

float query_max_line_width() {
    GLfloat range[2] = {1.0f, DEFAULT_MAX_LINE_WIDTH};
    glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
    return line_width_limit(range[1]);
}

void set_fixed_gl_state() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_MULTISAMPLE);
}

void set_frame_view(int width, int height) {
    // A minimised window reports height 0; drawing it 1 pixel high keeps the aspect finite.
    if (height < 1) height = 1;
    glViewport(0, 0, width, height);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(FIELD_OF_VIEW, (double)width / (double)height, NEAR_PLANE,
                   settings.render_dist + FAR_PLANE_MARGIN);
    load_camera_view();
}

void load_camera_view() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(render_state.camera.cam_pitch, 1.0f, 0.0f, 0.0f);
    glRotatef(render_state.camera.cam_yaw, 0.0f, 1.0f, 0.0f);
    glTranslatef(-render_state.camera.cam_x, -render_state.camera.cam_y, 0.0f);
}

void update_frustum_planes() {
    double modelview[16] = {};
    double projection[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    set_frustum_planes(projection, modelview);
}
