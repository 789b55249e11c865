// The file layer's rules, the same on every platform: following the links at a path's end,
// deciding what a save may replace, and replacing a file whole, or in place where its folder
// refuses new files or the file cannot be renamed over. The temporary file is the real one's name
// (at most TEMP_BASE_MAX bytes of it), a dot and 6 random characters, tried up to 100 times, made
// in the folder opened once for the save. The system calls themselves are in the platform's
// source.
#include "base/file.h"

#include "base/print.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// Why a save refuses a path that holds a FIFO, a device or a socket.
constexpr const char* NOT_A_REGULAR_FILE = "not a regular file";
// Why a file whose folder refuses new files is not rewritten in place: its old text could not be
// kept for putting back.
constexpr const char* TOO_LARGE_TO_REWRITE = "too large to rewrite in place";
constexpr int OLD_TEXT_TOO_LARGE = -1; // the error code of that reason, beside the errno values

// The temporary file is the real file's name, a dot and this many random characters.
constexpr int TEMP_RANDOM_CHARS = 6;
constexpr char TEMP_NAME_ALPHABET[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int TEMP_NAME_TRIES = 100; // names tried before a save gives up on a crowded folder
// Bytes of the real name a temporary name keeps: with the dot and the random characters it stays
// within the 255 bytes a file name may have.
constexpr size_t TEMP_BASE_MAX = 255 - 1 - TEMP_RANDOM_CHARS;

constexpr int MAX_LINK_HOPS = 40; // links followed from the path, as the kernel

constexpr unsigned NEW_FILE_MODE = 0666;   // a first file, before the umask, as fopen does
constexpr unsigned PERMISSION_BITS = 0777; // the part of an old file's mode the new one keeps
constexpr unsigned OWNER_BITS = 0700;      // a temporary file's mode until it gets its own
constexpr unsigned GROUP_BITS = 0070;      // the old group's rights, lost with the group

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

// The last separator of path, or null; Windows paths may use either slash.
const char* last_separator(const char* path) {
    const char* slash = strrchr(path, '/');
#ifdef _WIN32
    const char* backslash = strrchr(path, '\\');
    if (backslash && (!slash || backslash > slash)) slash = backslash;
#endif
    return slash;
}

// Splits file into its folder ("." for a bare name, "/" at the root) and the name in it.
const char* split_folder(const char* file, char (&folder)[FILE_PATH_CAPACITY]) {
    const char* slash = last_separator(file);
    if (!slash) {
        copy_path(folder, ".");
        return file;
    }
    int length = slash == file ? 1 : (int)(slash - file);
#ifdef _WIN32
    // "C:" alone is the drive's working directory; its root is "C:\".
    if (length == 2 && file[1] == ':') length = 3;
#endif
    format_text(folder, sizeof folder, "%.*s", length, file);
    return slash + 1;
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

// One save: the folder opened for it, the file's name there and what stood at it.
struct Save {
    Folder folder;
    const char* name;
    EntryStatus old;
};

// Creates the temporary file in the save's folder, named after the real one with a dot and random
// characters, and leaves its name in temp. A name already taken, by a file of the user's or
// anything else, is passed over and never touched. Returns the descriptor, or -1 with errno set.
int create_temporary(const Save& save, unsigned mode, char (&temp)[FILE_PATH_CAPACITY]) {
    const int base = (int)std::min(strlen(save.name), TEMP_BASE_MAX);
    const int length =
        format_text(temp, sizeof temp, "%.*s.%*s", base, save.name, TEMP_RANDOM_CHARS, "");
    char* random_chars = temp + length - TEMP_RANDOM_CHARS;
    for (int i = 0; i < TEMP_NAME_TRIES; i++) {
        fill_random_chars(random_chars);
        const int fd = create_in_folder(save.folder, temp, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the new file the old one's mode, and its owner and group: root gives a file back to its
// owner, a user may give it a group of theirs. Where neither can be had, the new file's group is
// some other group, which must not get the old group's rights.
int give_old_mode(int fd, const EntryStatus& old) {
    unsigned mode = old.mode & PERMISSION_BITS;
    const EntryStatus made = descriptor_status(fd);
    const bool other_owner = made.owner != old.owner || made.group != old.group;
    if (other_owner && set_file_owner(fd, old.owner, old.group) != 0 &&
        set_file_owner(fd, -1, old.group) != 0)
        mode &= ~GROUP_BITS;
    return set_file_mode(fd, mode);
}

// Fills the new file, after giving it its final mode, and puts it on disk before it can replace
// the old one. Returns 0, or the errno of the step that failed.
int write_new_file(int fd, const Save& save, const char* text, size_t size) {
    if (save.old.type == FileType::Regular) {
        const int error = give_old_mode(fd, save.old);
        if (error != 0) return error;
    }
    size_t written = 0;
    const int error = write_at(fd, text, size, 0, written);
    return error != 0 ? error : sync_file(fd);
}

// True for the reasons a folder gives when the user may not add or rename files in it, and for
// a file that cannot be renamed over (a bind mount's EBUSY): where a rewrite in place may still
// do.
bool folder_refuses(int error) {
    return error == EACCES || error == EPERM || error == EBUSY;
}

// The save proper: a new file beside the old one, filled, synced, then renamed over it. Returns 0
// or the errno of the step that failed, and whether it was the folder that refused the new file
// or the rename (not the file's mode or contents): then a rewrite in place may still do. A failed
// save leaves nothing of its own behind. The new file starts with no more than the owner's rights
// of the old one, so that until its final mode is set no one else may open it.
int replace_with_new_file(const Save& save, const char* text, size_t size, bool& refused) {
    const bool replaces = save.old.type == FileType::Regular;
    char temp[FILE_PATH_CAPACITY];
    const int fd =
        create_temporary(save, replaces ? save.old.mode & OWNER_BITS : NEW_FILE_MODE, temp);
    if (fd < 0) {
        refused = folder_refuses(errno);
        return errno;
    }
    int error = write_new_file(fd, save, text, size);
    const int close_error = close_file(fd);
    if (error == 0) error = close_error;
    if (error == 0) {
        error = rename_in_folder(save.folder, temp, save.name);
        refused = folder_refuses(error);
    }
    if (error != 0) remove_in_folder(save.folder, temp);
    return error;
}

// The old text of a file rewritten in place, kept until the new one is safely in.
char old_text[FILE_OLD_TEXT_CAPACITY];

// How far a rewrite in place got, for putting the old text back.
struct Rewrite {
    size_t old_size; // bytes of the old text
    size_t written;  // bytes of the new text that went in
    bool cut;        // the file was cut to the new text's length
};

// Puts the old text back over what a failed rewrite changed, at its old length, and on disk.
// 0 or the errno of the step that failed.
int put_back(int fd, const Rewrite& rewrite) {
    // The bytes past the new text's reach are still the old ones, unless the file was cut; and
    // a size limit that stopped the new text allows the old bytes back where the new ones went.
    const size_t changed =
        rewrite.cut ? rewrite.old_size : std::min(rewrite.written, rewrite.old_size);
    size_t back = 0;
    int error = write_at(fd, old_text, changed, 0, back);
    if (error == 0 && descriptor_status(fd).size != (long long)rewrite.old_size)
        error = cut_file(fd, (long long)rewrite.old_size);
    return error != 0 ? error : sync_file(fd);
}

// Writes the new text over the old, cuts the file to its length and syncs it. 0 or errno.
int write_over(int fd, const char* text, size_t size, Rewrite& rewrite) {
    int error = write_at(fd, text, size, 0, rewrite.written);
    if (error == 0 && size < rewrite.old_size) {
        error = cut_file(fd, (long long)size);
        rewrite.cut = error == 0;
    }
    return error != 0 ? error : sync_file(fd);
}

// The save for a folder that takes no new files but holds a file the user may write (a home
// folder an administrator manages), or a file that cannot be renamed over: the file is written
// over where it is. All or nothing as far as the system allows: the old text is read first, and
// any failure puts it back (undo_error says why that failed too). Returns 0 or errno.
int rewrite_in_place(const Save& save, const char* text, size_t size, int& undo_error) {
    undo_error = 0;
    const int fd = open_for_rewriting(save.folder, save.name);
    if (fd < 0) return errno;
    Rewrite rewrite = {0, 0, false};
    const long long old_size = descriptor_status(fd).size;
    int error = old_size > (long long)sizeof old_text ? OLD_TEXT_TOO_LARGE : 0;
    if (error == 0) error = read_from_start(fd, old_text, sizeof old_text, rewrite.old_size);
    // A file that changed length under the read cannot be put back as it was.
    if (error == 0 && (long long)rewrite.old_size != old_size) error = EAGAIN;
    if (error == 0) {
        error = write_over(fd, text, size, rewrite);
        if (error != 0) undo_error = put_back(fd, rewrite);
    }
    const int close_error = close_file(fd);
    return error != 0 ? error : close_error;
}

const char* reason_for(int error) {
    return error == OLD_TEXT_TOO_LARGE ? TOO_LARGE_TO_REWRITE : strerror(error);
}

// Replaces the file in the save's folder: whole, else in place where that is called for.
void replace_in_folder(Save& save, const char* text, size_t size, ReplaceOutcome& outcome) {
    save.old = entry_status(save.folder, save.name);
    if (save.old.type == FileType::Folder || save.old.type == FileType::Other) {
        outcome.reason = save.old.type == FileType::Folder ? strerror(EISDIR) : NOT_A_REGULAR_FILE;
        return;
    }
    bool refused = false;
    int error = replace_with_new_file(save, text, size, refused);
    int undo_error = 0;
    if (error != 0 && save.old.type == FileType::Regular && refused)
        error = rewrite_in_place(save, text, size, undo_error);
    outcome.done = error == 0;
    if (error != 0) outcome.reason = reason_for(error);
    if (undo_error != 0) outcome.undo_error = strerror(undo_error);
}

} // namespace

void replace_file_contents(const char* path, const char* text, size_t size,
                           ReplaceOutcome& outcome) {
    outcome.done = false;
    outcome.reason = nullptr;
    outcome.undo_error = nullptr;
    format_text(outcome.file, sizeof outcome.file, "%s", path);
    char file[FILE_PATH_CAPACITY];
    int error = resolve_links(path, file);
    if (error != 0) {
        outcome.reason = strerror(error);
        return;
    }
    copy_path(outcome.file, file);
    char folder_path[FILE_PATH_CAPACITY];
    Save save = {};
    save.name = split_folder(file, folder_path);
    error = open_folder(folder_path, save.folder);
    if (error != 0) {
        outcome.reason = strerror(error);
        return;
    }
    hold_file_size_signal();
    replace_in_folder(save, text, size, outcome);
    release_file_size_signal();
    close_folder(save.folder);
}
