// The file layer's rules, the same on every platform: following the links at a path's end,
// deciding what a save may replace, and replacing a file whole (or in place where its folder
// refuses new files). The temporary file is the real one's name, a dot and 6 random characters,
// tried up to 100 times. The system calls themselves are in the platform's source.
#include "base/file.h"

#include "base/print.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// Why a save refuses a path that holds a FIFO, a device or a socket.
constexpr const char* NOT_A_REGULAR_FILE = "not a regular file";

// The temporary file is the real file's name, a dot and this many random characters.
constexpr int TEMP_RANDOM_CHARS = 6;
constexpr char TEMP_NAME_ALPHABET[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int TEMP_NAME_TRIES = 100; // names tried before a save gives up on a crowded folder

constexpr int MAX_LINK_HOPS = 40; // links followed from the path, as the kernel

// What a save finds at the file before it writes anything.
struct SaveTarget {
    bool exists;      // a regular file is there
    unsigned mode;    // its mode, whose permission bits the new file keeps
    const char* veto; // why the path must not be replaced, or null
};

// A folder, FIFO, device or socket at the path is the user's, not an old file: renaming over it
// would destroy it. Nothing at all there is no file, and a new one is made.
SaveTarget inspect_target(const char* path) {
    SaveTarget target = {false, 0, nullptr};
    const FileStatus status = path_status(path);
    if (status.type == FileType::Missing) return target;
    if (status.type != FileType::Regular) {
        target.veto = status.type == FileType::Folder ? strerror(EISDIR) : NOT_A_REGULAR_FILE;
        return target;
    }
    target.exists = true;
    target.mode = status.mode;
    return target;
}

// Copies text into the path buffer; ENAMETOOLONG when it does not fit.
int copy_path(char (&out)[FILE_PATH_CAPACITY], const char* text) {
    const int length = format_text(out, sizeof out, "%s", text);
    return length >= 0 && length < FILE_PATH_CAPACITY ? 0 : ENAMETOOLONG;
}

// Replaces the link at path by what it points to. A relative link counts from the link's folder.
int follow_link(char (&path)[FILE_PATH_CAPACITY]) {
    char link[FILE_PATH_CAPACITY];
    const int error = read_link(path, link);
    if (error != 0) return error;
    const char* slash = strrchr(path, '/');
    if (link[0] == '/' || !slash) return copy_path(path, link);
    char joined[FILE_PATH_CAPACITY];
    const int joined_length =
        format_text(joined, sizeof joined, "%.*s/%s", (int)(slash - path), path, link);
    if (joined_length < 0 || joined_length >= FILE_PATH_CAPACITY) return ENAMETOOLONG;
    return copy_path(path, joined);
}

// The file a save replaces: the path with every link at its end followed, so that a link (a
// dotfile manager's, say) goes on pointing at a file that now holds the new values. Returns 0, or
// why the links cannot be followed (a loop: ELOOP).
int resolve_links(const char* path, char (&out)[FILE_PATH_CAPACITY]) {
    const int error = copy_path(out, path);
    if (error != 0) return error;
    for (int hops = 0;; hops++) {
        // What the lookup cannot see (nothing there, a folder on the way that is not one) is for
        // the save itself to meet, with its own reason.
        if (!path_is_link(out)) return 0;
        if (hops == MAX_LINK_HOPS) return ELOOP;
        const int link_error = follow_link(out);
        if (link_error != 0) return link_error;
    }
}

// A fresh 64-bit value on every call, for the temporary file's name: the clock, the process and a
// count, mixed (splitmix64) so that two processes saving at the same moment still differ. The C
// library's generator is left alone: the field draws from it.
uint64_t next_name_bits() {
    static uint64_t calls = 0;
    uint64_t x = (uint64_t)std::chrono::steady_clock::now().time_since_epoch().count();
    x ^= (uint64_t)process_id() << 32;
    x += ++calls * 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Writes TEMP_RANDOM_CHARS random characters of the alphabet at name.
void fill_random_chars(char* name) {
    constexpr uint64_t letters = sizeof TEMP_NAME_ALPHABET - 1;
    uint64_t bits = next_name_bits();
    for (int i = 0; i < TEMP_RANDOM_CHARS; i++) {
        name[i] = TEMP_NAME_ALPHABET[bits % letters];
        bits /= letters;
    }
}

// Creates the temporary file beside the real one, named after it with a dot and random
// characters, and leaves its name in temp_path. A name already taken, by a file of the user's or
// anything else, is passed over and never touched. Returns null with errno set on failure.
FILE* create_temporary(const char* file_path, char (&temp_path)[FILE_PATH_CAPACITY]) {
    const int length =
        format_text(temp_path, sizeof temp_path, "%s.%*s", file_path, TEMP_RANDOM_CHARS, "");
    if (length < 0 || length >= FILE_PATH_CAPACITY) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    char* random_chars = temp_path + length - TEMP_RANDOM_CHARS;
    for (int i = 0; i < TEMP_NAME_TRIES; i++) {
        fill_random_chars(random_chars);
        const int fd = create_exclusive(temp_path);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return nullptr;
        FILE* file = stream_for_writing(fd);
        if (file) return file;
        const int error = errno;
        remove_path(temp_path);
        errno = error;
        return nullptr;
    }
    errno = EEXIST;
    return nullptr;
}

// Fills the file and flushes it. Returns 0, or the errno of the step that failed (a full disk
// shows up here).
int fill_and_flush(FILE* file, FileFiller fill) {
    const bool printed = fill(file);
    if (fflush(file) != 0) return errno;
    if (!printed || ferror(file)) return EIO;
    return 0;
}

// Fills the new file, gives it the old file's permission bits and puts it on disk before it can
// replace the old one. Returns 0, or the errno of the step that failed.
int write_new_file(FILE* file, FileFiller fill, const SaveTarget& target) {
    const int error = fill_and_flush(file, fill);
    if (error != 0) return error;
    // A mode that cannot be copied leaves the new file as created; not worth failing for.
    if (target.exists) keep_permissions(file, target.mode);
    return sync_to_disk(file);
}

// The save proper: a new file beside the old one, filled, synced, then renamed over it. Returns 0
// or the errno of the step that failed; a failed save leaves nothing of its own behind.
int replace_with_new_file(const char* file_path, FileFiller fill, const SaveTarget& target) {
    char temp_path[FILE_PATH_CAPACITY];
    FILE* file = create_temporary(file_path, temp_path);
    if (!file) return errno;
    int error = write_new_file(file, fill, target);
    if (fclose(file) != 0 && error == 0) error = errno;
    if (error == 0) error = replace_path(temp_path, file_path);
    if (error != 0) remove_path(temp_path);
    return error;
}

// The save for a folder that takes no new files but holds a file the user may write (a home
// folder an administrator manages): the file is written over where it is, cut to the new length
// once the new text is in, and synced. Not atomic, but what a plain open for writing would do.
int rewrite_in_place(const char* path, FileFiller fill) {
    FILE* file = open_regular_for_rewriting(path);
    if (!file) return errno;
    int error = fill_and_flush(file, fill);
    if (error == 0) error = truncate_at_position(file);
    if (error == 0) error = sync_to_disk(file);
    if (fclose(file) != 0 && error == 0) error = errno;
    return error;
}

// True for the reasons a folder gives when the user may not add or rename files in it.
bool folder_refuses(int error) {
    return error == EACCES || error == EPERM;
}

} // namespace

bool replace_file_contents(const char* path, FileFiller fill, const char** reason) {
    const char* unused_reason = nullptr;
    const char*& why = reason ? *reason : unused_reason;
    why = nullptr;
    char file_path[FILE_PATH_CAPACITY];
    int error = resolve_links(path, file_path);
    if (error != 0) {
        why = strerror(error);
        return false;
    }
    const SaveTarget target = inspect_target(file_path);
    if (target.veto) {
        why = target.veto;
        return false;
    }
    error = replace_with_new_file(file_path, fill, target);
    if (error != 0 && target.exists && folder_refuses(error))
        error = rewrite_in_place(file_path, fill);
    if (error == 0) return true;
    why = strerror(error);
    return false;
}
