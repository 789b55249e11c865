// Files: every open, exclusive create, sync, rename, truncate and link lookup the program makes.
//
// Two layers behind this one header. The upper one (base/file.cpp) holds the rules, the same on
// every platform: what may be read, how a file is replaced whole (a temporary file beside it,
// created exclusively under a name of its own, given its final mode, filled, synced, renamed over
// it), when and how a file is rewritten in place instead (all or nothing: its old text is kept and
// put back on any failure), how links are followed. A save opens the file's folder once and names
// every file relative to it, so a folder that moves under the save cannot scatter its temporary
// files, and it holds off the file-size signal so that a size limit fails the write instead of
// ending the process. The lower layer does only the system calls, one source per platform, picked
// by the build: base/posix_file.cpp and base/win32_file.cpp. Paths are UTF-8 text of at most
// FILE_PATH_CAPACITY bytes, terminator included; a replacement writes at most FILE_TEXT_CAPACITY
// bytes and puts back an old text of at most FILE_OLD_TEXT_CAPACITY bytes. Nothing here
// allocates but the C library's stream records.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
// MAX_PATH UTF-16 units of at most 3 bytes of UTF-8 each, and the terminator.
inline constexpr int FILE_PATH_CAPACITY = 3 * _MAX_PATH + 1;
inline constexpr const char* TEXT_LINE_END = "\r\n"; // as Windows programs end lines
#else
inline constexpr int FILE_PATH_CAPACITY = PATH_MAX; // the kernel's limit, terminator included
inline constexpr const char* TEXT_LINE_END = "\n";
#endif
inline constexpr size_t FILE_TEXT_CAPACITY = 4096;          // bytes a replacement writes, at most
inline constexpr size_t FILE_OLD_TEXT_CAPACITY = 64 * 1024; // bytes of an old text kept, at most

// ---- The rules (base/file.cpp) ----

// What a replacement did, for the caller's message.
struct ReplaceOutcome {
    bool done;              // the file holds the new text
    const char* reason;     // why not: strerror's text, or "not a regular file"; null when done
    const char* undo_error; // a rewrite in place that failed and could not put the old text back
                            // either: why (the file may be damaged); null otherwise
    char file[FILE_PATH_CAPACITY]; // the file really tried: the path with its links followed
};

// Makes the file at path hold the size bytes of text, replacing the old file only once the new
// one is complete and on disk. A link at the path (or a chain of them, at most as many as the
// kernel follows) is followed and stays a link; a dangling one gives the place it points to. A
// folder, FIFO, device or socket at the path is left alone. The new file has the old one's mode
// (and group, where the user may give it; where not, the old group's rights go), or the umask's
// for a first file, before its first byte. Where the folder takes no new files, or the file
// cannot be renamed over (a bind mount), an old file the user may write is rewritten in place;
// a failure there puts the old text back. Nothing of the save's own is left behind.
void replace_file_contents(const char* path, const char* text, size_t size,
                           ReplaceOutcome& outcome);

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

// A folder opened once for a save; every later step names its files relative to it. POSIX keeps
// the descriptor (opened for lookups only, so a folder the user may search but not list will
// do); Windows keeps the path and a handle that stops the folder from being renamed or removed
// until it is closed.
struct Folder {
    intptr_t handle;               // -1 when not open
    char path[FILE_PATH_CAPACITY]; // the folder as opened
};

// What stands at a name in an open folder (links followed), with its owner.
struct EntryStatus {
    FileType type;
    unsigned mode;   // the mode bits
    long long size;  // bytes
    long long owner; // user id (0 where there are none)
    long long group; // group id (0 where there are none)
};

// Opens the folder at path ("." for the working directory). 0 or errno.
int open_folder(const char* path, Folder& folder);
void close_folder(Folder& folder);
EntryStatus entry_status(const Folder& folder, const char* name);
EntryStatus descriptor_status(int fd);

// Creates name in the folder for writing, failing (EEXIST) when anything at all, a link included,
// already has the name. mode is the creation mode, before the umask (ignored where files have no
// permission bits). Returns the descriptor, or -1 with errno set.
int create_in_folder(const Folder& folder, const char* name, unsigned mode);
// Opens an existing regular file of the folder for reading and writing, without truncating it.
// -1 with errno set, also (EINVAL) when something else has taken the file's place.
int open_for_rewriting(const Folder& folder, const char* name);
// Moves from over to in the folder in one step, so a reader sees either file whole. 0 or errno.
int rename_in_folder(const Folder& folder, const char* from, const char* to);
// Removes name from the folder. 0 or errno.
int remove_in_folder(const Folder& folder, const char* name);

// Each of these returns 0 or errno.
int set_file_mode(int fd, unsigned mode); // the permission bits; nothing where there are none
// The owner and group, -1 for one left as it is; nothing where there are none.
int set_file_owner(int fd, long long owner, long long group);
// Writes all size bytes at offset; written receives how many went in before a failure.
int write_at(int fd, const char* bytes, size_t size, long long offset, size_t& written);
// Reads the file from its start, up to capacity bytes; got receives how many.
int read_from_start(int fd, char* bytes, size_t capacity, size_t& got);
int cut_file(int fd, long long length);
int sync_file(int fd);
int close_file(int fd);

// From hold to release the file-size signal (SIGXFSZ) is ignored, so that a write past the
// process's size limit fails (EFBIG) instead of ending the process. Nothing where there is none.
void hold_file_size_signal();
void release_file_size_signal();

// Opens the null device on each of descriptors 0, 1 and 2 that is closed: the first call of both
// programs' main. A program started with one of them closed ("prismfall >&-") would otherwise
// hand that number to the next file it opens, the X connection say, which would then take the
// banner or a message as protocol and stall. Windows' C runtime reserves the three numbers
// itself, so there it does nothing.
void fill_closed_standard_descriptors();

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
