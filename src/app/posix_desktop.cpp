// The desktop calls on Linux and other POSIX systems: nothing to do. The X server's own
// blanking and the display's power are the desktop's (or the screensaver daemon's), and the
// terminal takes the programs' UTF-8 as it is.
#include "app/desktop.h"

void let_display_sleep() {}
void begin_console_text() {}
void end_console_text() {}
