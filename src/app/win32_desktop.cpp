// The desktop calls on Windows: the thread's execution state.
#include "app/desktop.h"

#include "base/win32.h"

// ES_CONTINUOUS alone ends every continuous request of the thread, GLFW's ES_DISPLAY_REQUIRED
// among them; the system's idle timers then run as they would without the program.
void let_display_sleep() {
    SetThreadExecutionState(ES_CONTINUOUS);
}
