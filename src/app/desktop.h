// What the screensaver asks of the desktop beyond its window: that the display may power down.
//
// Windows: GLFW's full-screen window asks the system to keep the display on for as long as it
// holds its monitor (the execution state ES_DISPLAY_REQUIRED), and asks again each time it takes
// its monitor back (after a monitor change, or a restore). A screensaver must not hold the
// display on, so it hands the state back once its window is up and after every event poll.
// Elsewhere there is nothing to hand back: the display's power is the desktop's business.
#pragma once

// Ends whatever request of the calling thread keeps the display on.
void let_display_sleep();
