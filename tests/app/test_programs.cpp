// Both programs end to end on an X server of the test's own, driven by real input through the
// XTEST extension (xdotool): the application saves on Esc, the screensaver ends on a key, a click
// or a move of more than 6 pixels and never writes the settings file.
// Linux only: the test drives its own X server. Under Wine the same checks run from outside,
// with xdotool on Wine's X server (scripts/windows-e2e).
#ifndef _WIN32
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char* const WAIT_FOR_WINDOW =
    "xdotool search --sync --onlyvisible --name '^Prismfall$' >/dev/null 2>&1";

class Programs : public ::testing::Test {
  protected:
    TempDir home;
    PrivateDisplay display;
    void SetUp() override {
        if (run_shell("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    }
    std::vector<std::string> env() const {
        return {"HOME=" + home.path, "DISPLAY=" + display.name};
    }

    // Waits (bounded) until the program's window is mapped, lets a few frames run, then sends the
    // input.
    std::function<void()> once_visible(const std::string& input) const {
        const std::string prefix = "DISPLAY=" + display.name + " ";
        return [prefix, input] {
            run_shell(prefix + "timeout 20 " + WAIT_FOR_WINDOW);
            run_shell("sleep 0.3; " + prefix + "xdotool " + input + " >/dev/null 2>&1");
        };
    }
};

} // namespace

// Everything the application prints on a normal run: the catalogue count, then the key list
// (an em dash in UTF-8 in its title, 60 hyphens under it), every line ending in a line feed.
const char* const START_UP_OUTPUT =
    "Prismfall: 532 shape types loaded.\n"
    "\n"
    "PRISMFALL \xe2\x80\x94 vector solids & asteroids tumbling through space\n"
    "------------------------------------------------------------\n"
    "  W/A/S/D         move (pan) camera    Arrows            rotate camera\n"
    "  PgUp/PgDn       approach speed (PgDn past 0 = reverse)\n"
    "                                       Q / E             tumble rate\n"
    "  T / Y           tumble variance      Z / X             render distance\n"
    "  U / J           size min             I / K             size max\n"
    "  [ / ]           hue                  C / V             hue-cycle rate\n"
    "  O / L           glow                 G / H             flicker\n"
    "  B / P           magnifier count      1 / 2             glass-ball count\n"
    "  3 / 4           mirror-ball count    (each 0..1000, extra of the density)\n"
    "  + / -           density              M  color   N  shapes\n"
    "  F / F11         fullscreen           Space pause   Esc quit\n"
    "  F1              perf HUD             F2    VSync on/off (uncap FPS)\n"
    "  F3              bloom / legacy glow\n"
    "\n"
    "  (all settings are also shown in the on-screen display)\n"
    "\n";

TEST_F(Programs, ApplicationSavesOnEscape) {
    write_file(home.file(".prismfall"), "speed=-40\nhue=725\nunknown=3\n");
    const ProcessResult run = run_process(PRISMFALL_APP_PATH, {}, env(), "", 30.0,
                                          once_visible("mousemove 200 200 sleep 0.2 key Escape"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.out.rfind("Prismfall: 532 shape types loaded.\n\nPRISMFALL \u2014 vector solids", 0),
        0u)
        << run.out;
    EXPECT_NE(run.out.find("  (all settings are also shown in the on-screen display)\n\n"),
              std::string::npos);
    EXPECT_EQ(run.out, START_UP_OUTPUT);
    EXPECT_EQ(read_file(home.file(".prismfall")),
              "# Prismfall settings (auto-saved on exit)\n"
              "speed=-40\ntumble=40\ntumble_var=50\nrender_dist=140\ndensity=50\n"
              "size_min=1.4\nsize_max=4.6\nhue=5\nhue_cycle=0\nmulticolor=0\ncycle_shapes=0\n"
              "glow=45\nflicker=18\nmag_count=0\nglass_count=0\nmirror_count=0\nfullscreen="
              "0\nother_monitors=1\n");
}

// Both programs' windows carry the drawn icon, at each of its sizes, for the desktop to show.
TEST_F(Programs, WindowsCarryTheIcon) {
    if (cmake_cache_value("PRISMFALL_THEME_ICONS") != "ON")
        GTEST_SKIP() << "this build draws no icon (no prismfall-bench or imagemagick)";
    if (run_shell("command -v xprop >/dev/null") != 0) GTEST_SKIP() << "no xprop";
    struct IconCase {
        const char* program;
        std::vector<std::string> args;
        const char* quit;
    };
    const IconCase cases[] = {{PRISMFALL_APP_PATH, {}, "key Escape"},
                              {PRISMFALL_SAVER_PATH, {"/s"}, "key a"}};
    const std::string prefix = "DISPLAY=" + display.name + " ";
    for (const IconCase& c : cases) {
        TempDir dir;
        const ProcessResult run = run_process(c.program, c.args, env(), "", 30.0, [&] {
            run_shell(prefix + "timeout 20 " + WAIT_FOR_WINDOW);
            run_shell(prefix + "xprop -name Prismfall _NET_WM_ICON > " + dir.file("icon"));
            run_shell(prefix + "xdotool " + c.quit + " >/dev/null 2>&1");
        });
        EXPECT_EQ(run.status, 0) << c.program << run.err;
        const std::string icon = read_file(dir.file("icon"));
        size_t at = 0;
        for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "64 x 64"}) {
            at = icon.find(std::string("Icon (") + size + ")", at);
            EXPECT_NE(at, std::string::npos) << c.program << ": " << size << "\n"
                                             << icon.substr(0, 200);
        }
    }
}

TEST_F(Programs, ScreensaverEndsOnInputWithoutTouchingTheSettings) {
    struct InputCase {
        const char* name;
        const char* input;
    };
    const InputCase cases[] = {
        {"key", "key a"},
        {"click", "click 1"},
        {"move past six pixels", "mousemove 300 300 sleep 0.3 mousemove_relative 0 7"},
    };
    const std::string original = "speed=12\n";
    for (const InputCase& c : cases) {
        write_file(home.file(".prismfall"), original);
        const ProcessResult run =
            run_process(PRISMFALL_SAVER_PATH, {"/s"}, env(), "", 30.0, once_visible(c.input));
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(read_file(home.file(".prismfall")), original) << c.name;
    }
}

TEST_F(Programs, ApplicationKeysReachTheSavedSettings) {
    // Each key steps its setting once; Esc then saves what the keys made of the defaults.
    const ProcessResult run =
        run_process(PRISMFALL_APP_PATH, {}, env(), "", 30.0,
                    once_visible("key --delay 60 Prior Prior o bracketright m equal 3 F3 Escape"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(home.file(".prismfall")),
              "# Prismfall settings (auto-saved on exit)\n"
              "speed=40\ntumble=40\ntumble_var=50\nrender_dist=140\ndensity=60\n"
              "size_min=1.4\nsize_max=4.6\nhue=206\nhue_cycle=0\nmulticolor=1\ncycle_shapes=0\n"
              "glow=50\nflicker=18\nmag_count=0\nglass_count=0\nmirror_count=1\nfullscreen="
              "0\nother_monitors=1\n");
}

#endif
