// The view every frame is drawn through: the viewer's camera, the projection (60 degrees high,
// near plane 0.5, far plane 80 beyond the render distance), the clear colour, the GL state that
// stays for the whole run in a context, and the frustum the body pass culls against, taken from
// the matrices the view left in place. One camera; a context of its own for every window.
#pragma once

#include "render/draw.h" // FIELD_OF_VIEW, the projection's

inline constexpr double NEAR_PLANE = 0.5; // near clipping plane, world units
// Far plane beyond the render distance, world units.
inline constexpr double FAR_PLANE_MARGIN = 80.0;
inline constexpr float CLEAR_COLOUR[4] = {0.006f, 0.01f, 0.035f, 1.0f}; // near-black blue, RGBA
// Widest line the glow passes draw, pixels. Drivers that report hundreds of pixels (Mesa: 255)
// would turn each glowing edge into a broad bar.
inline constexpr float GLOW_LINE_WIDTH_LIMIT = 10.0f;

// The viewer: pan in world units, turn in degrees; starts at zero and is never saved.
struct Camera {
    float cam_x, cam_y;
    float cam_yaw, cam_pitch;
};

// Viewport, projection and camera transform for a framebuffer of the given size; a height
// below 1 is drawn as 1 (the width is taken as it is).
void set_frame_view(int width, int height);

// The camera transform alone, loaded into the model-view matrix (left selected).
void load_camera_view();

// The GL state that stays for the whole run in a context: additive blending, smooth lines with
// the nicest hint, multisampling.
void set_fixed_gl_state();

// The widest glow line for an aliased line-width range ending at range_end pixels: that end,
// at most 10; 10 when the range ends at 1 or below (or is no number).
float line_width_limit(float range_end);

// line_width_limit of the current context's aliased line-width range.
float query_max_line_width();

// Takes the frustum planes of the body pass from the current projection and modelview matrices.
void update_frustum_planes();
