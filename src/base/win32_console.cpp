// The console on Windows: UTF-8 text converted to UTF-16 and written with WriteConsoleW, which
// shows it whatever the console's code page. One stack buffer of CONSOLE_TEXT_CAPACITY wide
// characters per call (UTF-8 never needs more UTF-16 units than it has bytes).
#include "base/console.h"

#include "base/win32.h"

#include <io.h>

static HANDLE console_handle(FILE* stream) {
    const int descriptor = _fileno(stream);
    if (descriptor < 0) return INVALID_HANDLE_VALUE;
    return (HANDLE)_get_osfhandle(descriptor);
}

// GetConsoleMode answers only for a console: a file, a pipe or no handle at all fail.
bool stream_is_console(FILE* stream) {
    const HANDLE handle = console_handle(stream);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

void write_console(FILE* stream, const char* text, int length) {
    wchar_t wide[CONSOLE_TEXT_CAPACITY];
    const int units = MultiByteToWideChar(CP_UTF8, 0, text, length, wide, CONSOLE_TEXT_CAPACITY);
    if (units <= 0) return;
    fflush(stream);
    DWORD written = 0;
    WriteConsoleW(console_handle(stream), wide, (DWORD)units, &written, nullptr);
}
