// The program's spine: run mode, and the start-up, frame and shutdown steps that both programs,
// the tools and the tests drive. The frame state they write each frame (time, step, frame size,
// counters) is in base/frame_state.h, where the passes below read it; the app room's own state
// (mode, clock, options, window) is the record in app/app_state.h.
//
// Start-up builds the catalogue, reads the settings, opens the one window (see window.h),
// creates the GL resources and fills the body pool; each frame measures time, sets viewport,
// projection and camera, takes the frustum, clears, cycles the hue and runs the body pass;
// shutdown destroys the window. All state is global and lives for the whole run.
#pragma once

#include <cstdint>

#include "base/frame_state.h"
#include "render/view.h"

inline constexpr float MAX_FRAME_STEP = 0.05f;     // cap of the motion step dt, seconds
inline constexpr double FPS_WINDOW = 0.25;         // shortest frame-rate averaging window, seconds
inline constexpr float HUE_CYCLE_DEGREES = 120.0f; // hue turn per second at 100 % cycling, degrees
// Cycling rates at or below this leave the hue alone, percent.
inline constexpr float HUE_CYCLE_MIN = 0.001f;

// Frame timing: the previous frame's time and the current frame-rate averaging window.
struct FrameClock {
    double previous_time; // glfwGetTime of the previous frame, seconds
    int frame_counter;    // frames in the current averaging window
    double accumulator;   // seconds in the current averaging window
    float fps;            // last published average, 0 until the first window closes
    float frame_ms;       // last published average frame time, milliseconds
};

// Debug builds count GL errors once per frame and report frames and errors on standard error
// at this period and at exit; release builds do neither.
inline constexpr double DEBUG_HEARTBEAT_PERIOD = 10.0; // seconds between heartbeat lines

inline constexpr long NO_FORCED_SEED = -1; // seed the random generator from the clock

// Where the time goes: figures the benchmark reads, measured on the steady clock.
struct RunFigures {
    double catalogue_ms; // the catalogue build of the last start-up
    double pool_fill_ms; // the pool fill of the last start-up
    double body_pass_ms; // the body pass of the last frame (CPU side: GL runs on after it)
};

// The seed of a start-up that none was forced on: the calendar time (seconds) with a finer
// clock (nanoseconds) mixed in, so that programs started in the same second, as a screensaver
// daemon starts one per monitor, draw different fields.
unsigned start_seed(long long calendar_seconds, long long clock_nanoseconds);
// start_seed of the clocks as they read now.
unsigned clock_seed();

// Puts every piece of run state back to its value at process start, so one process can run
// several start-up and shutdown cycles (tests, tools): the settings, the saver's options and
// hack-mode target, the run mode, the seed and the fixed step, the frame state, the pool and the
// body pass's lists, the GL resources and the other monitors. The catalogue is left built.
void reset_run_state();

// Start-up in the mode of screensaver_mode. Returns 0 when the frame loop may run, else the exit
// status of a start-up failure (1, with its message on standard error).
int start_up();

// One pass of the frame loop. Returns false when the loop is left instead (the window was asked
// to close, or the screensaver saw input); the application saves the settings on that path.
bool run_frame();

// Closes the window (and GLFW). Returns the exit status: 0, or 1 when a foreign window failed
// under the run.
int shut_down();

// start_up, frames until the loop is left, shut_down: the whole run. Returns the exit status.
int run_program();

// Folds one raw frame step into the averaging window, publishing fps and frame_ms when the
// window reaches a quarter second.
void advance_frame_clock(FrameClock& clock, float raw_step);

// The hue after one step of cycling at rate hue_cycle (percent) over dt seconds, in [0, 360).
float cycle_hue(float hue, float hue_cycle, float step);
