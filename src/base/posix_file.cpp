// The file layer's system calls on POSIX: open(2) and its flags, fstat, lstat and readlink,
// fsync, ftruncate, rename, and the descriptor calls. Every descriptor is opened close-on-exec.
#include "base/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;     // a new file, before the umask, as fopen does
constexpr mode_t PERMISSION_BITS = 0777;   // the part of an old file's mode the new one keeps
constexpr mode_t PRIVATE_FILE_MODE = 0600; // a file its owner alone may read and write
constexpr const char* NULL_DEVICE = "/dev/null";

// True when the open descriptor is a regular file, not a folder, FIFO, device or socket.
bool is_regular_descriptor(int fd) {
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

FILE* open_regular_for_reading(const char* path) {
    // O_NONBLOCK changes nothing for the reads of a regular file; it only keeps the open itself
    // from waiting on a FIFO.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (!is_regular_descriptor(fd)) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "r");
    if (!file) close(fd);
    return file;
}

FILE* open_bytes_for_reading(const char* bytes, size_t size) {
    // A read-only stream never writes to its buffer.
    return fmemopen(const_cast<char*>(bytes), size, "r");
}

FileStatus path_status(const char* path) {
    struct stat status;
    if (stat(path, &status) != 0) return {FileType::Missing, 0};
    const FileType type = S_ISREG(status.st_mode)   ? FileType::Regular
                          : S_ISDIR(status.st_mode) ? FileType::Folder
                                                    : FileType::Other;
    return {type, (unsigned)status.st_mode};
}

bool path_is_link(const char* path) {
    struct stat status;
    return lstat(path, &status) == 0 && S_ISLNK(status.st_mode);
}

int read_link(const char* path, char (&target)[FILE_PATH_CAPACITY]) {
    const ssize_t length = readlink(path, target, sizeof target);
    if (length < 0) return errno;
    if (length >= (ssize_t)sizeof target) return ENAMETOOLONG;
    target[length] = '\0';
    return 0;
}

int create_exclusive(const char* path) {
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
}

FILE* stream_for_writing(int fd) {
    FILE* file = fdopen(fd, "w");
    if (file) return file;
    const int error = errno;
    close(fd);
    errno = error;
    return nullptr;
}

FILE* open_regular_for_rewriting(const char* path) {
    // O_NONBLOCK keeps the open from waiting should a FIFO have taken the file's place.
    const int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (is_regular_descriptor(fd)) return stream_for_writing(fd);
    close(fd);
    errno = EINVAL;
    return nullptr;
}

void keep_permissions(FILE* file, unsigned mode) {
    fchmod(fileno(file), (mode_t)mode & PERMISSION_BITS);
}

int sync_to_disk(FILE* file) {
    return fsync(fileno(file)) == 0 ? 0 : errno;
}

int truncate_at_position(FILE* file) {
    const int fd = fileno(file);
    const off_t length = lseek(fd, 0, SEEK_CUR);
    if (length < 0) return errno;
    return ftruncate(fd, length) == 0 ? 0 : errno;
}

int replace_path(const char* from, const char* to) {
    return rename(from, to) == 0 ? 0 : errno;
}

int remove_path(const char* path) {
    return remove(path) == 0 ? 0 : errno;
}

int process_id() {
    return (int)getpid();
}

int copy_descriptor(int fd) {
    return dup(fd);
}

int redirect_descriptor(int from, int to) {
    return dup2(from, to);
}

int close_descriptor(int fd) {
    return close(fd);
}

int open_null_device(bool for_writing) {
    return open(NULL_DEVICE, for_writing ? O_WRONLY : O_RDONLY);
}

int create_private_output(const char* path) {
    return open(path, O_WRONLY | O_CREAT | O_TRUNC, PRIVATE_FILE_MODE);
}
