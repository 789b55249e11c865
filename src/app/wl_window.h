// The layer-shell window: the screensaver's own window on a Wayland compositor that offers the
// wlroots layer shell (wlroots compositors, KDE). One surface on the overlay layer of every
// output, anchored to all four edges over the panels, with the keyboard to itself, all drawn
// through EGL by one desktop-GL context, so the frame loop's fixed-function drawing runs as it
// does in a GLX window.
//
// The first output shows the field; the others show their slice of its picture, as the X
// path's other monitors do, or black with other_monitors=0. Any key, any button and a pointer move
// of more than 6 pixels on any output end the run (the screensaver's input rule), with the cursor
// hidden over every surface. Outputs added or removed while it runs get or lose their surface at
// the next frame; the compositor closing a surface on an output that stays, or going away, ends
// the run quietly. At most 16 outputs are covered. Only builds with the Wayland libraries have
// it; elsewhere it is never offered.
#pragma once

#include "render/gl_resources.h"

inline constexpr int MAX_LAYER_OUTPUTS = 16; // outputs that get a surface
// The name the compositor is told the surfaces' purpose by.
inline constexpr const char* LAYER_NAMESPACE = "prismfall-saver";

enum class LayerOpen {
    opened,      // the surfaces are up and the context is current
    not_offered, // no Wayland display, or no layer shell on it: the X path runs instead
    failed,      // the layer shell is there but the surfaces or the context could not be made
};

// Connects to the compositor WAYLAND_DISPLAY names and, when it offers the layer shell, covers
// every output and makes the context current. Prints why on standard error when it fails.
LayerOpen open_layer_window();

double layer_time();
void layer_framebuffer_size(int& width, int& height);
bool layer_should_close();
// The first output's scale (buffer pixels per surface unit), which the overlays are drawn at.
float layer_content_scale();
void layer_swap_interval(int interval);
// Shows the first output's frame, then draws and shows every other output's.
void layer_swap();
void layer_poll();
GlProcLookup layer_proc_lookup();

// Destroys the surfaces, the context and the connection. Returns the exit status, always 0: a
// compositor that went away under the run ended it as any other close does.
int close_layer_window();

// The outputs with a surface that is drawn (tests and messages).
int layer_output_count();
