// The two text overlays of the application mode, drawn over the finished frame in stroke-font
// line strips: the settings panel at the upper left (a translucent box, a title and 24 rows, each
// row drawn twice: a wide dim halo, then the thin bright text), which fades out once the user has
// been idle for 10 s and is gone at 14 s; and the performance HUD at the upper right (the frame
// rate line and six statistics lines, single pass, never fading).
//
// Each overlay pushes the projection (loaded with a pixel orthographic view, y up) and the
// model-view matrix and pops both at the end, projection first. Blending is left additive
// (GL_SRC_ALPHA, GL_ONE); the line width is left as the last text line set it.
//
// Every length here is in logical pixels: the window's content scale `scale` (1 at 96 dpi, 1.5
// at 150 %) turns them into drawn pixels, positions, glyphs and stroke widths alike, so both
// overlays keep their look on a high-density screen; at scale 1 they are drawn as the numbers say.
#pragma once

inline constexpr int OSD_TEXT_CAPACITY = 80; // bytes of one panel row, terminator included
inline constexpr int HUD_TEXT_CAPACITY = 64; // bytes of one HUD line, terminator included
inline constexpr int OSD_ROW_COUNT = 24;     // settings rows of the panel, below the title
inline constexpr int HUD_LINE_COUNT = 7;     // HUD lines: the frame rate, then six statistics

// How strongly the panel shows after seconds_idle without input: 1 up to 10 s, then falling
// linearly to 0 at 14 s.
float osd_fade(float seconds_idle);

// Formats panel row `row` (0 .. 23, top first) from the settings, the camera and the glow mode;
// text that does not fit is cut. A row outside that range leaves an empty string.
void format_osd_row(int row, char (&out)[OSD_TEXT_CAPACITY]);

// Formats HUD line `line` (0 the frame rate, 1 .. 6 bodies, drawn, batches, vertices, vsync,
// glow mode) from the frame figures; text that does not fit is cut. Another line is left empty.
void format_hud_line(int line, char (&out)[HUD_TEXT_CAPACITY]);

// Draws the settings panel for a framebuffer of width x height pixels, faded by the time from
// last_input_time to `time` (seconds); nothing at all once it has faded out.
void draw_osd(double time, int width, int height, float scale);

// Draws the performance HUD for a framebuffer of width x height pixels when perf_hud is on.
void draw_perf_hud(int width, int height, float scale);
