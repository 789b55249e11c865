// Tests of the settings module: the path rule, loading with its limits, and the saved file,
// including saves that must fail without harming the old file.
#include "settings/settings.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

using prismfall::settings;

namespace {

namespace fs = std::filesystem;

// The file a save of the built-in defaults must produce, byte for byte.
const std::string DEFAULT_FILE_TEXT = as_saved("# Prismfall settings (auto-saved on exit)\n"
                                               "speed=35\n"
                                               "tumble=40\n"
                                               "tumble_var=50\n"
                                               "render_dist=140\n"
                                               "density=50\n"
                                               "size_min=1.4\n"
                                               "size_max=4.6\n"
                                               "hue=200\n"
                                               "hue_cycle=0\n"
                                               "multicolor=0\n"
                                               "cycle_shapes=0\n"
                                               "glow=45\n"
                                               "flicker=18\n"
                                               "mag_count=0\n"
                                               "glass_count=0\n"
                                               "mirror_count=0\n"
                                               "fullscreen=0\n"
                                               "other_monitors=1\n");

void expect_settings(const Settings& got, const Settings& want) {
    EXPECT_EQ(got.speed, want.speed);
    EXPECT_EQ(got.tumble, want.tumble);
    EXPECT_EQ(got.tumble_var, want.tumble_var);
    EXPECT_EQ(got.render_dist, want.render_dist);
    EXPECT_EQ(got.density, want.density);
    EXPECT_EQ(got.size_min, want.size_min);
    EXPECT_EQ(got.size_max, want.size_max);
    EXPECT_EQ(got.hue, want.hue);
    EXPECT_EQ(got.hue_cycle, want.hue_cycle);
    EXPECT_EQ(got.multicolor, want.multicolor);
    EXPECT_EQ(got.cycle_shapes, want.cycle_shapes);
    EXPECT_EQ(got.glow, want.glow);
    EXPECT_EQ(got.flicker, want.flicker);
    EXPECT_EQ(got.mag_count, want.mag_count);
    EXPECT_EQ(got.glass_count, want.glass_count);
    EXPECT_EQ(got.mirror_count, want.mirror_count);
    EXPECT_EQ(got.fullscreen, want.fullscreen);
    EXPECT_EQ(got.other_monitors, want.other_monitors);
    EXPECT_EQ(got.bloom, want.bloom);
    EXPECT_EQ(got.perf_hud, want.perf_hud);
    EXPECT_EQ(got.vsync, want.vsync);
    EXPECT_EQ(got.paused, want.paused);
    EXPECT_EQ(got.windowed_x, want.windowed_x);
    EXPECT_EQ(got.windowed_y, want.windowed_y);
    EXPECT_EQ(got.windowed_w, want.windowed_w);
    EXPECT_EQ(got.windowed_h, want.windowed_h);
}

// Runs the scope in another working directory, for the bare ".prismfall" path.
struct ScopedCwd {
    explicit ScopedCwd(const std::string& path) : old(fs::current_path()) {
        fs::current_path(path);
    }
    ~ScopedCwd() { fs::current_path(old); }
    fs::path old;
};

#ifndef _WIN32 // paths this long exist only where MAX_PATH does not apply
// Creates nested folders under base until the folder's path is exactly length characters long,
// to reach the path buffer's limit without running into the system's per-name limit.
std::string deep_dir(const std::string& base, size_t length) {
    constexpr size_t PART = 200; // characters per folder name, below every system's name limit
    std::string path = base;
    while (path.size() < length) {
        const size_t remaining = length - path.size();
        size_t part = std::min(PART, remaining - 1);
        if (remaining - 1 - part == 1) --part; // a lone "/" cannot be a folder
        path.push_back('/');
        path.append(part, 'd');
    }
    EXPECT_EQ(path.size(), length);
    fs::create_directories(path);
    return path;
}

#endif

size_t entry_count(const std::string& folder) {
    size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { settings = DEFAULT_SETTINGS; }
    void TearDown() override { settings = DEFAULT_SETTINGS; }
    TempDir dir;
};

// ---- Path ----

TEST_F(SettingsTest, PathFollowsHomeThenUserprofileThenWorkingDirectory) {
    struct Case {
        const char* home; // nullptr: unset
        const char* userprofile;
        const char* want;
    };
    const Case cases[] = {
        {"/home/ada", "/users/ada", "/home/ada/.prismfall"},
        {"/home/ada", nullptr, "/home/ada/.prismfall"},
        {"", "/users/ada", "/users/ada/.prismfall"},
        {nullptr, "/users/ada", "/users/ada/.prismfall"},
        {nullptr, "C:\\Users\\ada", "C:\\Users\\ada/.prismfall"},
        {"", "", ".prismfall"},
        {nullptr, "", ".prismfall"},
        {"", nullptr, ".prismfall"},
        {nullptr, nullptr, ".prismfall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("HOME=") + (c.home ? c.home : "(unset)") +
                     " USERPROFILE=" + (c.userprofile ? c.userprofile : "(unset)"));
        ScopedEnv home("HOME", c.home);
        ScopedEnv profile("USERPROFILE", c.userprofile);
        char path[SETTINGS_PATH_CAPACITY];
        ASSERT_TRUE(settings_path(path));
        EXPECT_STREQ(path, c.want);
    }
}

TEST_F(SettingsTest, PathThatDoesNotFitIsRefusedAndLeftEmpty) {
    const size_t suffix = strlen("/.prismfall");
    const std::string fits(SETTINGS_PATH_CAPACITY - 1 - suffix, 'h');
    const std::string too_long = fits + "h";
    ScopedEnv profile("USERPROFILE", nullptr);
    char path[SETTINGS_PATH_CAPACITY];

    {
        ScopedEnv home("HOME", fits.c_str());
        ASSERT_TRUE(settings_path(path));
        EXPECT_EQ(strlen(path), (size_t)SETTINGS_PATH_CAPACITY - 1);
    }
    {
        ScopedEnv home("HOME", too_long.c_str());
        memset(path, 'z', sizeof path);
        EXPECT_FALSE(settings_path(path));
        EXPECT_EQ(path[0], '\0');
    }
}

#ifndef _WIN32 // Windows paths stop at MAX_PATH (260), far below the path buffer
// With HOME one character too long, the cut-off path would be ".../.prismfal". A file of that
// name is planted to show that neither load nor save ever touch it, and the working directory
// stays empty as well.
TEST_F(SettingsTest, OverlongHomeLoadsNothingAndSavesNothing) {
    const std::string home = deep_dir(dir.file("home"), SETTINGS_PATH_CAPACITY - 11);
    const std::string cut_path = home + "/.prismfal";
    write_file(cut_path, "speed=10\n");
    TempDir cwd;
    ScopedCwd in_cwd(cwd.path);
    ScopedEnv home_env("HOME", home.c_str());
    ScopedEnv profile("USERPROFILE", nullptr);

    load_settings();
    expect_settings(settings, DEFAULT_SETTINGS);

    save_settings();
    EXPECT_EQ(read_file(cut_path), "speed=10\n");
    EXPECT_EQ(entry_count(home), 1u);
    EXPECT_EQ(entry_count(cwd.path), 0u);
}
#endif

TEST_F(SettingsTest, WithoutHomeTheWorkingDirectoryFileIsReadAndWritten) {
    ScopedCwd in_dir(dir.path);
    ScopedEnv home("HOME", "");
    ScopedEnv profile("USERPROFILE", nullptr);
    write_file(dir.file(".prismfall"), "speed=-20\n");

    load_settings();
    EXPECT_EQ(settings.speed, -20.0f);

    settings.glow = 10.0f;
    save_settings();
    EXPECT_NE(read_file(dir.file(".prismfall")).find(as_saved("\nglow=10\n")), std::string::npos);
}

// ---- Load ----

struct LoadCase {
    const char* name;
    std::string content;
    void (*expect)(Settings&); // turns the defaults into the expected block
};

TEST_F(SettingsTest, LoadAppliesLinesThenLimits) {
    const LoadCase cases[] = {
        {"speed alone", "speed=250\n", [](Settings& s) { s.speed = 100; }},
        {"int truncates", "density=12.9\n", [](Settings& s) { s.density = 12; }},
        {"flag non-zero", "multicolor=5\n", [](Settings& s) { s.multicolor = 1; }},
        {"flag truncates first", "multicolor=0.5\ncycle_shapes=-2\nfullscreen=-0.9\n",
         [](Settings& s) { s.cycle_shapes = 1; }},
        {"hue negative", "hue=-30\n", [](Settings& s) { s.hue = 330; }},
        {"hue over a turn", "hue=725\n", [](Settings& s) { s.hue = 5; }},
        {"hue full turn", "hue=360\n", [](Settings& s) { s.hue = 0; }},
        // -1e-6 + 360 rounds to 360 in float; the wrap must still land inside [0, 360).
        {"hue a hair below zero", "hue=-0.000001\n", [](Settings& s) { s.hue = 0; }},
        {"sizes below floor", "size_min=0.1\nsize_max=80\n",
         [](Settings& s) { s.size_min = 0.4f, s.size_max = 54; }},
        {"size_min above ceiling", "size_min=60\nsize_max=10\n",
         [](Settings& s) { s.size_min = 60, s.size_max = 54; }},
        {"size_max raised to size_min", "size_min=2\nsize_max=1\n",
         [](Settings& s) { s.size_min = 2, s.size_max = 2; }},
        {"size_max alone below size_min", "size_max=0.1\n", [](Settings& s) { s.size_max = 1.4f; }},
        {"size_max alone above ceiling", "size_max=100\n", [](Settings& s) { s.size_max = 54; }},
        {"both sizes tiny", "size_min=0.1\nsize_max=0.2\n",
         [](Settings& s) { s.size_min = 0.4f, s.size_max = 0.4f; }},
        {"low limits",
         "speed=-250\ntumble=-5\ntumble_var=-1\nrender_dist=10\ndensity=0\nhue_cycle=-1\n"
         "glow=-1\nflicker=-1\nmag_count=-5\nglass_count=-3\nmirror_count=-1\n",
         [](Settings& s) {
             s.speed = -100, s.tumble = 0, s.tumble_var = 0, s.render_dist = 40, s.density = 1;
             s.hue_cycle = 0, s.glow = 0, s.flicker = 0;
         }},
        {"high limits",
         "tumble=150\ntumble_var=101\nrender_dist=2000\ndensity=9000\nhue_cycle=200\n"
         "glow=101\nflicker=500\nmag_count=1001\nglass_count=5000\nmirror_count=1e6\n",
         [](Settings& s) {
             s.tumble = 100, s.tumble_var = 100, s.render_dist = 1520, s.density = 7200;
             s.hue_cycle = 100, s.glow = 100, s.flicker = 100;
             s.mag_count = s.glass_count = s.mirror_count = 1000;
         }},
        {"spaces around equals", "speed = 20\nspeed =20\n", [](Settings&) {}},
        {"keys are case-sensitive", "Speed=20\nSPEED=20\n", [](Settings&) {}},
        {"trailing junk", "speed=20abc\n", [](Settings& s) { s.speed = 20; }},
        {"leading blank in value", "speed= 20\n", [](Settings& s) { s.speed = 20; }},
        {"empty value reads 0", "speed=\n", [](Settings& s) { s.speed = 0; }},
        {"comment", "#speed=10\n# glow=1\n", [](Settings&) {}},
        {"no equals, empty, bare equals", "speed\n\n=5\n", [](Settings&) {}},
        {"unsaved and unknown keys", "bloom=0\nvsync=0\npaused=1\nwarp=9\n", [](Settings&) {}},
        {"last occurrence wins", "speed=10\nglow=3\nspeed=20\n",
         [](Settings& s) { s.speed = 20, s.glow = 3; }},
        {"carriage returns", "# saved on Windows\r\nspeed=20\r\n\r\ndensity=30\r\nhue=10\r\n",
         [](Settings& s) { s.speed = 20, s.density = 30, s.hue = 10; }},
        {"no final line feed", "glow=7", [](Settings& s) { s.glow = 7; }},
        // 255 bytes fill the read buffer, so "speed=7" starts a piece of its own and applies.
        {"long line read in pieces", std::string(255, 'x') + "speed=7\n",
         [](Settings& s) { s.speed = 7; }},
        {"long comment read in pieces", "#" + std::string(254, 'x') + "speed=7\n",
         [](Settings& s) { s.speed = 7; }},
        {"non-finite ignored",
         "speed=inf\ntumble=-inf\nhue=nan\nglow=NAN\ndensity=inf\nmag_count=nan\n",
         [](Settings&) {}},
        // Every spelling strtod reads as not finite: any case, a sign, white space before, the
        // long form, a NaN payload, and a word that merely starts like one.
        {"non-finite spellings ignored",
         "speed=Infinity\ntumble= -INF\ntumble_var=+nan(0x1)\nrender_dist=\tInFx\n"
         "glow=-NaN\nflicker=nano\nfullscreen=+infinity\nsize_max=INF\n",
         [](Settings&) {}},
        {"not quite a non-finite word reads 0", "speed=in\nglow=na\n",
         [](Settings& s) { s.speed = 0, s.glow = 0; }},
        {"beyond a float clamped to the limits",
         "speed=1e39\ntumble=-1e39\nrender_dist=-1e39\nflicker=1e39\nsize_max=1e39\n"
         "size_min=-3.5e38\n",
         [](Settings& s) {
             s.speed = 100, s.tumble = 0, s.render_dist = 40, s.flicker = 100;
             s.size_min = 0.4f, s.size_max = 54;
         }},
        {"beyond a double clamped the same", "speed=-1e400\nglow=1e999\ndensity=1e400\n",
         [](Settings& s) { s.speed = -100, s.glow = 100, s.density = 7200; }},
        {"beyond a float on an open side ignored", "size_min=1e300\nhue=1e39\nhue=-1e400\n",
         [](Settings&) {}},
        {"largest float kept", "size_min=3e38\n",
         [](Settings& s) { s.size_min = 3e38f, s.size_max = 54; }},
        // The other monitors' key: a flag like the others, the field (1) when a file lacks it.
        {"other monitors black", "other_monitors=0\n", [](Settings& s) { s.other_monitors = 0; }},
        {"other monitors flag", "other_monitors=0\nother_monitors=-3\n", [](Settings&) {}},
        {"older file without the key", "fullscreen=1\nspeed=9\n",
         [](Settings& s) { s.fullscreen = 1, s.speed = 9; }},
        // Notepad's UTF-8 files start with a byte-order mark; only the file's first three bytes
        // are one, anywhere else they are part of a line.
        {"byte-order mark before the first key", "\xEF\xBB\xBFspeed=20\r\nglow=3\r\n",
         [](Settings& s) { s.speed = 20, s.glow = 3; }},
        {"byte-order mark before a comment", "\xEF\xBB\xBF# mine\nspeed=20\n",
         [](Settings& s) { s.speed = 20; }},
        {"byte-order mark on a later line", "glow=3\n\xEF\xBB\xBFspeed=20\n",
         [](Settings& s) { s.glow = 3; }},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFspeed=20\n", [](Settings&) {}},
        {"part of a byte-order mark", "\xEF\xBBspeed=20\n", [](Settings&) {}},
        {"int beyond int32 clamped", "density=1e10\nglass_count=-1e10\nfullscreen=1e300\n",
         [](Settings& s) { s.density = 7200, s.fullscreen = 1; }},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings = DEFAULT_SETTINGS;
        write_file(dir.file("settings"), c.content);
        load_settings_from(dir.file("settings").c_str());
        Settings want = DEFAULT_SETTINGS;
        c.expect(want);
        expect_settings(settings, want);
    }
}

// Limits belong to reading a file: a file that cannot be opened changes nothing at all, while an
// empty one still pulls the block into range.
TEST_F(SettingsTest, LimitsApplyOnlyWhenTheFileOpened) {
    settings.speed = 500.0f;
    settings.hue = -30.0f;
    load_settings_from(dir.file("missing").c_str());
    EXPECT_EQ(settings.speed, 500.0f);
    EXPECT_EQ(settings.hue, -30.0f);

    write_file(dir.file("empty"), "");
    load_settings_from(dir.file("empty").c_str());
    EXPECT_EQ(settings.speed, 100.0f);
    EXPECT_EQ(settings.hue, 330.0f);
}

// ---- Save ----

TEST_F(SettingsTest, SavedDefaultsAreTheExactFile) {
    const std::string path = dir.file(".prismfall");
    ASSERT_TRUE(save_settings_to(path.c_str()));
    EXPECT_EQ(read_file(path), DEFAULT_FILE_TEXT);
}

TEST_F(SettingsTest, SaveThenLoadGivesBackTheSavedValues) {
    // Every saved value away from its default, each one exact in six significant digits.
    Settings changed = DEFAULT_SETTINGS;
    changed.speed = -12.5f;
    changed.tumble = 0.75f;
    changed.tumble_var = 100;
    changed.render_dist = 1520;
    changed.density = 7200;
    changed.size_min = 0.4f;
    changed.size_max = 54;
    changed.hue = 359.5f;
    changed.hue_cycle = 33;
    changed.multicolor = 1;
    changed.cycle_shapes = 1;
    changed.glow = 0;
    changed.flicker = 100;
    changed.mag_count = 3;
    changed.glass_count = 1000;
    changed.mirror_count = 7;
    changed.fullscreen = 1;
    changed.other_monitors = 0;
    settings = changed;
    const std::string path = dir.file(".prismfall");
    ASSERT_TRUE(save_settings_to(path.c_str()));

    settings = DEFAULT_SETTINGS;
    load_settings_from(path.c_str());
    expect_settings(settings, changed);
}

TEST_F(SettingsTest, SaveRewritesAnyOldFileInKeyOrder) {
    const std::string path = dir.file(".prismfall");
    // A byte-order mark that came with the old file is not written back.
    write_file(path, "\xEF\xBB\xBF# mine\nfullscreen=0\nwarp=3\nglow=45\n\nspeed=35\n#the end\n");
    load_settings_from(path.c_str());
    ASSERT_TRUE(save_settings_to(path.c_str()));
    EXPECT_EQ(read_file(path), DEFAULT_FILE_TEXT);
}

// The tests run as root, which ignores permission bits, so each failure is made with something
// that stops root too: a missing folder, a regular file used as a folder, a target that is
// itself a folder.
TEST_F(SettingsTest, SaveThatCannotCompleteReturnsFalseAndHarmsNothing) {
    EXPECT_FALSE(save_settings_to(dir.file("missing/.prismfall").c_str()));
    EXPECT_FALSE(file_exists(dir.file("missing")));

    write_file(dir.file("file"), "plain\n");
    EXPECT_FALSE(save_settings_to(dir.file("file/.prismfall").c_str()));
    EXPECT_EQ(read_file(dir.file("file")), "plain\n");

    const std::string old_text = "speed=10\r\nglow=3\n";
    const std::string folder = dir.file("folder");
    fs::create_directories(folder + "/inside");
    EXPECT_FALSE(save_settings_to(folder.c_str()));
    EXPECT_TRUE(fs::is_directory(folder + "/inside"));
    EXPECT_EQ(entry_count(dir.path), 3u); // file, folder and folder/inside: nothing left over
}

// A path just short of the path buffer still saves: the temporary file is named inside the
// folder, not by the folder's path, a dot and six characters more.
TEST_F(SettingsTest, APathNearTheBuffersEndSaves) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows paths stop at MAX_PATH, which the buffer is sized for";
#else
    const std::string deep = deep_dir(dir.file("deep"), SETTINGS_PATH_CAPACITY - 4);
    const std::string long_path = deep + "/s";
    ASSERT_EQ(long_path.size(), (size_t)SETTINGS_PATH_CAPACITY - 2);
    write_file(long_path, "speed=10\r\nglow=3\n");
    EXPECT_TRUE(save_settings_to(long_path.c_str()));
    EXPECT_EQ(read_file(long_path), DEFAULT_FILE_TEXT);
    EXPECT_EQ(entry_count(deep), 1u);
#endif
}

// What the user keeps at the name a fixed temporary file would take (".prismfall.tmp"): a file of
// their own, a hard link to someone else's file (NTFS has them too) and, where anyone may make
// one, a symbolic link. The save writes a name of its own, so each is left exactly as it was and
// nothing is written through it.
TEST_F(SettingsTest, SaveLeavesWhatTheUserKeepsAtTheTemporaryName) {
    struct Case {
        const char* name;
        void (*plant)(const fs::path& victim, const fs::path& at);
    };
    const Case cases[] = {
        {"own file",
         [](const fs::path&, const fs::path& at) { write_file(at.string(), "mine\n"); }},
        {"hard link", [](const fs::path& v, const fs::path& at) { fs::create_hard_link(v, at); }},
#ifndef _WIN32
        {"symbolic link", [](const fs::path& v, const fs::path& at) { fs::create_symlink(v, at); }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const std::string path = home.file(".prismfall");
        const std::string victim = home.file("victim");
        write_file(victim, "precious\n");
        const std::string kept = path + ".tmp";
        c.plant(victim, kept);
        const std::string kept_text = read_file(kept);

        ASSERT_TRUE(save_settings_to(path.c_str()));
        EXPECT_EQ(read_file(path), DEFAULT_FILE_TEXT);
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(read_file(victim), "precious\n");
        EXPECT_EQ(read_file(kept), kept_text);
        EXPECT_EQ(entry_count(home.path), 3u); // the settings, the victim and the kept name
    }
}

} // namespace
