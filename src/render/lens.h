// The lens bodies, drawn in screen space over the finished frame from one copy of it: the
// magnifier (the picture behind it enlarged 2.3 times, with a coloured rim), the glass ball (the
// picture turned through 180 degrees and bent toward the edge, with a rim and a highlight) and
// the mirror ball (a wide ring of the surrounding picture squeezed inward, shaded, tinted blue,
// with a sheen, a highlight and a rim).
//
// Per lens: the magnifier is one fan of 40 segments and a rim loop of 72 vertices; each ball is
// 9 rings of 40-segment strips (9 x 82 vertices), a highlight fan and a rim loop of 80 vertices,
// the mirror ball adding a 40-segment sheen fan. The frame is copied once, before the first lens
// drawn, so lenses never show each other and a later lens covers an earlier one.
#pragma once

// The lens passes of one frame, after the body loop and the bloom pass: copies the frame into
// capture_texture once when any count is above 0, then draws the magnifiers, the glass balls and
// the mirror balls of their lists, in that order. width and height: the framebuffer, pixels.
void draw_lens_passes(int magnifiers, int glass_balls, int mirror_balls, int width, int height);

// Each draws the first count bodies of its lens list from the captured frame, restores both
// matrices, and leaves blending on, texturing off and capture_texture bound.
void draw_magnifiers(int count, int width, int height);
void draw_glass_balls(int count, int width, int height);
void draw_mirror_balls(int count, int width, int height);
