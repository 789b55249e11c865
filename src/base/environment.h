// The environment, as UTF-8 text like every other text of the program.
//
// POSIX hands the environment over as bytes, which are taken as they are. Windows keeps it as
// UTF-16; its narrow view is in the ANSI code page, where a profile folder such as
// C:\users\Łukasz reads as C:\users\Lukasz (or with question marks), a folder that does not
// exist. So on Windows the wide value is read and converted, into one buffer large enough for
// any value the system allows (32767 UTF-16 units).
#pragma once

// The variable's value, or null when it is unset. The text stays valid until the next call.
const char* environment_text(const char* name);
