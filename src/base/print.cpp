// The three printf-family wrappers; nothing here allocates. Text for a console goes through
// base/console.h, formatted into a stack buffer first; everything else straight to its stream.
#include "base/print.h"

#include "base/console.h"

int format_text(char* buffer, size_t capacity, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = vsnprintf(buffer, capacity, format, args);
    va_end(args);
    return length;
}

// Text too long for the console's buffer goes to the stream as bytes, whole rather than cut.
static int print_stream(FILE* stream, const char* format, va_list args) {
    if (!stream_is_console(stream)) return vfprintf(stream, format, args);
    char text[CONSOLE_TEXT_CAPACITY];
    va_list copy;
    va_copy(copy, args);
    const int length = vsnprintf(text, sizeof text, format, copy);
    va_end(copy);
    if (length < 0 || length >= (int)sizeof text) return vfprintf(stream, format, args);
    write_console(stream, text, length);
    return length;
}

int print_out(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = print_stream(stdout, format, args);
    va_end(args);
    return length;
}

int print_to(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = print_stream(stream, format, args);
    va_end(args);
    return length;
}
