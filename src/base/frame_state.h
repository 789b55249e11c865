// The frame state: what the spine measures at the top of each frame and the passes below it read
// or count into. The spine (app/app.h) writes the time, the step, the frame size and the widest
// line once per frame and clears the three counters; the body pass and the renderer read the
// rest and add to the counters. Nothing here knows how a frame is run.
#pragma once

#include <cstdint>

inline constexpr float DEFAULT_MAX_LINE_WIDTH = 10.0f; // when GL reports no useful range, pixels

extern double now;             // this frame's clock reading, seconds
extern float dt;               // this frame's motion step, seconds, at most MAX_FRAME_STEP
extern float max_line_width;   // widest aliased line GL reports, at most 10, pixels
extern uint32_t frame_drawn;   // bodies drawn this frame
extern uint32_t frame_batches; // draw batches this frame
extern uint32_t frame_verts;   // vertices submitted this frame
extern int frame_width;        // this frame's framebuffer width, pixels
extern int frame_height;       // this frame's framebuffer height, pixels, at least 1
// The height, pixels, that the 60-degree field of view spans in this frame, for another monitor's
// slice of the primary view (the primary's height at this frame's scale); 0 for a frame that
// shows the whole field, whose own height it spans.
extern double field_height;
