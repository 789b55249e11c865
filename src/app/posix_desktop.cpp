// The desktop calls on Linux and other POSIX systems: nothing to do, the X server's blanking
// and the display's power are the desktop's (or the screensaver daemon's).
#include "app/desktop.h"

void let_display_sleep() {}
