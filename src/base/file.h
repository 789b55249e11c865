// Files: every open, exclusive create, sync, rename, truncate and link lookup the program makes.
//
// Two layers behind this one header. The upper one (base/file.cpp) holds the rules, the same on
// every platform: what may be read, how a file is replaced whole (a temporary file beside it,
// created exclusively under a name of its own, filled, synced, renamed over it), when a file is
// rewritten in place instead, how links are followed. The lower one does only the system calls,
// one source per platform, picked by the build: base/posix_file.cpp and base/win32_file.cpp.
// Paths are UTF-8 text of at most FILE_PATH_CAPACITY bytes, terminator included. Nothing here
// allocates but the C library's stream records.
#pragma once

#include <cstddef>
#include <cstdio>

inline constexpr int FILE_PATH_CAPACITY = 1024; // bytes of a path buffer, terminator included

// ---- The rules (base/file.cpp) ----

// Fills a file opened for writing; false when any print failed. The caller of the replacement
// flushes the stream and looks at its error flag, so a full disk is caught either way.
using FileFiller = bool (*)(FILE* file);

// Makes the file at path hold what fill writes, replacing the old file only once the new one is
// complete and on disk. A link at the path (or a chain of them, at most as many as the kernel
// follows) is followed and stays a link; a dangling one gives the place it points to. A folder,
// FIFO, device or socket at the path is left alone. Where the folder takes no new files but the
// old file is writable, it is rewritten in place. True on success; on failure reason (when given)
// receives a short text such as "No space left on device" or "not a regular file", and nothing
// of the save's own is left behind.
bool replace_file_contents(const char* path, FileFiller fill, const char** reason = nullptr);

// ---- The system calls (base/posix_file.cpp, base/win32_file.cpp) ----

// Opens the path for reading only when it names a regular file, else returns null as for a
// missing file. The open never blocks (a FIFO without a writer would stall) and the type comes
// from the opened file itself, so nothing can be swapped in between the test and the read.
FILE* open_regular_for_reading(const char* path);

// A stream over bytes in memory, read like a file; null when the C library cannot make one.
FILE* open_bytes_for_reading(const char* bytes, size_t size);

// What stands at a path, links followed.
enum class FileType { Missing, Regular, Folder, Other };
struct FileStatus {
    FileType type;
    unsigned mode; // the mode bits, whose permission part a replacement keeps
};
FileStatus path_status(const char* path);

// True when the path itself is a link; always false where links are not followed (Windows
// paths are taken as they are).
bool path_is_link(const char* path);

// Reads the link at path into target, as it is written (a relative link is not joined to
// anything). Returns 0, ENAMETOOLONG when it does not fit, or the reason it cannot be read.
int read_link(const char* path, char (&target)[FILE_PATH_CAPACITY]);

// Creates a file for writing that nothing else has: the create fails (EEXIST) when anything at
// all, a link included, already has the name. The umask applies, as for any new file. Returns the
// descriptor, or -1 with errno set.
int create_exclusive(const char* path);

// A text-mode writing stream over the descriptor (CRLF line ends on Windows, as its programs
// write). On failure the descriptor is closed and errno kept.
FILE* stream_for_writing(int fd);

// Opens an existing regular file for writing without truncating it (an open that fails changes
// nothing). Null with errno set, also (EINVAL) when something else has taken the file's place.
FILE* open_regular_for_rewriting(const char* path);

// Gives the open file the permission bits of mode; a platform without them ignores it.
void keep_permissions(FILE* file, unsigned mode);

// Puts what the file holds on disk. Returns 0 or the reason it failed.
int sync_to_disk(FILE* file);

// Cuts the file at the stream's position (the end of text written and flushed). 0 or errno.
int truncate_at_position(FILE* file);

// Moves the file at from over to in one step, so a reader sees either file whole. 0 or errno.
int replace_path(const char* from, const char* to);

// Removes the file at path. 0 or errno.
int remove_path(const char* path);

// This process's id, one ingredient of a fresh temporary name.
int process_id();

// Descriptors of the C runtime, for sending a standard stream elsewhere for a while. Each
// returns what the C library's call does (-1 on failure).
int copy_descriptor(int fd);
int redirect_descriptor(int from, int to); // to then names what from names
int close_descriptor(int fd);
int open_null_device(bool for_writing);
// A new or emptied file for writing, readable by its owner alone.
int create_private_output(const char* path);
