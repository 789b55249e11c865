// The console on POSIX systems: a terminal takes the programs' UTF-8 as it is, so no stream
// needs the console's own call.
#include "base/console.h"

bool stream_is_console(FILE*) {
    return false;
}

void write_console(FILE* stream, const char* text, int length) {
    fwrite(text, 1, (size_t)length, stream);
}
