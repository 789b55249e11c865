// The body pass's loop: the body side's step and the draw of each survivor, then the glow and
// the lens passes; and the same field drawn again into another view.
#include "render/body_pass.h"

#include "base/frame_state.h"
#include "bodies/update.h"
#include "render/draw.h"
#include "render/gl_api.h"
#include "render/gl_resources.h"
#include "render/glow.h"
#include "render/lens.h"
#include "settings/settings.h"
#include "shapes/random.h"

using prismfall::render_state;

using prismfall::settings;

using prismfall::body_state;

using prismfall::frame_state;

// A body that will be drawn: one flicker draw from `draw` while the flicker is on, then its
// visibility.
static void draw_visible_body(const Body& body, float d2, const BodyLook& look, int (*draw)()) {
    const int flicker_draw = look.flicker > GLOW_THRESHOLD ? draw() : 0;
    const BodyVisibility seen =
        body_visibility(d2, settings.render_dist, body.fade, look.flicker, flicker_draw);
    draw_body(body, seen.brightness, seen.alpha, seen.nearness, look);
}

static void begin_lines() {
    if (render_state.buffers_available) glEnableClientState(GL_VERTEX_ARRAY);
}

static void end_lines() {
    if (!render_state.buffers_available) return;
    glDisableClientState(GL_VERTEX_ARRAY);
    render_state.gl.bind_buffer(GL_ARRAY_BUFFER, 0);
    render_state.gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void update_bodies(float step, double time) {
    const FrameConstants k = derive_frame_constants();
    const BodyLook look = derive_body_look();
    begin_body_pass(time);

    begin_lines();
    for (int i = 0; i < body_state.active; ++i) {
        float d2 = 0.0f;
        if (!advance_body(i, k, step, d2)) continue;
        frame_state.drawn += 1;
        draw_visible_body(body_state.pool[i], d2, look, random_draw);
    }
    end_lines();
    if (look.bloom_active) draw_bloom_pass(frame_state.width, frame_state.height, look.glow);
    draw_lens_passes(body_state.magnifiers, body_state.glass_balls, body_state.mirror_balls,
                     frame_state.width, frame_state.height);
}

void draw_bodies_again(int (*flicker_draw)()) {
    // The bloom chain belongs to the first view's context: here the glow is the legacy one.
    BodyLook look = derive_body_look();
    look.bloom_active = false;
    begin_lines();
    for (int i = 0; i < body_state.active; ++i) {
        const Body& body = body_state.pool[i];
        const float d2 = body.x * body.x + body.y * body.y + body.z * body.z;
        if (d2 > settings.render_dist * settings.render_dist) continue; // waits for its recycling
        if (is_lens_shape(body.shape)) continue;
        if (!body_in_frustum(body, d2)) continue;
        draw_visible_body(body, d2, look, flicker_draw);
    }
    end_lines();
}
