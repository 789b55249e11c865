// The glow of the body lines, by one of two methods chosen each frame.
//
// Bloom: a screen-space pass over the finished body image. The frame is copied, halved six times
// down the chain, blurred back up with a 3 x 3 binomial kernel scaled by 0.78 per level, and
// level 0 is added over the frame at 1.5 x glow. Fixed cost, whatever the number of bodies: one
// blit of the frame into level 0 and 5 downsample quads (or, where the driver cannot halve a
// multisampled frame in a blit, a copy and 6 quads), per blurred level either 4 quads at its own
// size and one at the size of the level above (large levels) or 9 quads at the size of the level
// above (small ones), one composite quad (two above a gain of 1); 14 framebuffer switches at
// 1100 x 760.
//
// Legacy: every body is drawn eight more times before its main pass, five times with widening
// lines and three times as enlarged copies, so a body costs nine batches.
#pragma once

#include "render/draw.h"

inline constexpr int BLUR_TAP_COUNT = 4;   // linear taps of the 3 x 3 blur kernel
inline constexpr int KERNEL_TAP_COUNT = 9; // whole-texel taps of the same kernel
// Largest level, texels, that adds the level below with nine taps of its own: on small levels a
// separate blur target saves less fill than its extra framebuffer switch costs.
inline constexpr int NINE_TAP_MAX_TEXELS = 32768;
inline constexpr float BLUR_TAP_UNIT = 0.0625f;     // a weight of 1 out of the kernel's 16
inline constexpr float BLUR_GAIN = 0.78f;           // share of the blurred level added to the next
inline constexpr float BLOOM_COMPOSITE_GAIN = 1.5f; // composite brightness per unit of glow

inline constexpr int LEGACY_WIDENED_PASSES = 5;      // passes with lines widening toward the limit
inline constexpr float LEGACY_WIDENED_ALPHA = 0.16f; // alpha factor of the widened passes
inline constexpr int LEGACY_ENLARGED_PASSES = 3;     // passes of enlarged copies at the widest line
inline constexpr float LEGACY_ENLARGED_ALPHA = 0.035f; // alpha factor of the enlarged passes
inline constexpr float LEGACY_ALPHA_TAPER = 0.6f; // the last enlarged copy keeps 1 - this of it
inline constexpr float LEGACY_SCALE_STEP = 0.55f; // growth of the copies per step, times glow
inline constexpr float LEGACY_SCALE_BASE = 0.22f; // growth of every copy, times glow

// One tap of the blur: offset (in half texels for BLUR_TAPS, whole texels for KERNEL_TAPS) of the
// blurred level, and weight out of 16.
struct BlurTap {
    int dx, dy;
    int weight;
};

// The 3 x 3 binomial kernel [1 2 1] x [1 2 1] / 16 as four linear taps, each half a texel off the
// texel centre diagonally: a tap halfway between two texels weighs them equally, so the four
// taps of a quarter each give the nine weights exactly.
inline constexpr BlurTap BLUR_TAPS[BLUR_TAP_COUNT] = {
    {-1, -1, 4}, // lower left
    {1, -1, 4},  // lower right
    {-1, 1, 4},  // upper left
    {1, 1, 4},   // upper right
};

// The kernel as nine taps a whole texel apart, row by row from the bottom.
inline constexpr BlurTap KERNEL_TAPS[KERNEL_TAP_COUNT] = {
    {-1, -1, 1}, // lower left
    {0, -1, 2},  // below
    {1, -1, 1},  // lower right
    {-1, 0, 2},  // left
    {0, 0, 4},   // centre
    {1, 0, 2},   // right
    {-1, 1, 1},  // upper left
    {0, 1, 2},   // above
    {1, 1, 1},   // upper right
};

// Adds the bloom of the finished body image to a frame of width x height pixels, at strength
// glow (0 .. 1). Leaves the chain alone and draws nothing when a level's framebuffer proves
// incomplete; that also ends bloom for the rest of the run.
void draw_bloom_pass(int width, int height, float glow);

// The line width of legacy glow pass 1 .. 8 of a body drawn at line_width, with widest the widest
// glow line: the five widened passes step from line_width toward widest (never below 1 pixel),
// the three enlarged passes are drawn at widest.
float legacy_glow_width(int pass, float line_width, float widest);

// The eight glow passes of one body, drawn before its main pass with the model transform in
// place: the body's line colour, alpha, line width, and the glow strength (0 .. 1).
void draw_legacy_glow(int32_t shape, Rgb colour, float alpha, float line_width, float glow);
