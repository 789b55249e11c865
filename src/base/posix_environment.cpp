// The environment on POSIX systems: the C library's own, bytes as they are.
#include "base/environment.h"

#include <cstdlib>

const char* environment_text(const char* name) {
    return getenv(name);
}
