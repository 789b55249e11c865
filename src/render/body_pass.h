// The body pass of one frame: the body side (bodies/update.h) moves, recycles, lists and culls
// each live slot in pool order, and every survivor is drawn at once with its brightness (with
// flicker) and alpha (fade-in and the far fade); then the bloom and the lens passes. One random
// draw per drawn body while the flicker is on.
#pragma once

// The body pass over a step of step seconds at the frame's time (seconds): fit the pool, refresh
// the clock and animated shapes, then move, recycle, sort, cull and draw every live body, then
// the glow and lens passes.
void update_bodies(float step, double time);

// Draws the field once more into another view (the current context, matrices, frustum planes
// and frame size), as this frame's body pass left it: every live body but the lenses and those
// just recycled, culled against the current frustum, then the bloom and the lens passes, as in
// the first view, moving and recycling nothing (its batches count). A body the first view drew
// keeps its flicker; one it culled takes its draw from flicker_draw (0 .. 32767), so the program's
// random sequence is left alone.
void draw_bodies_again(int (*flicker_draw)());
