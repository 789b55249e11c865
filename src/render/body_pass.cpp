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

using prismfall::body_state;
using prismfall::frame_state;
using prismfall::render_state;
using prismfall::settings;

// What each slot was in this frame's body pass, for the other views drawn after it: its flicker
// draw (0 .. 32767) when it was drawn, so a body lights alike on every monitor; NOT_DRAWN when the
// first view culled it; NOT_SHOWN when it was recycled or is a lens, drawn by no view as lines.
inline constexpr int16_t NOT_DRAWN = -1;
inline constexpr int16_t NOT_SHOWN = -2;
static int16_t pass_flicker[MAX_BODIES];

// A body that will be drawn with its flicker draw (read only while the flicker is on).
static void draw_visible_body(const Body& body, float d2, const BodyLook& look, int flicker_draw) {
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

// The passes over the finished lines of a view: the bloom, then the lenses.
static void draw_screen_passes(const BodyLook& look) {
    if (look.bloom_active) draw_bloom_pass(frame_state.width, frame_state.height, look.glow);
    draw_lens_passes(body_state.magnifiers, body_state.glass_balls, body_state.mirror_balls,
                     frame_state.width, frame_state.height);
}

// One slot of the first view: its step, then its draw with one flicker draw while the flicker is
// on, kept for the other views.
static void update_body(int i, const FrameConstants& k, const BodyLook& look, float step) {
    float d2 = 0.0f;
    const BodyStep seen = advance_body(i, k, step, d2);
    pass_flicker[i] = seen == BodyStep::hidden ? NOT_SHOWN : NOT_DRAWN;
    if (seen != BodyStep::drawn) return;
    frame_state.drawn += 1;
    const int flicker_draw = look.flicker > GLOW_THRESHOLD ? random_draw() : 0;
    pass_flicker[i] = (int16_t)flicker_draw;
    draw_visible_body(body_state.pool[i], d2, look, flicker_draw);
}

void update_bodies(float step, double time) {
    const FrameConstants k = derive_frame_constants();
    const BodyLook look = derive_body_look();
    begin_body_pass(time);

    begin_lines();
    for (int i = 0; i < body_state.active; ++i)
        update_body(i, k, look, step);
    end_lines();
    draw_screen_passes(look);
}

void draw_bodies_again(int (*flicker_draw)()) {
    const BodyLook look = derive_body_look();
    const bool flickers = look.flicker > GLOW_THRESHOLD;
    begin_lines();
    for (int i = 0; i < body_state.active; ++i) {
        if (pass_flicker[i] == NOT_SHOWN) continue;
        const Body& body = body_state.pool[i];
        const float d2 = body.x * body.x + body.y * body.y + body.z * body.z;
        if (!body_in_frustum(body, d2)) continue;
        int draw = pass_flicker[i];
        if (draw == NOT_DRAWN) draw = flickers ? flicker_draw() : 0;
        draw_visible_body(body, d2, look, draw);
    }
    end_lines();
    draw_screen_passes(look);
}
