// The application's save as a process of its own (prismfall-save-probe) in a hostile
// surrounding: a file size limit, failures of single system calls injected by strace, a folder
// that refuses new files (so the file is rewritten in place), a folder that moves under the save,
// another user's groups, a settings file bind-mounted over. Whatever happens, the process ends
// normally, the settings file holds either its old text or the new one whole, no temporary file
// stays behind, and the one line on standard error names the file that was really tried and the
// real reason.
// POSIX only (fork, identities, file size limits, strace, mounts); cases that need root or strace
// skip with the reason where they are missing.
#ifndef _WIN32
#include "settings/settings.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;     // a user without rights to the test's files
constexpr gid_t NOGROUP = 65534;    // nobody's own group
constexpr gid_t USERS = 100;        // a group nobody may be given as a supplementary one
constexpr double PROBE_WAIT = 30.0; // seconds a probe may take

// The old file of the in-place cases: 352 bytes, as a user's hand-kept file might be, and longer
// than the new text, so that a rewrite that is not cut shows its tail. glow=3 must come back
// whole or be replaced whole; density and mag_count only live in the tail.
const std::string OLD_TEXT = "# kept by hand\nspeed=10\nglow=3\n" + std::string(290, '#') +
                             "\ndensity=7200\nmag_count=1000\n";

// What the probe saves: the defaults with glow at 77.
const std::string NEW_TEXT =
    "# Prismfall settings (auto-saved on exit)\n"
    "speed=10\ntumble=40\ntumble_var=50\nrender_dist=140\ndensity=7200\n"
    "size_min=1.4\nsize_max=4.6\nhue=200\nhue_cycle=0\nmulticolor=0\ncycle_shapes=0\n"
    "glow=77\nflicker=18\nmag_count=1000\nglass_count=0\nmirror_count=0\nfullscreen=0\n"
    "other_monitors=1\n";

bool have_strace() {
    return run_shell("command -v strace >/dev/null 2>&1") == 0;
}

// How the probe is started.
struct ProbeSetup {
    std::string home;
    std::vector<std::string> inject; // strace -e inject= arguments; none: the probe runs untraced
    std::string trace_log;           // with inject or alone: strace's log of these calls
    std::string traced_calls; // strace -e trace= (injected calls must be among them); "": all
    rlim_t size_limit = RLIM_INFINITY; // bytes
    bool as_nobody = false;            // drop to nobody (only possible as root)
    std::vector<gid_t> groups;         // nobody's supplementary groups
};

// Everything readable from fd until its writer ends.
std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, (size_t)n);
    }
    return text;
}

// The strace command line that runs the probe with the setup's injections. The sanitizer
// build's preload (preload) belongs to the probe, not to strace.
std::vector<std::string> strace_command(const ProbeSetup& setup, const std::string& preload) {
    std::vector<std::string> args = {"strace", "-o",
                                     setup.trace_log.empty() ? "/dev/null" : setup.trace_log};
    if (!setup.traced_calls.empty()) args.insert(args.end(), {"-e", "trace=" + setup.traced_calls});
    for (const std::string& injection : setup.inject)
        args.insert(args.end(), {"-e", "inject=" + injection});
    if (!preload.empty()) args.insert(args.end(), {"-E", "LD_PRELOAD=" + preload});
    // LeakSanitizer cannot run under a tracer; the untraced cases still check for leaks.
    const char* asan_options = getenv("ASAN_OPTIONS");
    args.insert(args.end(), {"-E", std::string("ASAN_OPTIONS=") +
                                       (asan_options ? asan_options : "") + ":detect_leaks=0"});
    args.push_back(PRISMFALL_SAVE_PROBE_PATH);
    return args;
}

// In the forked child: standard error into err_fd, the identity and size limit of the setup,
// then the probe, traced or not.
[[noreturn]] void exec_probe(const ProbeSetup& setup, int err_fd) {
    const int null_fd = open("/dev/null", O_RDWR);
    dup2(null_fd, STDIN_FILENO);
    dup2(null_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    setenv("HOME", setup.home.c_str(), 1);
    if (setup.as_nobody && (setgroups(setup.groups.size(), setup.groups.data()) != 0 ||
                            setgid(NOGROUP) != 0 || setuid(NOBODY) != 0))
        _exit(126);
    const rlimit cap = {setup.size_limit, setup.size_limit};
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0) _exit(126);
    if (setup.inject.empty() && setup.trace_log.empty()) {
        execl(PRISMFALL_SAVE_PROBE_PATH, PRISMFALL_SAVE_PROBE_PATH, (char*)nullptr);
        _exit(127);
    }
    const char* preload = getenv("LD_PRELOAD");
    std::vector<std::string> args = strace_command(setup, preload ? preload : "");
    unsetenv("LD_PRELOAD");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    execvp("strace", argv.data());
    _exit(127);
}

// Runs the probe and returns its status (-1 when it did not exit normally) and standard error.
// Standard error is a pipe, as a terminal would be: a file there would fall under the size limit.
ProcessResult run_probe(const ProbeSetup& setup) {
    int err_pipe[2];
    if (pipe(err_pipe) != 0) return {};
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(err_pipe[0]);
        exec_probe(setup, err_pipe[1]);
    }
    close(err_pipe[1]);
    // The probe writes a few lines at most, far less than a pipe holds, so it never waits on
    // the reader; one that hangs is killed after PROBE_WAIT.
    ProcessResult result;
    int status = 0;
    bool ended = false;
    for (double waited = 0.0; waited < PROBE_WAIT && !ended; waited += 0.01) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) usleep(10000);
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    } else {
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.err = read_all(err_pipe[0]);
    close(err_pipe[0]);
    return result;
}

// Names in folder other than the settings file and what the case made: a save's temporary file
// left behind shows here.
std::vector<std::string> leftovers_in(const std::string& folder,
                                      const std::vector<std::string>& expected) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            names.push_back(name);
    }
    return names;
}

std::string failure_line(const std::string& file, const char* reason) {
    return "Prismfall: could not save settings to " + file + ": " + reason + "\n";
}

struct stat status_of(const std::string& path) {
    struct stat status = {};
    stat(path.c_str(), &status);
    return status;
}

// The two ways a save goes: through a temporary file beside the old one (a folder the user may
// write), and in place (a folder that refuses new files, a file the user may write). Each case
// brings one fault about; a failed save must leave the old text whole, and say why.
struct FaultCase {
    const char* name;
    bool in_place;
    rlim_t size_limit;
    std::vector<std::string> inject;
    const char* reason; // null: the save succeeds, in place or not
};

const FaultCase FAULT_CASES[] = {
    // Without the signal held off, the limit kills the process (SIGXFSZ) halfway through.
    {"size limit 0", false, 0, {}, "File too large"},
    {"size limit 100", false, 100, {}, "File too large"},
    {"size limit 0, in place", true, 0, {}, "File too large"},
    {"size limit 100, in place", true, 100, {}, "File too large"},
    {"size limit 400, in place", true, 400, {}, nullptr},
    {"write fails",
     false,
     RLIM_INFINITY,
     {"pwrite64:error=ENOSPC:when=1"},
     "No space left on device"},
    {"write fails, in place",
     true,
     RLIM_INFINITY,
     {"pwrite64:error=ENOSPC:when=1"},
     "No space left on device"},
    {"mode refused", false, RLIM_INFINITY, {"fchmod:error=EPERM"}, "Operation not permitted"},
    {"sync fails",
     false,
     RLIM_INFINITY,
     {"fsync,fdatasync:error=EIO:when=1"},
     "Input/output error"},
    {"sync fails, in place",
     true,
     RLIM_INFINITY,
     {"fsync,fdatasync:error=EIO:when=1"},
     "Input/output error"},
    {"cut fails, in place", true, RLIM_INFINITY, {"ftruncate:error=EIO"}, "Input/output error"},
    {"rename fails",
     false,
     RLIM_INFINITY,
     {"rename,renameat,renameat2:error=EIO"},
     "Input/output error"},
    // A file bind-mounted over (containers) cannot be renamed over: it is rewritten in place.
    {"rename busy", false, RLIM_INFINITY, {"rename,renameat,renameat2:error=EBUSY"}, nullptr},
};

} // namespace

TEST(SettingsSave, EveryFaultLeavesTheOldTextOrTheNewOneWhole) {
    if (!have_strace()) GTEST_SKIP() << "no strace";
    std::string skipped;
    for (const FaultCase& c : FAULT_CASES) {
        SCOPED_TRACE(c.name);
        if (c.in_place && geteuid() != 0) {
            skipped += std::string(skipped.empty() ? "" : ", ") + c.name;
            continue;
        }
        TempDir home;
        const std::string file = home.file(".prismfall");
        write_file(file, OLD_TEXT);
        // In place: the folder is root's and nobody may only write the file.
        chmod(file.c_str(), c.in_place ? 0666 : 0644);
        chmod(home.path.c_str(), 0755);
        ProbeSetup setup;
        setup.home = home.path;
        setup.inject = c.inject;
        setup.size_limit = c.size_limit;
        setup.as_nobody = c.in_place;
        const ProcessResult run = run_probe(setup);
        EXPECT_EQ(run.status, 0) << "(-1: killed or hung) " << run.err;
        EXPECT_EQ(run.err, c.reason ? failure_line(file, c.reason) : "");
        EXPECT_EQ(read_file(file), c.reason ? OLD_TEXT : NEW_TEXT);
        EXPECT_EQ(leftovers_in(home.path, {".prismfall"}), std::vector<std::string>{});
    }
    if (!skipped.empty()) GTEST_SKIP() << "in place needs another user, so root: " << skipped;
}

// When the old text cannot be put back either, the file may be damaged: the message says so and
// gives the new settings, so that nothing the user set is lost.
TEST(SettingsSave, ARewriteThatCannotBeUndoneSaysSoAndGivesTheSettings) {
    if (!have_strace()) GTEST_SKIP() << "no strace";
    if (geteuid() != 0) GTEST_SKIP() << "in place needs another user, so root";
    TempDir home;
    const std::string file = home.file(".prismfall");
    write_file(file, OLD_TEXT);
    chmod(file.c_str(), 0666);
    chmod(home.path.c_str(), 0755);
    ProbeSetup setup;
    setup.home = home.path;
    setup.as_nobody = true;
    // The new text goes in, the cut fails, and so does every later write: the undo.
    setup.inject = {"ftruncate:error=EIO", "pwrite64:error=EIO:when=2+"};
    const ProcessResult run = run_probe(setup);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "Prismfall: could not save settings to " + file +
                           ": Input/output error; putting its old text back failed too "
                           "(Input/output error), so it may be damaged. The settings it should "
                           "hold:\n" +
                           NEW_TEXT);
}

// What strace saw done to the save's temporary file: its descriptor, the mode it was created
// with, and the line numbers of the first fchmod on it (and the mode given) and of its first
// write; -1 for what did not happen.
struct SaveCalls {
    int fd = -1;
    mode_t created_mode = 0;
    int final_mode = -1;
    int mode_set = -1;
    int first_write = -1;
};

// Reads strace lines such as
//   openat(3, ".prismfall.Ab12Cd", O_WRONLY|O_CREAT|O_EXCL|O_CLOEXEC, 0600) = 4
//   fchmod(4, 0640)                         = 0
//   pwrite64(4, "# Prismfall settings"..., 271, 0) = 271
SaveCalls calls_on_the_temporary(const std::string& log) {
    SaveCalls calls;
    std::istringstream lines(log);
    std::string line;
    for (int number = 0; std::getline(lines, line); number++) {
        const std::string fd = std::to_string(calls.fd);
        if (calls.fd < 0 && line.rfind("openat(", 0) == 0 &&
            line.find("\".prismfall.") != std::string::npos &&
            line.find("O_CREAT") != std::string::npos) {
            const size_t mode_at = line.rfind(", 0");
            const size_t result_at = line.rfind("= ");
            calls.created_mode = (mode_t)std::stoul(line.substr(mode_at + 2), nullptr, 8);
            calls.fd = std::stoi(line.substr(result_at + 2));
        } else if (calls.fd >= 0 && calls.mode_set < 0 &&
                   line.rfind("fchmod(" + fd + ", ", 0) == 0) {
            calls.mode_set = number;
            calls.final_mode = (int)std::stoul(line.substr(fd.size() + 9), nullptr, 8);
        } else if (calls.fd >= 0 && calls.first_write < 0 &&
                   (line.rfind("write(" + fd + ",", 0) == 0 ||
                    line.rfind("pwrite64(" + fd + ",", 0) == 0)) {
            calls.first_write = number;
        }
    }
    return calls;
}

// The temporary file never holds a byte while its mode is wider than the final one: it is made
// private, given its final mode (and the old file's group), and only then written.
TEST(SettingsSave, TheTemporaryHasItsFinalModeBeforeItsFirstByte) {
    if (!have_strace()) GTEST_SKIP() << "no strace";
    const mode_t old_modes[] = {0600, 0640, 0664};
    for (mode_t old_mode : old_modes) {
        SCOPED_TRACE("old mode " + std::to_string(old_mode));
        TempDir home;
        TempDir logs;
        const std::string file = home.file(".prismfall");
        write_file(file, OLD_TEXT);
        chmod(file.c_str(), old_mode);
        ProbeSetup setup;
        setup.home = home.path;
        setup.trace_log = logs.file("trace");
        setup.traced_calls = "openat,fchmod,fchown,write,pwrite64";
        const ProcessResult run = run_probe(setup);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(read_file(file), NEW_TEXT);
        EXPECT_EQ(status_of(file).st_mode & 07777, old_mode);
        const SaveCalls calls = calls_on_the_temporary(read_file(setup.trace_log));
        ASSERT_GE(calls.fd, 0) << "no temporary file made";
        EXPECT_EQ(calls.created_mode & ~old_mode, 0u) << "created wider than the final mode";
        ASSERT_GE(calls.first_write, 0) << "nothing written to the temporary";
        if (calls.created_mode == old_mode) continue;
        ASSERT_EQ(calls.final_mode, (int)old_mode);
        EXPECT_LT(calls.mode_set, calls.first_write) << "a byte written before the mode was set";
    }
}

// A replaced file keeps its group where the user may give it that group; where the user may not,
// the new file's group (another group) gets none of the old group's rights.
TEST(SettingsSave, AReplacedFileKeepsItsGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save as nobody with chosen groups";
    struct Case {
        const char* name;
        std::vector<gid_t> groups; // nobody's supplementary groups
        gid_t old_group;
        mode_t old_mode;
        gid_t want_group;
        mode_t want_mode;
    };
    const Case cases[] = {
        {"a group of nobody's", {USERS}, USERS, 0640, USERS, 0640},
        {"nobody's own group", {}, NOGROUP, 0660, NOGROUP, 0660},
        {"a group nobody is not in", {}, USERS, 0640, NOGROUP, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const std::string file = home.file(".prismfall");
        write_file(file, OLD_TEXT);
        ASSERT_EQ(chown(home.path.c_str(), NOBODY, NOGROUP), 0);
        ASSERT_EQ(chown(file.c_str(), NOBODY, c.old_group), 0);
        ASSERT_EQ(chmod(file.c_str(), c.old_mode), 0);
        ProbeSetup setup;
        setup.home = home.path;
        setup.as_nobody = true;
        setup.groups = c.groups;
        const ProcessResult run = run_probe(setup);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(read_file(file), NEW_TEXT);
        const struct stat after = status_of(file);
        EXPECT_EQ(after.st_uid, NOBODY);
        EXPECT_EQ(after.st_gid, c.want_group);
        EXPECT_EQ(after.st_mode & 07777, c.want_mode);
    }
}

// A settings file bind-mounted over, as containers do: rename refuses it (EBUSY), and it is
// rewritten in place, where the mount shows it.
TEST(SettingsSave, ABindMountedFileIsRewrittenInPlace) {
    TempDir home;
    TempDir outside;
    const std::string file = home.file(".prismfall");
    write_file(file, OLD_TEXT);
    write_file(outside.file("mounted"), OLD_TEXT);
    if (run_shell("mount --bind " + outside.file("mounted") + " " + file + " 2>/dev/null") != 0)
        GTEST_SKIP() << "cannot bind-mount here (needs root)";
    ProbeSetup setup;
    setup.home = home.path;
    const ProcessResult run = run_probe(setup);
    const std::string seen = read_file(file);
    const std::vector<std::string> left = leftovers_in(home.path, {".prismfall"});
    run_shell("umount " + file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(seen, NEW_TEXT);
    EXPECT_EQ(read_file(outside.file("mounted")), NEW_TEXT);
    EXPECT_EQ(left, std::vector<std::string>{});
}

// ~/.prismfall -> HOME/cur/f, with cur flipped between two folders while the saves run: each save
// works in the folder it opened, so it lands whole in one of them and leaves no temporary file in
// either.
TEST(SettingsSave, AFolderThatMovesUnderTheSaveKeepsNothingBehind) {
    constexpr int SAVES = 400;
    TempDir home;
    fs::create_directory(home.file("a"));
    fs::create_directory(home.file("b"));
    fs::create_directory_symlink("a", home.file("cur"));
    fs::create_symlink(home.file("cur/f"), home.file(".prismfall"));
    std::atomic<bool> done = false;
    std::thread flipper([&] {
        for (int i = 0; !done; i++) {
            const std::string next = home.file("next");
            if (symlink(i % 2 ? "a" : "b", next.c_str()) == 0)
                rename(next.c_str(), home.file("cur").c_str());
        }
    });
    int failed = 0;
    for (int i = 0; i < SAVES; i++)
        failed += !save_settings_to(home.file(".prismfall").c_str());
    done = true;
    flipper.join();
    EXPECT_EQ(failed, 0);
    for (const char* folder : {"a", "b"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(leftovers_in(home.file(folder), {"f"}), std::vector<std::string>{});
        if (!file_exists(home.file(folder) + "/f")) continue;
        const std::string text = read_file(home.file(folder) + "/f");
        EXPECT_EQ(text.rfind("# Prismfall settings (auto-saved on exit)\n", 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - 17), "other_monitors=1\n") << text;
    }
}

#endif
