// The foreign window: a window another program made (a screensaver daemon's, or the root
// window), drawn into through GLX with a context made for that window's own visual.
//
// Nothing is selected on the window and nothing about it is changed; its size is asked every
// frame. SIGTERM and SIGINT only raise a flag that the next frame reads. The window's
// destruction, at any moment from before the run first looks at it on, ends the process at once,
// with status 0 and no message, at the first X error that reports it: that may come inside the GL
// driver, which must not go on drawing for a window that is gone. An id that never named a window
// fails with a message. Only X11 builds have it; elsewhere opening one fails.
#pragma once

#include "render/gl_resources.h"

// From here on SIGTERM and SIGINT only raise the flag that ends the run at the next frame.
// Called first thing in hack mode, so that a daemon's signal during start-up still ends the run
// cleanly.
void watch_stop_signals();

// Opens the display and makes a context for window (or, with use_root, the virtual root, else
// the root window) current. Prints why and returns false when it cannot.
bool open_foreign_window(unsigned long window, bool use_root);

double foreign_time();
void foreign_framebuffer_size(int& width, int& height);
bool foreign_should_close();
void foreign_swap_interval(int interval);
void foreign_swap();
void foreign_poll();
GlProcLookup foreign_proc_lookup();

// Releases the context and the display. Returns 0, or 1, with a message, when an X error that
// does not say the window is gone ended the run.
int close_foreign_window();

// The window drawn into (tests and messages); 0 before open.
unsigned long foreign_window_id();
