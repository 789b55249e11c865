// The file layer's system calls on POSIX: open(2) and openat and their flags, fstat, fstatat,
// lstat and readlink, pread and pwrite, fchmod and fchown, fsync, ftruncate, renameat, unlinkat,
// SIGXFSZ's disposition, and the descriptor calls. Every descriptor is opened close-on-exec.
#include "base/file.h"

#include "base/print.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t PRIVATE_FILE_MODE = 0600; // a file its owner alone may read and write
constexpr const char* NULL_DEVICE = "/dev/null";
constexpr int STANDARD_DESCRIPTORS = 3; // standard input, output and error: 0, 1 and 2

// A folder is opened for lookups only where the system allows it (O_PATH): a folder its user may
// search but not list (mode 0711, say) still takes a save.
#ifdef O_PATH
constexpr int FOLDER_OPEN_FLAGS = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int FOLDER_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// SIGXFSZ's disposition while a save holds it off.
struct sigaction file_size_signal_before = {};
bool file_size_signal_held = false;

// True when the open descriptor is a regular file, not a folder, FIFO, device or socket.
bool is_regular_descriptor(int fd) {
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

FileType type_of(mode_t mode) {
    return S_ISREG(mode) ? FileType::Regular : S_ISDIR(mode) ? FileType::Folder : FileType::Other;
}

EntryStatus entry_of(const struct stat& status) {
    return {type_of(status.st_mode), (unsigned)status.st_mode, (long long)status.st_size,
            (long long)status.st_uid, (long long)status.st_gid};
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
    return {type_of(status.st_mode), (unsigned)status.st_mode};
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

int open_folder(const char* path, Folder& folder) {
    folder.handle = -1;
    if (format_text(folder.path, sizeof folder.path, "%s", path) >= FILE_PATH_CAPACITY)
        return ENAMETOOLONG;
    const int fd = open(path, FOLDER_OPEN_FLAGS);
    if (fd < 0) return errno;
    folder.handle = fd;
    return 0;
}

void close_folder(Folder& folder) {
    if (folder.handle >= 0) close((int)folder.handle);
    folder.handle = -1;
}

EntryStatus entry_status(const Folder& folder, const char* name) {
    struct stat status;
    if (fstatat((int)folder.handle, name, &status, 0) != 0) return {FileType::Missing, 0, 0, 0, 0};
    return entry_of(status);
}

EntryStatus descriptor_status(int fd) {
    struct stat status;
    if (fstat(fd, &status) != 0) return {FileType::Missing, 0, 0, 0, 0};
    return entry_of(status);
}

int create_in_folder(const Folder& folder, const char* name, unsigned mode) {
    return openat((int)folder.handle, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (mode_t)mode);
}

int open_for_rewriting(const Folder& folder, const char* name) {
    // O_NONBLOCK keeps the open from waiting should a FIFO have taken the file's place.
    const int fd = openat((int)folder.handle, name, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (is_regular_descriptor(fd)) return fd;
    close(fd);
    errno = EINVAL;
    return -1;
}

int rename_in_folder(const Folder& folder, const char* from, const char* to) {
    const int fd = (int)folder.handle;
    return renameat(fd, from, fd, to) == 0 ? 0 : errno;
}

int remove_in_folder(const Folder& folder, const char* name) {
    return unlinkat((int)folder.handle, name, 0) == 0 ? 0 : errno;
}

int set_file_mode(int fd, unsigned mode) {
    return fchmod(fd, (mode_t)mode) == 0 ? 0 : errno;
}

int set_file_owner(int fd, long long owner, long long group) {
    return fchown(fd, (uid_t)owner, (gid_t)group) == 0 ? 0 : errno;
}

int write_at(int fd, const char* bytes, size_t size, long long offset, size_t& written) {
    written = 0;
    while (written < size) {
        const ssize_t n = pwrite(fd, bytes + written, size - written, (off_t)(offset + written));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        written += (size_t)n;
    }
    return 0;
}

int read_from_start(int fd, char* bytes, size_t capacity, size_t& got) {
    got = 0;
    while (got < capacity) {
        const ssize_t n = pread(fd, bytes + got, capacity - got, (off_t)got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        got += (size_t)n;
    }
    return 0;
}

int cut_file(int fd, long long length) {
    return ftruncate(fd, (off_t)length) == 0 ? 0 : errno;
}

int sync_file(int fd) {
    return fsync(fd) == 0 ? 0 : errno;
}

int close_file(int fd) {
    return close(fd) == 0 ? 0 : errno;
}

void hold_file_size_signal() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    file_size_signal_held = sigaction(SIGXFSZ, &ignore, &file_size_signal_before) == 0;
}

void release_file_size_signal() {
    if (file_size_signal_held) sigaction(SIGXFSZ, &file_size_signal_before, nullptr);
    file_size_signal_held = false;
}

void fill_closed_standard_descriptors() {
    for (int fd = 0; fd < STANDARD_DESCRIPTORS; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is the one just found closed, as every lower one is taken.
        const int opened = open(NULL_DEVICE, fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened < 0 || opened == fd) continue;
        dup2(opened, fd);
        close(opened);
    }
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
