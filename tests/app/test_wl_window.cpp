// The screensaver on Wayland, end to end under a headless sway of the test's own (run as an
// unprivileged user, as sway insists): its surfaces cover every output (the magenta background
// shows nowhere, through grim), the field is drawn, a key (wtype), a click and a 7-pixel move
// end it while a 6-pixel move does not, outputs created and removed while it runs are followed,
// the compositor going away ends it quietly, and without the layer shell (weston, where
// installed) the X window opens instead. Skipped where the build has no Wayland window or sway,
// grim, wtype or swaybg is missing.
#ifndef _WIN32
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Builds without the Wayland window have no pointer helper either.
#ifndef PRISMFALL_VIRTUAL_POINTER_PATH
#define PRISMFALL_VIRTUAL_POINTER_PATH ""
#endif

namespace {

// Every output, the ones made by create_output too, at one small size.
const char* const SWAY_CONFIG = "output * bg #ff00ff solid_color resolution 640x480\n";
constexpr int OUTPUT_WIDTH = 640;       // pixels
const char* const SWAY_USER = "nobody"; // who runs sway when the tests run as root

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// A binary PPM as grim writes it: "P6", width, height, 255, then the pixels.
Picture read_ppm(const std::string& path) {
    Picture picture;
    const std::string data = read_file(path);
    int max = 0, offset = 0;
    if (sscanf(data.c_str(), "P6 %d %d %d%n", &picture.width, &picture.height, &max, &offset) < 3 ||
        max != 255)
        return {};
    const size_t size = (size_t)picture.width * picture.height * 3;
    if (data.size() < (size_t)offset + 1 + size) return {};
    picture.rgb.assign(data.begin() + offset + 1, data.begin() + offset + 1 + size);
    return picture;
}

// Pixels of the background colour, pixels bright as a glowing edge, and pixels that are not
// black (the field's near-black blue is not), in columns [x0, x1).
struct Counts {
    int background = 0, bright = 0, lit = 0;
};

Counts count_pixels(const Picture& picture, int x0, int x1) {
    Counts counts;
    for (int y = 0; y < picture.height; y++) {
        for (int x = x0; x < x1 && x < picture.width; x++) {
            const unsigned char* p = &picture.rgb[((size_t)y * picture.width + x) * 3];
            if (p[0] > 200 && p[1] < 60 && p[2] > 200) counts.background += 1;
            if (p[0] + p[1] + p[2] > 240) counts.bright += 1;
            if (p[0] > 4 || p[1] > 4 || p[2] > 4) counts.lit += 1;
        }
    }
    return counts;
}

class WaylandSaver : public ::testing::Test {
  protected:
    TempDir dir;
    std::string runtime, as_user, wayland_display;
    pid_t sway = -1;
    FILE* pointer = nullptr;

    void SetUp() override {
        if (!*PRISMFALL_VIRTUAL_POINTER_PATH) GTEST_SKIP() << "this build has no Wayland window";
        if (run_shell("command -v sway grim wtype swaybg swaymsg >/dev/null") != 0)
            GTEST_SKIP() << "no sway, grim, wtype or swaybg";
        chmod(dir.path.c_str(), 0777);
        runtime = dir.file("run");
        mkdir(runtime.c_str(), 0700);
        if (geteuid() == 0) {
            ASSERT_EQ(run_shell("chown " + std::string(SWAY_USER) + " " + runtime), 0);
            // setpriv runs the command in the same process: its id is sway's own.
            as_user =
                std::string("setpriv --reuid=") + SWAY_USER + " --regid=nogroup --clear-groups ";
        }
        write_file(dir.file("sway.conf"), SWAY_CONFIG);
        chmod(dir.file("sway.conf").c_str(), 0644);
        start_sway();
    }

    void TearDown() override {
        if (pointer) pclose(pointer);
        if (sway > 0) {
            kill(sway, SIGTERM);
            waitpid(sway, nullptr, 0);
        }
    }

    void start_sway() {
        const std::string command =
            "exec " + as_user + "env -u LD_PRELOAD XDG_RUNTIME_DIR=" + runtime +
            " WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman"
            " sway -c " +
            dir.file("sway.conf") + " >" + dir.file("sway.log") + " 2>&1";
        sway = fork();
        if (sway == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
            _exit(127);
        }
        for (int i = 0; i < 200 && wayland_display.empty(); i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (file_exists(runtime + "/wayland-1")) wayland_display = runtime + "/wayland-1";
        }
        ASSERT_FALSE(wayland_display.empty()) << read_file(dir.file("sway.log"));
        // The IPC socket comes a moment after the Wayland one.
        for (int i = 0; i < 100 && sway_command("-t get_version") != 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    // A command line run as sway's user, in sway's session; without the sanitizer preload of a
    // sanitizer build, which is no part of the compositor's tools.
    std::string in_session(const std::string& command) const {
        return as_user + "env -u LD_PRELOAD XDG_RUNTIME_DIR=" + runtime +
               " WAYLAND_DISPLAY=" + wayland_display + " SWAYSOCK=$(ls " + runtime +
               "/sway-ipc.*.sock) " + command;
    }

    int sway_command(const std::string& args) const {
        return run_shell(in_session("swaymsg " + args + " >/dev/null 2>&1"));
    }

    // The seat gets a pointer, for the cursor commands to reach the saver's surfaces.
    void add_pointer() {
        pointer = popen(in_session(PRISMFALL_VIRTUAL_POINTER_PATH).c_str(), "w");
        ASSERT_NE(pointer, nullptr);
        for (int i = 0; i < 100; i++) {
            if (run_shell(in_session("swaymsg -t get_seats | grep -q '\"capabilities\": [1-9]'")) ==
                0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        FAIL() << "the seat got no pointer";
    }

    // with_cursor: the cursor drawn in, where the compositor shows one.
    Picture screenshot(bool with_cursor = false) const {
        const std::string file = dir.file("shot.ppm");
        run_shell(in_session(std::string("grim ") + (with_cursor ? "-c " : "") + "-t ppm " + file +
                             " 2>/dev/null"));
        return read_ppm(file);
    }

    // Waits (bounded) until no background shows anywhere: the saver covers every output.
    Picture wait_until_covered() const {
        Picture shot;
        for (int i = 0; i < 100; i++) {
            shot = screenshot();
            if (!shot.rgb.empty() && count_pixels(shot, 0, shot.width).background == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return shot;
    }

    void press_key() const { run_shell(in_session("wtype -s 300 a")); }

    std::vector<std::string> env() const {
        return {"HOME=" + dir.path, "WAYLAND_DISPLAY=" + wayland_display, "DISPLAY="};
    }

    // A dense field, so that every output has bodies in view at any moment.
    ProcessResult run_saver(const std::function<void()>& drive, double timeout = 20.0) const {
        return run_process(PRISMFALL_SAVER_PATH, {"-density", "400"}, env(), "", timeout, drive);
    }
};

} // namespace

TEST_F(WaylandSaver, CoversTheOutputDrawsTheFieldAndEndsOnAKey) {
    Picture shot;
    const ProcessResult run = run_saver([&] {
        shot = wait_until_covered();
        press_key();
    });
    ASSERT_FALSE(shot.rgb.empty());
    const Counts counts = count_pixels(shot, 0, shot.width);
    EXPECT_EQ(counts.background, 0);
    EXPECT_GT(counts.bright, 20) << "no glowing edge drawn";
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// The pointer rule: a move of 6 pixels leaves the saver up, one more pixel ends it; a click ends
// it. The moves are relative to where the pointer was when the surface came under it.
TEST_F(WaylandSaver, EndsOnAClickAndOnAMoveOfMoreThanSixPixels) {
    add_pointer();
    sway_command("seat - cursor set 400 300");
    struct MoveCase {
        const char* name;
        std::vector<std::string> commands;
        bool ends; // by the input itself, before the key that follows
    };
    const MoveCase cases[] = {
        {"6 px right", {"seat - cursor move 6 0"}, false},
        {"6 px right and down", {"seat - cursor move 6 6"}, false},
        {"6 then 1 more px down", {"seat - cursor move 0 6", "seat - cursor move 0 1"}, true},
        {"7 px left", {"-- seat - cursor move -7 0"}, true},
        {"click", {"seat - cursor press button1", "seat - cursor release button1"}, true},
    };
    for (const MoveCase& c : cases) {
        bool covered_after = false;
        const ProcessResult run = run_saver([&] {
            wait_until_covered();
            for (const std::string& command : c.commands)
                sway_command(command);
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            const Picture shot = screenshot();
            covered_after = !shot.rgb.empty() && count_pixels(shot, 0, shot.width).background == 0;
            if (covered_after) press_key();
        });
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(covered_after, !c.ends) << c.name;
        // Back where every case starts, with the saver gone.
        sway_command("seat - cursor set 400 300");
    }
}

// The pointer is measured in the compositor's space: 4 pixels across the seam between two outputs
// is a move of 4, which leaves the saver up (in each output's own coordinates it would be a jump
// of a whole output's width); 7 more end it.
TEST_F(WaylandSaver, MeasuresThePointerAcrossOutputs) {
    ASSERT_EQ(sway_command("create_output"), 0);
    add_pointer();
    sway_command("seat - cursor set " + std::to_string(OUTPUT_WIDTH - 2) + " 200");
    bool up_after_seam = false, up_after_seven = true;
    const ProcessResult run = run_saver([&] {
        wait_until_covered();
        sway_command("seat - cursor move 4 0");
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        Picture shot = screenshot();
        up_after_seam = !shot.rgb.empty() && count_pixels(shot, 0, shot.width).background == 0;
        sway_command("seat - cursor move 3 0");
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        shot = screenshot();
        up_after_seven = !shot.rgb.empty() && count_pixels(shot, 0, shot.width).background == 0;
        if (up_after_seven) press_key();
    });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(up_after_seam);
    EXPECT_FALSE(up_after_seven);
}

// Two outputs both covered and both drawn; a third created while it runs gets its surface, and
// one removed loses it without ending the run.
TEST_F(WaylandSaver, FollowsOutputsCreatedAndRemoved) {
    ASSERT_EQ(sway_command("create_output"), 0);
    Picture two, three, after_removal;
    const ProcessResult run = run_saver([&] {
        two = wait_until_covered();
        sway_command("create_output");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        three = wait_until_covered();
        sway_command("output HEADLESS-2 disable");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        after_removal = wait_until_covered();
        press_key();
    });
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(two.rgb.empty());
    EXPECT_EQ(two.width, 2 * OUTPUT_WIDTH);
    EXPECT_EQ(count_pixels(two, 0, two.width).background, 0);
    EXPECT_GT(count_pixels(two, 0, OUTPUT_WIDTH).bright, 20) << "first output";
    // The other outputs show the field's background, and bodies wherever they are in view (an
    // output far to the side may have none at a given moment).
    const int most = two.height * OUTPUT_WIDTH / 2;
    EXPECT_GT(count_pixels(two, OUTPUT_WIDTH, 2 * OUTPUT_WIDTH).lit, most) << "second output";
    EXPECT_EQ(three.width, 3 * OUTPUT_WIDTH);
    EXPECT_EQ(count_pixels(three, 0, three.width).background, 0);
    // The middle output went: the picture still spans the first and the third, which both show
    // the field.
    ASSERT_EQ(after_removal.width, 3 * OUTPUT_WIDTH);
    EXPECT_EQ(count_pixels(after_removal, 0, after_removal.width).background, 0);
    EXPECT_GT(count_pixels(after_removal, 0, OUTPUT_WIDTH).bright, 20) << "first output";
    EXPECT_GT(count_pixels(after_removal, 2 * OUTPUT_WIDTH, 3 * OUTPUT_WIDTH).lit, most)
        << "third output";
}

// The compositor going away under the run (exited, or ended with a signal) ends it as a closed
// surface does: with status 0 and nothing on standard error.
TEST_F(WaylandSaver, EndsQuietlyWhenTheCompositorGoesAway) {
    struct EndCase {
        const char* name;
        std::function<void()> end_compositor;
    };
    const EndCase cases[] = {
        {"swaymsg exit", [&] { sway_command("exit"); }},
        {"SIGTERM", [&] { kill(sway, SIGTERM); }},
    };
    bool first = true;
    for (const EndCase& c : cases) {
        if (!first) {
            wayland_display.clear();
            start_sway();
        }
        first = false;
        Picture shot;
        const ProcessResult run = run_saver(
            [&] {
                shot = wait_until_covered();
                c.end_compositor();
                waitpid(sway, nullptr, 0);
                sway = -1;
            },
            10.0);
        ASSERT_FALSE(shot.rgb.empty()) << c.name;
        EXPECT_EQ(count_pixels(shot, 0, shot.width).background, 0) << c.name;
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

// other_monitors=0: the other outputs are covered in black.
TEST_F(WaylandSaver, OtherOutputsBlackWithoutOtherMonitors) {
    ASSERT_EQ(sway_command("create_output"), 0);
    write_file(dir.file(".prismfall"), "other_monitors=0\n");
    Picture shot;
    const ProcessResult run = run_saver([&] {
        shot = wait_until_covered();
        press_key();
    });
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(shot.width, 2 * OUTPUT_WIDTH);
    EXPECT_GT(count_pixels(shot, 0, OUTPUT_WIDTH).bright, 20);
    EXPECT_EQ(count_pixels(shot, OUTPUT_WIDTH, 2 * OUTPUT_WIDTH).lit, 0);
}

// Over the black second output (other_monitors=0) a cursor would be the only thing to see: the
// saver hides it over its surfaces.
TEST_F(WaylandSaver, HidesTheCursor) {
    ASSERT_EQ(sway_command("create_output"), 0);
    write_file(dir.file(".prismfall"), "other_monitors=0\n");
    add_pointer();
    sway_command("seat - cursor set " + std::to_string(OUTPUT_WIDTH + 200) + " 200");
    Picture before, shot;
    const ProcessResult run = run_saver([&] {
        before = screenshot(true);
        wait_until_covered();
        shot = screenshot(true);
        press_key();
    });
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(shot.width, 2 * OUTPUT_WIDTH);
    // Before the saver the cursor shows on the background; then nothing on the black output.
    EXPECT_LT(count_pixels(before, OUTPUT_WIDTH, 2 * OUTPUT_WIDTH).background,
              before.height * OUTPUT_WIDTH)
        << "no cursor to hide";
    EXPECT_EQ(count_pixels(shot, OUTPUT_WIDTH, 2 * OUTPUT_WIDTH).bright, 0);
}

// No Wayland display to be had, or a compositor without the layer shell (weston, headless, as
// GNOME would be): the X window as always, which a key on the X display ends.
TEST_F(WaylandSaver, OpensTheXWindowWithoutALayerShell) {
    if (run_shell("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    PrivateDisplay display;
    ASSERT_FALSE(display.name.empty());
    std::vector<std::string> compositors = {"WAYLAND_DISPLAY=",
                                            "WAYLAND_DISPLAY=no-such-compositor"};
    pid_t weston = -1;
    if (run_shell("command -v weston >/dev/null") == 0) {
        weston = fork();
        if (weston == 0) {
            const std::string command = "exec " + as_user +
                                        "env -u LD_PRELOAD XDG_RUNTIME_DIR=" + runtime +
                                        " weston --backend=headless-backend.so --socket=weston"
                                        " --idle-time=0 >" +
                                        dir.file("weston.log") + " 2>&1";
            execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
            _exit(127);
        }
        for (int i = 0; i < 200 && !file_exists(runtime + "/weston"); i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        compositors.push_back("WAYLAND_DISPLAY=" + runtime + "/weston");
    }
    const std::string x = "DISPLAY=" + display.name + " ";
    for (const std::string& wayland : compositors) {
        const ProcessResult run =
            run_process(PRISMFALL_SAVER_PATH, {},
                        {"HOME=" + dir.path, "DISPLAY=" + display.name, wayland}, "", 30.0, [&] {
                            run_shell(x + "timeout 20 xdotool search --sync --onlyvisible --name "
                                          "'^Prismfall$' >/dev/null 2>&1");
                            run_shell(x + "xdotool key a >/dev/null 2>&1");
                        });
        EXPECT_EQ(run.status, 0) << wayland << ": " << run.err;
        // (A relative name without XDG_RUNTIME_DIR gets libwayland's own line on standard
        // error.)
        if (wayland.find("/weston") != std::string::npos) {
            EXPECT_EQ(run.err, "") << wayland;
        }
    }
    if (weston > 0) {
        kill(weston, SIGTERM);
        waitpid(weston, nullptr, 0);
    }
}
#endif
