// The console: text the programs print (UTF-8, like all their text) shown as written.
//
// A Windows console does not take UTF-8 bytes as such: it shows them in its code page (cp437,
// cp1252: "PRISMFALL â€” vector solids"), and the C library may translate them once more on the
// way. So text for a console goes to it as UTF-16 through the console's own call, whatever its
// code page; output sent to a file or a pipe stays the program's bytes, the same as on Linux
// (lines end in CR LF there, as in every Windows text stream). On other systems no stream is
// such a console.
#pragma once

#include <cstdio>

inline constexpr int CONSOLE_TEXT_CAPACITY = 2048; // bytes of one printed text, terminator included

// True when stream writes to a Windows console.
bool stream_is_console(FILE* stream);

// Shows text (UTF-8, length bytes, less than CONSOLE_TEXT_CAPACITY) on the console behind
// stream, after whatever the stream still holds.
void write_console(FILE* stream, const char* text, int length);
