// The desktop calls on Windows: the thread's execution state and the console's output code
// page. One saved code page (0 while none was changed).
#include "app/desktop.h"

#include "base/win32.h"

#include <cstdio>

static UINT console_code_page_before = 0; // the console's output code page at start, 0 if unchanged

// ES_CONTINUOUS alone ends every continuous request of the thread, GLFW's ES_DISPLAY_REQUIRED
// among them; the system's idle timers then run as they would without the program.
void let_display_sleep() {
    SetThreadExecutionState(ES_CONTINUOUS);
}

// GetConsoleOutputCP answers 0 without a console (output redirected, or a program started
// without one): then there is nothing to change.
void begin_console_text() {
    const UINT current = GetConsoleOutputCP();
    if (current == 0 || current == CP_UTF8) return;
    if (!SetConsoleOutputCP(CP_UTF8)) return;
    console_code_page_before = current;
}

void end_console_text() {
    if (console_code_page_before == 0) return;
    fflush(stdout);
    fflush(stderr);
    SetConsoleOutputCP(console_code_page_before);
    console_code_page_before = 0;
}
