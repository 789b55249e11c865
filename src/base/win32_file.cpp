// The file layer's system calls on Windows: the C runtime's _wopen family and its flags, _fstat64
// and _wstat64, _read and _write, _commit, _chsize_s, MoveFileExW, a folder handle that pins the
// folder, and the descriptor calls. Windows has no calls relative to a folder: a file of an open
// folder is named by the folder's path and its name, and the folder's handle keeps that path
// meaning the same folder until the save ends. Files are written in binary: the text brings its
// own CRLF line ends. Links are not followed here: a Windows settings path is taken as it is.
// Every descriptor is kept from child processes.
// Paths arrive as UTF-8 and go to the system as UTF-16, so a folder of any name works (the narrow
// calls would take them in the ANSI code page, where C:\users\Łukasz does not exist); one stack
// buffer of FILE_PATH_CAPACITY wide characters per path, as UTF-8 never needs more units.
#include "base/file.h"

#include "base/print.h"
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

FileType type_of(unsigned mode) {
    const unsigned type_bits = mode & _S_IFMT;
    return type_bits == _S_IFREG   ? FileType::Regular
           : type_bits == _S_IFDIR ? FileType::Folder
                                   : FileType::Other;
}

// Windows has no user or group ids for the C runtime to give: owner and group read as 0.
EntryStatus entry_of(const struct _stat64& status) {
    return {type_of(status.st_mode), (unsigned)status.st_mode, (long long)status.st_size, 0, 0};
}

// The errno value for a Win32 error of the calls here: a file or folder in use or locked is
// busy, which a save answers by rewriting in place.
int errno_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

// A file of the folder by its full path, in UTF-16. False, with errno set, when it does not fit
// or is not UTF-8.
bool wide_entry(const Folder& folder, const char* name, wchar_t (&out)[FILE_PATH_CAPACITY]) {
    char path[FILE_PATH_CAPACITY];
    const int length = format_text(path, sizeof path, "%s\\%s", folder.path, name);
    if (length < 0 || length >= FILE_PATH_CAPACITY) {
        errno = ENAMETOOLONG;
        return false;
    }
    return wide_path(path, out);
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
    return {type_of(status.st_mode), (unsigned)status.st_mode};
}

bool path_is_link(const char*) {
    return false;
}

int read_link(const char*, char (&)[FILE_PATH_CAPACITY]) {
    return EINVAL;
}

int open_folder(const char* path, Folder& folder) {
    folder.handle = -1;
    if (format_text(folder.path, sizeof folder.path, "%s", path) >= FILE_PATH_CAPACITY)
        return ENAMETOOLONG;
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_path(path, wide)) return errno;
    // No FILE_SHARE_DELETE: while the save holds the folder, nothing can rename or remove it. A
    // folder the user may not list is still opened, for its attributes alone, which pins nothing.
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
    HANDLE handle = CreateFileW(wide, FILE_LIST_DIRECTORY, sharing, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        handle = CreateFileW(wide, FILE_READ_ATTRIBUTES, sharing, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return errno_of(GetLastError());
    folder.handle = (intptr_t)handle;
    return 0;
}

void close_folder(Folder& folder) {
    if (folder.handle != -1) CloseHandle((HANDLE)folder.handle);
    folder.handle = -1;
}

EntryStatus entry_status(const Folder& folder, const char* name) {
    wchar_t wide[FILE_PATH_CAPACITY];
    struct _stat64 status;
    if (!wide_entry(folder, name, wide) || _wstat64(wide, &status) != 0)
        return {FileType::Missing, 0, 0, 0, 0};
    return entry_of(status);
}

EntryStatus descriptor_status(int fd) {
    struct _stat64 status;
    if (_fstat64(fd, &status) != 0) return {FileType::Missing, 0, 0, 0, 0};
    return entry_of(status);
}

int create_in_folder(const Folder& folder, const char* name, unsigned) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_entry(folder, name, wide)) return -1;
    return _wopen(wide, _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

int open_for_rewriting(const Folder& folder, const char* name) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_entry(folder, name, wide)) return -1;
    const int fd = _wopen(wide, _O_RDWR | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return -1;
    if (is_regular_descriptor(fd)) return fd;
    _close(fd);
    errno = EINVAL;
    return -1;
}

int rename_in_folder(const Folder& folder, const char* from, const char* to) {
    wchar_t wide_from[FILE_PATH_CAPACITY], wide_to[FILE_PATH_CAPACITY];
    if (!wide_entry(folder, from, wide_from) || !wide_entry(folder, to, wide_to)) return errno;
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    return MoveFileExW(wide_from, wide_to, flags) != 0 ? 0 : errno_of(GetLastError());
}

int remove_in_folder(const Folder& folder, const char* name) {
    wchar_t wide[FILE_PATH_CAPACITY];
    if (!wide_entry(folder, name, wide)) return errno;
    return _wremove(wide) == 0 ? 0 : errno;
}

// Windows files have no permission bits or owners to keep.
int set_file_mode(int, unsigned) {
    return 0;
}

int set_file_owner(int, long long, long long) {
    return 0;
}

int write_at(int fd, const char* bytes, size_t size, long long offset, size_t& written) {
    written = 0;
    if (_lseeki64(fd, offset, SEEK_SET) < 0) return errno;
    while (written < size) {
        const size_t left = size - written;
        const int n = _write(fd, bytes + written, (unsigned)(left < INT_MAX ? left : INT_MAX));
        if (n < 0) return errno;
        if (n == 0) return EIO;
        written += (size_t)n;
    }
    return 0;
}

int read_from_start(int fd, char* bytes, size_t capacity, size_t& got) {
    got = 0;
    if (_lseeki64(fd, 0, SEEK_SET) < 0) return errno;
    while (got < capacity) {
        const size_t left = capacity - got;
        const int n = _read(fd, bytes + got, (unsigned)(left < INT_MAX ? left : INT_MAX));
        if (n < 0) return errno;
        if (n == 0) break;
        got += (size_t)n;
    }
    return 0;
}

int cut_file(int fd, long long length) {
    return _chsize_s(fd, length);
}

int sync_file(int fd) {
    return _commit(fd) == 0 ? 0 : errno;
}

int close_file(int fd) {
    return _close(fd) == 0 ? 0 : errno;
}

// Windows has no file-size signal.
void hold_file_size_signal() {}
void release_file_size_signal() {}

// The C runtime keeps descriptors 0 to 2 for the standard streams, open or not.
void fill_closed_standard_descriptors() {}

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
