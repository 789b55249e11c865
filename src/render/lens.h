// The lens bodies, drawn in screen space over the finished frame from one copy of it: the
// magnifier (the picture behind it enlarged 2.3 times, with a coloured rim), the glass ball (the
// picture turned through 180 degrees and bent toward the edge, with a rim and a highlight) and
// the mirror ball (a wide ring of the surrounding picture squeezed inward, shaded, tinted blue,
// with a sheen, a highlight and a rim).
//
// Per lens: the magnifier is one fan of 40 segments and a rim loop of 72 vertices; each ball is
// 9 rings of 40-segment strips (9 x 82 vertices), a highlight fan and a rim loop of 80 vertices,
// the mirror ball adding a 40-segment sheen fan. The frame is copied once, before the first lens
// drawn, so lenses never show each other and a later lens covers an earlier one; only when a
// lens is drawn, and only the rectangle the drawn discs sample.
#pragma once

#include "bodies/update.h"

// The lens passes of one frame, after the body loop and the bloom pass: places the bodies of each
// lens list (the body pass's, in pool order), and when any is drawn copies the part of the frame
// the drawn lenses sample into capture_texture, once, then draws the magnifiers, the glass balls
// and the mirror balls, in that order. width and height: the framebuffer, pixels. Restores both
// matrices; after a drawn lens leaves blending on, texturing off and capture_texture bound.
void draw_lens_passes(const LensList& magnifiers, const LensList& glass_balls,
                      const LensList& mirror_balls, int width, int height);
