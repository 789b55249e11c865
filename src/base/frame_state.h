// The frame state: what the spine measures at the top of each frame and the passes below it read
// or count into. The spine (app/app.h) writes the time, the step, the frame size and the widest
// line once per frame and clears the three counters; the body pass and the renderer read the
// rest and add to the counters. Nothing here knows how a frame is run.
#pragma once

#include <cstdint>

inline constexpr float DEFAULT_MAX_LINE_WIDTH = 10.0f; // when GL reports no useful range, pixels

namespace prismfall {

// The base room's state: one record in static storage.
struct FrameState {
    double now = 0.0; // this frame's clock reading, seconds
    float dt = 0.0f;  // this frame's motion step, seconds, at most MAX_FRAME_STEP
    // The widest aliased line GL reports, at most 10, pixels.
    float max_line_width = DEFAULT_MAX_LINE_WIDTH;
    uint32_t drawn = 0;   // bodies drawn this frame
    uint32_t batches = 0; // draw batches this frame
    uint32_t verts = 0;   // vertices submitted this frame
    int width = 0;        // this frame's framebuffer width, pixels
    int height = 1;       // this frame's framebuffer height, pixels, at least 1
    // The height, pixels, that the 60-degree field of view spans in this frame, for another
    // monitor's slice of the primary view (the primary's height at this frame's scale); 0 for a
    // frame that shows the whole field, whose own height it spans.
    double field_height = 0.0;
};

extern FrameState frame_state;

} // namespace prismfall
