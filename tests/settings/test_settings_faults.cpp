// The settings file where users keep it and when things are not as they should be: a path that
// is a link or a chain of links (kept, and the file they name saved), a dangling link, a loop, a
// folder the user may not write, a stray file of the user's beside it, a folder, a FIFO, a
// device, a socket; a save that hits the file size limit. Each risky step runs in a forked child
// with an alarm, so a load that blocks or a save that dies fails its case instead of hanging the
// suite, and limits, a umask or a lower identity set there end with the child.
// POSIX only (fork, FIFOs, sockets, symbolic links, file size limits, identities); on Windows
// the settings tests plant a hard link at the old temporary name instead.
#ifndef _WIN32
#include "settings/settings.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using prismfall::settings;

namespace {

namespace fs = std::filesystem;

constexpr unsigned CHILD_ALARM_SECONDS = 10; // a child still busy after this is taken as hung
constexpr uid_t NOBODY = 65534;              // uid and gid without rights to the test's files
constexpr int CHILD_SKIPPED = 77;            // exit status of a child that cannot make its case

// Runs body in a forked child and returns its exit status, or -1 when it was killed (the alarm
// included).
int run_in_child(const std::function<int()>& body) {
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(CHILD_ALARM_SECONDS);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A Unix socket's node at path; it stays in the file system after the socket is closed.
void make_socket_node(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    memcpy(address.sun_path, path.c_str(), path.size());
    EXPECT_EQ(bind(fd, (const sockaddr*)&address, sizeof address), 0) << strerror(errno);
    close(fd);
}

// Drops root's rights for the rest of the child, so that permission bits stop it as they stop
// everyone else; as an ordinary user there is nothing to drop. False when it cannot.
bool drop_to_nobody() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0;
}

mode_t type_of(const std::string& path) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & S_IFMT;
}

const std::string OLD_TEXT = "speed=10\r\nglow=3\n# the user's own words\n";

// What a save of the built-in defaults writes.
const std::string DEFAULT_FILE_TEXT =
    "# Prismfall settings (auto-saved on exit)\n"
    "speed=35\ntumble=40\ntumble_var=50\nrender_dist=140\ndensity=50\n"
    "size_min=1.4\nsize_max=4.6\nhue=200\nhue_cycle=0\nmulticolor=0\ncycle_shapes=0\n"
    "glow=45\nflicker=18\nmag_count=0\nglass_count=0\nmirror_count=0\nfullscreen=0\n"
    "other_monitors=1\n";

void make_file(const std::string& path, const std::string& text, mode_t bits) {
    write_file(path, text);
    ASSERT_EQ(chmod(path.c_str(), bits), 0);
}

mode_t permission_bits(const std::string& path) {
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 07777;
}

// Everything under folder, links not followed, as sorted relative paths separated by spaces: a
// file a save leaves behind, or makes where it should not, shows here.
std::string entries_under(const std::string& folder) {
    std::map<std::string, bool> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names[entry.path().lexically_relative(folder).string()] = true;
    std::string list;
    for (const auto& [name, unused] : names)
        list += (list.empty() ? "" : " ") + name;
    return list;
}

// Each entry under folder with its type, permission bits and content (a link's text for a link).
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> states;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        struct stat status = {};
        lstat(path.c_str(), &status);
        std::string state = std::to_string(status.st_mode) + ":";
        if (S_ISLNK(status.st_mode)) state += fs::read_symlink(path).string();
        if (S_ISREG(status.st_mode)) state += read_file(path);
        states[entry.path().lexically_relative(folder).string()] = state;
    }
    return states;
}

class SettingsFaults : public ::testing::Test {
  protected:
    void SetUp() override { settings = DEFAULT_SETTINGS; }
    void TearDown() override { settings = DEFAULT_SETTINGS; }
    TempDir dir;
    std::string path() const { return dir.file(".prismfall"); }
};

// What stands at the settings path, and whether the loader must read it.
struct SpecialPath {
    const char* name;
    void (*make)(const std::string& path, const std::string& dir);
    bool is_read;
};

const SpecialPath SPECIAL_PATHS[] = {
    {"link to a regular file",
     [](const std::string& p, const std::string& d) {
         write_file(d + "/real", "speed=10\n");
         fs::create_symlink(d + "/real", p);
     },
     true},
    {"folder",
     [](const std::string& p, const std::string&) { fs::create_directories(p + "/inside"); },
     false},
    {"FIFO without a writer",
     [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     false},
    {"link to /dev/zero",
     [](const std::string& p, const std::string&) { fs::create_symlink("/dev/zero", p); }, false},
    {"link to /dev/null",
     [](const std::string& p, const std::string&) { fs::create_symlink("/dev/null", p); }, false},
    {"dangling link",
     [](const std::string& p, const std::string& d) { fs::create_symlink(d + "/nowhere", p); },
     false},
    {"socket", [](const std::string& p, const std::string&) { make_socket_node(p); }, false},
};

// A speed out of range tells the cases apart: a file left alone keeps it, and any file read, even
// an empty one, would clamp it to 100 on the way.
TEST_F(SettingsFaults, OnlyARegularFileIsReadAndNothingElseBlocks) {
    constexpr float UNTOUCHED_SPEED = 500.0f; // outside the limits, so a load would change it
    constexpr int LEFT_ALONE = 0, READ = 1, OTHER = 2;
    for (const SpecialPath& c : SPECIAL_PATHS) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const std::string target = home.file(".prismfall");
        c.make(target, home.path);
        const int outcome = run_in_child([&] {
            settings.speed = UNTOUCHED_SPEED;
            load_settings_from(target.c_str());
            if (settings.speed == UNTOUCHED_SPEED) return LEFT_ALONE;
            return settings.speed == 10.0f ? READ : OTHER;
        });
        EXPECT_EQ(outcome, c.is_read ? READ : LEFT_ALONE) << "(-1: the load hung or crashed)";
    }
}

// A save never replaces what is not a settings file, and leaves nothing of its own beside it.
TEST_F(SettingsFaults, SaveRefusesAnythingButARegularFile) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path, const std::string& dir);
        mode_t type_after; // what must stand at the path afterwards
        const char* reason;
    };
    const Case cases[] = {
        {"empty folder", [](const std::string& p, const std::string&) { fs::create_directory(p); },
         S_IFDIR, "Is a directory"},
        {"link to a folder",
         [](const std::string& p, const std::string& d) {
             fs::create_directory(d + "/folder");
             fs::create_symlink(d + "/folder", p);
         },
         S_IFLNK, "Is a directory"},
        {"FIFO",
         [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         S_IFIFO, "not a regular file"},
        {"link to /dev/null",
         [](const std::string& p, const std::string&) { fs::create_symlink("/dev/null", p); },
         S_IFLNK, "not a regular file"},
        {"socket", [](const std::string& p, const std::string&) { make_socket_node(p); }, S_IFSOCK,
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const std::string target = home.file(".prismfall");
        c.make(target, home.path);
        const std::string before = entries_under(home.path);
        const char* reason = nullptr;
        EXPECT_FALSE(save_settings_to(target.c_str(), &reason));
        EXPECT_STREQ(reason, c.reason);
        EXPECT_EQ(type_of(target), c.type_after);
        EXPECT_EQ(entries_under(home.path), before);
    }
}

// A full disk and a file size limit both end in a failed write; the limit can be had without
// privileges. SIGXFSZ is ignored so that the write fails with EFBIG instead of killing the child.
TEST_F(SettingsFaults, FailedWritesKeepTheOldFileWhole) {
    const rlim_t limits[] = {0, 1, 100, 248}; // bytes; the new file would be 249
    for (const rlim_t limit : limits) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        write_file(path(), OLD_TEXT);
        const std::string target = path();
        const int status = run_in_child([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit cap = {limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &cap) != 0) return CHILD_SKIPPED;
            const char* reason = nullptr;
            if (save_settings_to(target.c_str(), &reason)) return 1;
            return strcmp(reason, strerror(EFBIG)) == 0 ? 0 : 2;
        });
        EXPECT_EQ(status, 0) << "(1: the save claimed success, 2: another reason)";
        EXPECT_EQ(read_file(path()), OLD_TEXT);
        EXPECT_EQ(entries_under(dir.path), ".prismfall");
    }
}

// Where users keep their settings file, and what a save leaves there: the link stays a link and
// the file it names gets the new values, a stray file of the user's is not touched, a new file
// takes the umask and a replaced one keeps its bits. The saves run in a child under umask 027,
// so a new file comes out 0640 (neither a fixed 0644 nor a private 0600); the read-only cases run
// as nobody when the test is root, as root ignores permission bits.
TEST_F(SettingsFaults, SaveWhereUsersKeepTheirSettings) {
    constexpr mode_t CHILD_UMASK = 027;
    struct Case {
        const char* name;
        void (*make)(const std::string& home); // the settings path is home/.prismfall
        bool read_only_home;                   // the home folder refuses new files
        const char* reason;                    // null: the save succeeds
        const char* written; // the file that must then hold the new settings, under home
        mode_t mode;         // and its permission bits
        const char* entries; // all that stands under home afterwards
    };
    const Case cases[] = {
        {"no file", [](const std::string&) {}, false, nullptr, ".prismfall", 0640, ".prismfall"},
        {"regular file", [](const std::string& h) { make_file(h + "/.prismfall", OLD_TEXT, 0604); },
         false, nullptr, ".prismfall", 0604, ".prismfall"},
        {"link into a repository",
         [](const std::string& h) {
             fs::create_directory(h + "/repo");
             make_file(h + "/repo/prismfall", OLD_TEXT, 0600);
             fs::create_symlink("repo/prismfall", h + "/.prismfall");
         },
         false, nullptr, "repo/prismfall", 0600, ".prismfall repo repo/prismfall"},
        {"chain of links, absolute and relative",
         [](const std::string& h) {
             fs::create_directory(h + "/repo");
             make_file(h + "/real", OLD_TEXT, 0660);
             fs::create_symlink(h + "/repo/first", h + "/.prismfall");
             fs::create_symlink("second", h + "/repo/first");
             fs::create_symlink("../real", h + "/repo/second");
         },
         false, nullptr, "real", 0660, ".prismfall real repo repo/first repo/second"},
        {"dangling link, its folder there",
         [](const std::string& h) {
             fs::create_directory(h + "/repo");
             fs::create_symlink("repo/prismfall", h + "/.prismfall");
         },
         false, nullptr, "repo/prismfall", 0640, ".prismfall repo repo/prismfall"},
        {"dangling link, no folder",
         [](const std::string& h) { fs::create_symlink("gone/prismfall", h + "/.prismfall"); },
         false, "No such file or directory", nullptr, 0, ".prismfall"},
        {"loop of links",
         [](const std::string& h) {
             fs::create_symlink("loop", h + "/.prismfall");
             fs::create_symlink(".prismfall", h + "/loop");
         },
         false, "Too many levels of symbolic links", nullptr, 0, ".prismfall loop"},
        {"the user's own .prismfall.tmp",
         [](const std::string& h) {
             make_file(h + "/.prismfall", OLD_TEXT, 0644);
             make_file(h + "/.prismfall.tmp", "mine, not a leftover\n", 0600);
         },
         false, nullptr, ".prismfall", 0644, ".prismfall .prismfall.tmp"},
        {"a link at .prismfall.tmp",
         [](const std::string& h) {
             make_file(h + "/victim", "precious\n", 0644);
             fs::create_symlink("victim", h + "/.prismfall.tmp");
         },
         false, nullptr, ".prismfall", 0640, ".prismfall .prismfall.tmp victim"},
        // Longer than the new text, so a rewrite in place that is not cut to length shows.
        {"read-only folder, writable file",
         [](const std::string& h) {
             make_file(h + "/.prismfall", OLD_TEXT + std::string(400, '#') + "\n", 0666);
         },
         true, nullptr, ".prismfall", 0666, ".prismfall"},
        {"read-only folder, read-only file",
         [](const std::string& h) { make_file(h + "/.prismfall", OLD_TEXT, 0444); }, true,
         "Permission denied", nullptr, 0, ".prismfall"},
        {"read-only folder, no file", [](const std::string&) {}, true, "Permission denied", nullptr,
         0, ""},
    };
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        c.make(home.path);
        if (c.read_only_home) {
            ASSERT_EQ(chmod(home.path.c_str(), 0555), 0);
        }
        const std::map<std::string, std::string> before = snapshot(home.path);
        const std::string target = home.file(".prismfall");
        const int status = run_in_child([&] {
            umask(CHILD_UMASK);
            if (c.read_only_home && !drop_to_nobody()) return CHILD_SKIPPED;
            if (c.read_only_home && access(home.path.c_str(), W_OK) == 0) return CHILD_SKIPPED;
            const char* reason = nullptr;
            const bool saved = save_settings_to(target.c_str(), &reason);
            if (saved != (c.reason == nullptr)) return 1;
            return !saved && strcmp(reason, c.reason) != 0 ? 2 : 0;
        });
        chmod(home.path.c_str(), 0755);
        if (status == CHILD_SKIPPED) {
            skipped += std::string(skipped.empty() ? "" : ", ") + c.name;
            continue;
        }
        EXPECT_EQ(status, 0) << "(1: saved or failed against the case, 2: another reason)";
        EXPECT_EQ(entries_under(home.path), c.entries);
        // Everything but the written file is as it was: the links, their text, the stray files.
        std::map<std::string, std::string> after = snapshot(home.path);
        if (c.written) {
            const std::string written = home.file(c.written);
            EXPECT_EQ(type_of(written), (mode_t)S_IFREG);
            EXPECT_EQ(read_file(written), DEFAULT_FILE_TEXT);
            EXPECT_EQ(permission_bits(written), c.mode);
            after.erase(c.written);
        }
        for (const auto& [name, state] : before) {
            if (c.written && name == c.written) continue;
            EXPECT_EQ(after[name], state) << name;
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "cannot make a folder read-only here: " << skipped;
}

// The first save makes the file as fopen would, 0666 less the umask; a save over an old file
// keeps that file's bits whatever the umask.
TEST_F(SettingsFaults, PermissionsOfNewAndReplacedFiles) {
    struct Case {
        mode_t umask;
        int old_bits; // -1: no file before the save
        mode_t want;
    };
    const Case cases[] = {
        {022, -1, 0644},   {077, -1, 0600}, {002, -1, 0664},   {0, -1, 0666},
        {077, 0666, 0666}, {0, 0600, 0600}, {022, 0640, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("umask " + std::to_string(c.umask) + ", old bits " +
                     std::to_string(c.old_bits));
        TempDir home;
        const std::string target = home.file(".prismfall");
        if (c.old_bits >= 0) make_file(target, OLD_TEXT, (mode_t)c.old_bits);
        const int status = run_in_child([&] {
            umask(c.umask);
            return save_settings_to(target.c_str()) ? 0 : 1;
        });
        ASSERT_EQ(status, 0);
        EXPECT_EQ(permission_bits(target), c.want);
    }
}

// A folder path of exactly length bytes under base (made, folder by folder), of components of
// at most 200 bytes.
std::string make_deep_folder(const std::string& base, size_t length) {
    std::string path = base;
    while (path.size() + 1 < length) {
        const size_t room = length - path.size() - 1;
        // A last piece of one byte would need a slash of its own: take 190 now instead.
        const size_t part = room <= 200 ? room : (room < 203 ? 190 : 200);
        path.append("/").append(part, 'd');
        fs::create_directory(path);
    }
    return path;
}

// save_settings() is what the application calls at exit: it has no caller to tell, so it says
// on standard error why the settings were not kept, in one line, and only then. The line names
// the file that was really tried (a link's target, not the link) and shows the bytes of a name
// that would break the line or reach the terminal as escapes (\xNN).
TEST_F(SettingsFaults, AFailedSaveSaysSoInOneLine) {
    struct Case {
        const char* name;
        std::string home;
        std::string want;       // the whole of standard error
        bool as_nobody = false; // needs a user the permission bits stop
    };
    const std::string long_home(SETTINGS_PATH_CAPACITY, 'h');
    fs::create_directory(dir.file("blocked"));
    fs::create_directory(dir.file("blocked/.prismfall"));
    fs::create_directory(dir.file("fine"));
    fs::create_directory(dir.file("linked"));
    fs::create_symlink("gone/prismfall", dir.file("linked/.prismfall"));
    fs::create_directory(dir.file("guarded"));
    make_file(dir.file("guarded/target"), OLD_TEXT, 0444);
    fs::create_symlink(dir.file("guarded/target"), dir.file("guarded/.prismfall"));
    chmod(dir.path.c_str(), 0755);
    const std::string odd_home = dir.file("new\nline\x1b[31mred\x7f");
    const std::string odd_shown = dir.file("new\\x0aline\\x1b[31mred\\x7f");
    // Paths just short of 1024 bytes; the temporary file's name must not count the folder's.
    const std::string deep_home = make_deep_folder(dir.path, 1020 - strlen("/.prismfall"));
    const std::string line = "Prismfall: could not save settings to ";
    const Case cases[] = {
        {"folder in the way", dir.file("blocked"),
         line + dir.file("blocked") + "/.prismfall: Is a directory\n"},
        {"home too long", long_home, line + long_home + "/.prismfall: File name too long\n"},
        {"link into a missing folder", dir.file("linked"),
         line + dir.file("linked/gone/prismfall") + ": No such file or directory\n"},
        {"link to a file nobody may write", dir.file("guarded"),
         line + dir.file("guarded/target") + ": Permission denied\n", true},
        {"control bytes in HOME", odd_home,
         line + odd_shown + "/.prismfall: No such file or directory\n"},
        {"saved", dir.file("fine"), ""},
        {"saved, a path of 1020 bytes", deep_home, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string err_path = dir.file("err");
        const int status = run_in_child([&] {
            const int fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) return CHILD_SKIPPED;
            if (c.as_nobody && (geteuid() != 0 || !drop_to_nobody())) return CHILD_SKIPPED;
            setenv("HOME", c.home.c_str(), 1);
            save_settings();
            fflush(stderr);
            return 0;
        });
        if (status == CHILD_SKIPPED) continue;
        ASSERT_EQ(status, 0);
        EXPECT_EQ(read_file(err_path), c.want);
    }
    EXPECT_EQ(type_of(dir.file("fine/.prismfall")), (mode_t)S_IFREG);
    EXPECT_EQ(type_of(deep_home + "/.prismfall"), (mode_t)S_IFREG);
    EXPECT_EQ(read_file(dir.file("guarded/target")), OLD_TEXT);
}

} // namespace

#endif
