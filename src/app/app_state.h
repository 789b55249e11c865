// The app room's state: the run mode, the frame clock, the time of the last input, the options
// and overrides a main or the benchmark sets before start-up, the figures and counters of the
// run, the screensaver's input state and the window layer's target, window and icon.
#pragma once

#include "app/app.h"
#include "app/saver_options.h"
#include "app/screensaver.h"
#include "app/window.h"
#include "app/window_icon.h"

#include <cstdint>

namespace prismfall {

// One record in static storage; reset_run_state puts all of it back to these values.
struct AppState {
    int screensaver_mode = 0; // 0 application, 1 screensaver; set once before start-up
    FrameClock frame_clock = {};
    double last_input_time = 0.0; // time of the last user interaction, seconds
    // The seed of the next start-up; tests and the benchmark fix it, the programs leave it unset.
    long forced_seed = NO_FORCED_SEED;
    // Seconds each frame advances the clock by instead of the measured time, or 0 to measure it;
    // the benchmark fixes it so a seeded run draws the same frames on any machine and at any
    // load. The clock shapes still show the wall clock. Set before start-up, like forced_seed.
    double fixed_frame_step = 0.0;
    uint64_t frames_run = 0;     // frames completed since start-up
    uint64_t gl_error_count = 0; // GL errors seen at the end of frames (debug builds)
    RunFigures run_figures = {};
    // The options the screensaver's start-up applies; set once by its main, empty otherwise.
    SaverOptions saver_options = {};
    CursorReference cursor_reference = {0, 0.0, 0.0};
    int quit_requested = 0; // set by the screensaver's input callbacks
    // Set while the screensaver covers several monitors: true when their layout changed since
    // the windows were last fitted to it. A pointer that has jumped then was moved by the server
    // (which keeps it on its monitor), and only becomes the new reference.
    bool (*pointer_moved_by_layout)() = nullptr;
    // The target start-up opens: set once before start-up (the screensaver's main), none
    // otherwise.
    HackTarget hack_target = {HackTargetKind::none, 0, {}};
    GLFWwindow* main_window =
        nullptr; // the GLFW window, while one is open (null with a foreign one)
    // The icon the GLFW window gets when it opens; empty (no icon set) unless a program's main
    // sets it.
    WindowIcon window_icon = {};
};

extern AppState app_state;

} // namespace prismfall
