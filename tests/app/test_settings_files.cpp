// Both programs end to end with a settings path that is not a settings file: a folder, a FIFO, a
// device behind a link and a dangling link. Neither program may block on it at start-up (each
// must reach its window), crash or destroy it; the application, which saves at exit, says in one
// line why it could not and still ends normally. A dangling link is no file: the application
// saves a new one where it points, and the link stays. A full disk and a read-only file system, on
// a small tmpfs of the test's own, keep the old file whole.
// Linux only (its own X server, xdotool, FIFOs, links, tmpfs).
#ifndef _WIN32
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const WAIT_FOR_WINDOW =
    "xdotool search --sync --onlyvisible --name '^Prismfall$' >/dev/null 2>&1";

const std::string DEFAULT_FILE_TEXT =
    "# Prismfall settings (auto-saved on exit)\n"
    "speed=35\ntumble=40\ntumble_var=50\nrender_dist=140\ndensity=50\n"
    "size_min=1.4\nsize_max=4.6\nhue=200\nhue_cycle=0\nmulticolor=0\ncycle_shapes=0\n"
    "glow=45\nflicker=18\nmag_count=0\nglass_count=0\nmirror_count=0\nfullscreen=0\nother_monitors="
    "1\n";

mode_t type_of(const std::string& path) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & S_IFMT;
}

// Files in folder named like a save's temporary file (".prismfall." and more): a save that
// failed or ended must leave none.
int temporary_files_in(const std::string& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().rfind(".prismfall.", 0) == 0;
    return count;
}

// What stands at the settings path, and what the application's save makes of it.
struct OddPath {
    const char* name;
    void (*make)(const std::string& path);
    const char* save_reason; // the end of the application's message; null: it saves
    const char* tried;       // the file the message names, a link's target; null: the path
};

const OddPath ODD_PATHS[] = {
    {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); },
     "Is a directory", nullptr},
    {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     "not a regular file", nullptr},
    {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     "not a regular file", "/dev/zero"},
    {"dangling link", [](const std::string& p) { fs::create_symlink(p + "-gone", p); }, nullptr,
     nullptr},
};

class SettingsFiles : public ::testing::Test {
  protected:
    PrivateDisplay display;
    void SetUp() override {
        if (run_shell("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    }

    // Runs the program with HOME at home; once its window is visible (which window_seen
    // records) sends the input that ends it.
    ProcessResult run(const std::string& program, const std::vector<std::string>& args,
                      const std::string& home, const std::string& input, bool& window_seen) {
        const std::string prefix = "DISPLAY=" + display.name + " ";
        window_seen = false;
        return run_process(
            program, args, {"HOME=" + home, "DISPLAY=" + display.name}, "", 30.0, [&] {
                window_seen = run_shell(prefix + "timeout 20 " + WAIT_FOR_WINDOW) == 0;
                run_shell("sleep 0.3; " + prefix + "xdotool " + input + " >/dev/null 2>&1");
            });
    }
};

} // namespace

TEST_F(SettingsFiles, ApplicationRunsAndLeavesWhatIsNotASettingsFile) {
    for (const OddPath& c : ODD_PATHS) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const std::string path = home.file(".prismfall");
        c.make(path);
        const mode_t type_before = type_of(path);
        bool window_seen = false;
        const ProcessResult result = run(PRISMFALL_APP_PATH, {}, home.path,
                                         "mousemove 200 200 sleep 0.2 key Escape", window_seen);
        EXPECT_TRUE(window_seen) << "start-up blocked";
        EXPECT_EQ(result.status, 0) << result.err;
        if (c.save_reason) {
            const std::string line = "Prismfall: could not save settings to " +
                                     (c.tried ? c.tried : path) + ": " + c.save_reason + "\n";
            EXPECT_NE(result.err.find(line), std::string::npos) << result.err;
            EXPECT_EQ(type_of(path), type_before);
        } else {
            EXPECT_EQ(result.err.find("could not save"), std::string::npos) << result.err;
            EXPECT_EQ(type_of(path), type_before);
            EXPECT_EQ(read_file(path), DEFAULT_FILE_TEXT); // through the link
        }
        EXPECT_EQ(temporary_files_in(home.path), 0);
    }
}

TEST_F(SettingsFiles, ScreensaverRunsAndLeavesWhatIsNotASettingsFile) {
    for (const OddPath& c : ODD_PATHS) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const std::string path = home.file(".prismfall");
        c.make(path);
        const mode_t type_before = type_of(path);
        bool window_seen = false;
        const ProcessResult result =
            run(PRISMFALL_SAVER_PATH, {"/s"}, home.path, "key a", window_seen);
        EXPECT_TRUE(window_seen) << "start-up blocked";
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(type_of(path), type_before);
    }
}

namespace {

// A small file system of the test's own, mounted at a temporary folder and unmounted with the
// scope; mounted is false where the test may not mount (not root, or no mount rights).
struct SmallFileSystem {
    TempDir folder;
    bool mounted = false;
    SmallFileSystem() {
        mounted = run_shell("mount -t tmpfs -o size=64k,mode=0755 prismfall-test " + folder.path +
                            " 2>/dev/null") == 0;
    }
    ~SmallFileSystem() {
        if (mounted) run_shell("umount " + folder.path + " 2>/dev/null");
    }
};

} // namespace

// A full disk and a read-only file system, made real with a small tmpfs: the old file stays
// whole, the application says why and still ends normally.
TEST_F(SettingsFiles, ApplicationKeepsTheOldFileWhenTheDiskRefusesTheSave) {
    struct DiskCase {
        const char* name;
        const char* fault; // shell command that brings the fault about, in the mounted folder
        const char* reason;
    };
    const DiskCase cases[] = {
        {"full", "dd if=/dev/zero of=fill bs=4k 2>/dev/null; sync", "No space left on device"},
        {"read-only", "mount -o remount,ro .", "Read-only file system"},
    };
    const std::string old_text = "speed=-40\nhue=12\n";
    for (const DiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        SmallFileSystem disk;
        if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs here";
        const std::string path = disk.folder.file(".prismfall");
        write_file(path, old_text);
        ASSERT_EQ(run_shell("cd " + disk.folder.path + " && " + c.fault), 0);
        bool window_seen = false;
        const ProcessResult result = run(PRISMFALL_APP_PATH, {}, disk.folder.path,
                                         "mousemove 200 200 sleep 0.2 key Escape", window_seen);
        EXPECT_TRUE(window_seen);
        EXPECT_EQ(result.status, 0) << result.err;
        const std::string line =
            "Prismfall: could not save settings to " + path + ": " + c.reason + "\n";
        EXPECT_NE(result.err.find(line), std::string::npos) << result.err;
        EXPECT_EQ(read_file(path), old_text);
        EXPECT_EQ(temporary_files_in(disk.folder.path), 0);
    }
}

#endif
