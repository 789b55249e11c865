// The foreign window: a window another program made (a screensaver daemon's, or the root
// window), drawn into through GLX with a context made for that window's own visual.
//
// Nothing is selected on the window and nothing about it is changed; its size is asked every
// frame. SIGTERM and SIGINT only raise a flag that the next frame reads, and an X error on the
// window (it was destroyed under the run) ends the run the same way. Only X11 builds have it;
// elsewhere opening one fails.
#pragma once

#include "render/gl_resources.h"

// Opens the display, makes a context for window (or, with use_root, the virtual root, else the
// root window) current and installs the signal handlers. Prints why and returns false when it
// cannot.
bool open_foreign_window(unsigned long window, bool use_root);

double foreign_time();
void foreign_framebuffer_size(int& width, int& height);
bool foreign_should_close();
void foreign_swap_interval(int interval);
void foreign_swap();
void foreign_poll();
GlProcLookup foreign_proc_lookup();

// Releases the context and the display. Returns 1 when an X error ended the run, else 0.
int close_foreign_window();

// The window drawn into (tests and messages); 0 before open.
unsigned long foreign_window_id();
