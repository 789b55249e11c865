// Filling closed standard descriptors with the null device (POSIX; nothing on Windows).
#include "base/standard_descriptors.h"

#ifdef _WIN32

void fill_closed_standard_descriptors() {}

#else

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int STANDARD_DESCRIPTORS = 3; // standard input, output and error: 0, 1 and 2
constexpr const char* NULL_DEVICE = "/dev/null";

bool is_closed(int fd) {
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

} // namespace

void fill_closed_standard_descriptors() {
    for (int fd = 0; fd < STANDARD_DESCRIPTORS; fd++) {
        if (!is_closed(fd)) continue;
        // The lowest free number is the one just found closed, as every lower one is taken.
        const int opened = open(NULL_DEVICE, fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened < 0 || opened == fd) continue;
        dup2(opened, fd);
        close(opened);
    }
}

#endif
