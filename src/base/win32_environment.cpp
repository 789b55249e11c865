// The environment on Windows: the C runtime's wide copy of it (_wgetenv), converted to UTF-8
// into one static buffer. Names are ASCII; a value takes at most 3 UTF-8 bytes per UTF-16 unit.
#include "base/environment.h"

#include "base/win32.h"

#include <cstdlib>

namespace {

constexpr int NAME_CAPACITY = 64;                         // wide characters of a variable's name
constexpr int VALUE_UNITS_LIMIT = 32767;                  // UTF-16 units of the longest value
constexpr int VALUE_CAPACITY = VALUE_UNITS_LIMIT * 3 + 1; // bytes, terminator included

char value_text[VALUE_CAPACITY];

} // namespace

const char* environment_text(const char* name) {
    wchar_t wide_name[NAME_CAPACITY];
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, wide_name, NAME_CAPACITY) <= 0)
        return nullptr;
    const wchar_t* value = _wgetenv(wide_name);
    if (!value) return nullptr;
    if (WideCharToMultiByte(CP_UTF8, 0, value, -1, value_text, VALUE_CAPACITY, nullptr, nullptr) <=
        0)
        return nullptr;
    return value_text;
}
