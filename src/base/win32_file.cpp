// The file layer's system calls on Windows: the C runtime's _wopen family and its flags, _fstat64
// and _wstat64, _commit, _chsize_s, MoveFileExW and the descriptor calls. Links are not followed
// here: a Windows settings path is taken as it is. Every descriptor is kept from child processes.
// Paths arrive as UTF-8 and go to the system as UTF-16, so a folder of any name works (the narrow
// calls would take them in the ANSI code page, where C:\users\Łukasz does not exist); one stack
// buffer of FILE_PATH_CAPACITY wide characters per path, as UTF-8 never needs more units.
#include "base/file.h"

#include "base/win32.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

namespace {

constexpr const char* NULL_DEVICE = "NUL";

// The path in UTF-16; false, with errno set, when it is not UTF-8.
bool wide_path(const char* path, wchar_t (&out)[FILE_PATH_CAPACITY]) {
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, out, FILE_PATH_CAPACITY) > 0)
        return true;
    errno = GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ENAMETOOLONG : EINVAL;
    return false;
}

// True when the open descriptor is a regular file, not a folder or a device.
bool is_regular_descriptor(int fd) {
    struct _stat64 status;
    return _fstat64(fd, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}

} // namespace

FILE* open_regular_for_reading(const char* path) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_path(path, wide)) return nullptr;
    FILE* file = _wfopen(wide, L"r");
    if (!file) return nullptr;
    if (is_regular_descriptor(_fileno(file))) return file;
    fclose(file);
    return nullptr;
}

FILE* open_bytes_for_reading(const char* bytes, size_t size) {
    FILE* file = tmpfile();
    if (!file) return nullptr;
    if (fwrite(bytes, 1, size, file) != size || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        return nullptr;
    }
    return file;
}

FileStatus path_status(const char* path) {
    wchar_t wide[FILE_PATH_CAPACITY];
    struct _stat64 status;
    if (!wide_path(path, wide) || _wstat64(wide, &status) != 0) return {FileType::Missing, 0};
    const unsigned type_bits = status.st_mode & _S_IFMT;
    const FileType type = type_bits == _S_IFREG   ? FileType::Regular
                          : type_bits == _S_IFDIR ? FileType::Folder
                                                  : FileType::Other;
    return {type, (unsigned)status.st_mode};
}

bool path_is_link(const char*) {
    return false;
}

int read_link(const char*, char (&)[FILE_PATH_CAPACITY]) {
    return EINVAL;
}

int create_exclusive(const char* path) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_path(path, wide)) return -1;
    return _wopen(wide, _O_CREAT | _O_EXCL | _O_WRONLY | _O_TEXT | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

FILE* stream_for_writing(int fd) {
    FILE* file = _fdopen(fd, "w");
    if (file) return file;
    const int error = errno;
    _close(fd);
    errno = error;
    return nullptr;
}

FILE* open_regular_for_rewriting(const char* path) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_path(path, wide)) return nullptr;
    const int fd = _wopen(wide, _O_WRONLY | _O_TEXT | _O_NOINHERIT);
    if (fd < 0) return nullptr;
    if (is_regular_descriptor(fd)) return stream_for_writing(fd);
    _close(fd);
    errno = EINVAL;
    return nullptr;
}

// Windows files have no permission bits to keep.
void keep_permissions(FILE*, unsigned) {}

int sync_to_disk(FILE* file) {
    return _commit(_fileno(file)) == 0 ? 0 : errno;
}

int truncate_at_position(FILE* file) {
    const int fd = _fileno(file);
    const __int64 length = _telli64(fd);
    if (length < 0) return errno;
    return _chsize_s(fd, length);
}

int replace_path(const char* from, const char* to) {
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    wchar_t wide_from[FILE_PATH_CAPACITY], wide_to[FILE_PATH_CAPACITY];
    if (!wide_path(from, wide_from) || !wide_path(to, wide_to)) return errno;
    return MoveFileExW(wide_from, wide_to, flags) != 0 ? 0 : EACCES;
}

int remove_path(const char* path) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_path(path, wide)) return errno;
    return _wremove(wide) == 0 ? 0 : errno;
}

int process_id() {
    return _getpid();
}

int copy_descriptor(int fd) {
    return _dup(fd);
}

int redirect_descriptor(int from, int to) {
    return _dup2(from, to);
}

int close_descriptor(int fd) {
    return _close(fd);
}

int open_null_device(bool for_writing) {
    return _open(NULL_DEVICE, for_writing ? _O_WRONLY : _O_RDONLY);
}

int create_private_output(const char* path) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_path(path, wide)) return -1;
    return _wopen(wide, _O_WRONLY | _O_CREAT | _O_TRUNC, _S_IREAD | _S_IWRITE);
}
