// The screensaver's own options: option lines against the values in effect, the XScreenSaver
// dialog file against the options the saver reads and the settings' defaults and ranges, the
// real xscreensaver-settings reading that file, and the real saver honouring an option and
// reporting a wrong one.
#include "app/saver_options.h"
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#ifndef _WIN32
#include <unistd.h>
#endif
#include <vector>

namespace {

// The settings after the file's text and then the options of one command line.
struct Outcome {
    Settings block;
    SaverOptions options;
};

Outcome run_options(const std::string& file, const std::vector<const char*>& args) {
    std::vector<const char*> argv = {"prismfall-saver"};
    argv.insert(argv.end(), args.begin(), args.end());
    Outcome outcome = {DEFAULT_SETTINGS, {}};
    load_settings_text(outcome.block, file.data(), file.size());
    outcome.options = read_saver_options((int)argv.size(), argv.data());
    apply_saver_options(outcome.block, outcome.options);
    return outcome;
}

std::string joined(const std::vector<const char*>& args) {
    std::string text;
    for (const char* arg : args)
        text += std::string(text.empty() ? "" : " ") + arg;
    return text;
}

} // namespace

// One row per command line: the field it must change and the value that field must then hold,
// read from the settings' limits (speed -100..100, density whole 1..7200, hue wrapped, sizes
// 0.4.. with size_max at most 54 and at least size_min).
TEST(SaverOptions, EachOptionOverridesTheFileThroughTheSameLimits) {
    // A file that differs from the defaults everywhere an option can reach.
    const std::string file = "speed=80\ntumble=10\ntumble_var=20\nrender_dist=300\ndensity=90\n"
                             "size_min=2\nsize_max=8\nhue=100\nhue_cycle=5\nmulticolor=1\n"
                             "glow=60\nflicker=30\nmag_count=1\nglass_count=2\nmirror_count=3\n";
    struct FloatCase {
        std::vector<const char*> args;
        float Settings::*field;
        float expected;
    };
    const FloatCase floats[] = {
        {{"-speed", "60"}, &Settings::speed, 60.0f},
        {{"--speed", "-60"}, &Settings::speed, -60.0f},
        {{"-speed", "250"}, &Settings::speed, 100.0f},
        {{"-speed", "10", "-speed", "20"}, &Settings::speed, 20.0f},
        {{"-tumble", "55"}, &Settings::tumble, 55.0f},
        {{"-tumble", "-5"}, &Settings::tumble, 0.0f},
        {{"-tumble-var", "75"}, &Settings::tumble_var, 75.0f},
        {{"-render-dist", "200.5"}, &Settings::render_dist, 200.5f},
        {{"-render-dist", "9000"}, &Settings::render_dist, 1520.0f},
        {{"-size-min", "0.1"}, &Settings::size_min, 0.4f},
        {{"-size-min", "60"}, &Settings::size_max, 54.0f},
        {{"-size-min", "60"}, &Settings::size_min, 60.0f},
        {{"-size-max", "80"}, &Settings::size_max, 54.0f},
        {{"-size-max", "1"}, &Settings::size_max, 2.0f}, // raised to the file's size_min
        {{"-hue", "-30"}, &Settings::hue, 330.0f},
        {{"-hue", "725"}, &Settings::hue, 5.0f},
        {{"-hue-cycle", "30"}, &Settings::hue_cycle, 30.0f},
        {{"-glow", "0"}, &Settings::glow, 0.0f},
        {{"-glow", "1e3"}, &Settings::glow, 100.0f},
        {{"-flicker", "100"}, &Settings::flicker, 100.0f},
        // Windows' first argument and hack mode's window options pass through.
        {{"/s", "-speed", "61"}, &Settings::speed, 61.0f},
        {{"-S", "-speed", "62"}, &Settings::speed, 62.0f},
        {{"-root", "-speed", "63"}, &Settings::speed, 63.0f},
        {{"--window-id", "0x400001", "-speed", "64"}, &Settings::speed, 64.0f},
        // Wrong values keep the file's.
        {{"-speed", "fast"}, &Settings::speed, 80.0f},
        {{"-speed", "20abc"}, &Settings::speed, 80.0f},
        {{"-speed", "nan"}, &Settings::speed, 80.0f},
        {{"-speed", "inf"}, &Settings::speed, 80.0f},
        {{"-speed", ""}, &Settings::speed, 80.0f},
        {{"-speed"}, &Settings::speed, 80.0f},
        {{"-speed", "12", "-speed", "x"}, &Settings::speed, 12.0f},
        {{}, &Settings::speed, 80.0f},
    };
    for (const FloatCase& c : floats) {
        const Outcome outcome = run_options(file, c.args);
        EXPECT_FLOAT_EQ(outcome.block.*c.field, c.expected) << joined(c.args);
    }

    struct IntCase {
        std::vector<const char*> args;
        int Settings::*field;
        int expected;
    };
    const IntCase ints[] = {
        {{"-density", "400"}, &Settings::density, 400},
        {{"-density", "12.9"}, &Settings::density, 12},
        {{"-density", "0"}, &Settings::density, 1},
        {{"-density", "99999999999"}, &Settings::density, 7200},
        {{"-mag-count", "7"}, &Settings::mag_count, 7},
        {{"-glass-count", "1001"}, &Settings::glass_count, 1000},
        {{"-mirror-count", "-4"}, &Settings::mirror_count, 0},
        {{"-no-multicolor"}, &Settings::multicolor, 0},
        {{"--no-multicolor", "-multicolor"}, &Settings::multicolor, 1},
        {{"-speed", "-density", "40"}, &Settings::density, 40}, // the option after a bad value
        {{"-density", "many"}, &Settings::density, 90},
    };
    for (const IntCase& c : ints) {
        const Outcome outcome = run_options(file, c.args);
        EXPECT_EQ(outcome.block.*c.field, c.expected) << joined(c.args);
    }

    // Without the file the defaults meet the options: multicolor starts at 0 there.
    EXPECT_EQ(run_options("", {"-multicolor"}).block.multicolor, 1);
    EXPECT_FLOAT_EQ(run_options("", {"-glow", "5"}).block.glow, 5.0f);
    EXPECT_FLOAT_EQ(run_options("", {"-glow", "5"}).block.speed, 35.0f);
}

TEST(SaverOptions, WrongOptionsAndValuesGiveOneLineEach) {
    struct MessageCase {
        std::vector<const char*> args;
        std::vector<std::string> messages;
    };
    const MessageCase cases[] = {
        {{"-speed", "60", "-multicolor", "-fps", "-root", "-window-id", "0x1"}, {}},
        {{"/s"}, {}},
        {{"-s", "--no-fps"}, {}},
        {{"-bogus"}, {"unknown option '-bogus'; it is ignored"}},
        {{"-speed", "fast"},
         {"-speed needs a number, not 'fast'; the settings file's value stays"}},
        {{"-density"}, {"-density needs a number, not ''; the settings file's value stays"}},
        {{"-no-speed", "3"},
         {"unknown option '-no-speed'; it is ignored", "unknown argument '3'; it is ignored"}},
        {{"-glow", "-fps"}, {"-glow needs a number, not '-fps'; the settings file's value stays"}},
        // Only a first argument can be the Windows rule's.
        {{"-speed", "5", "/s"}, {"unknown argument '/s'; it is ignored"}},
        {{"-speed", "5", "-x"}, {"unknown option '-x'; it is ignored"}},
    };
    for (const MessageCase& c : cases) {
        const Outcome outcome = run_options("", c.args);
        ASSERT_EQ(outcome.options.message_count, (int)c.messages.size()) << joined(c.args);
        for (size_t i = 0; i < c.messages.size(); i++)
            EXPECT_EQ(outcome.options.messages[i], c.messages[i]) << joined(c.args);
    }
    EXPECT_TRUE(saver_options_show_fps(run_options("", {"-fps"}).options));
    EXPECT_TRUE(saver_options_show_fps(run_options("", {"--fps"}).options));
    EXPECT_FALSE(saver_options_show_fps(run_options("", {"-fps", "-no-fps"}).options));
    EXPECT_FALSE(saver_options_show_fps(run_options("", {}).options));
}

// -delay is microseconds of sleep after each frame, a whole number from 0 to a second; it is no
// setting, and a wrong value is said and sleeps nothing.
TEST(SaverOptions, DelayIsMicrosecondsOfSleepAndNoSetting) {
    struct DelayCase {
        std::vector<const char*> args;
        long delay_us;
        std::vector<std::string> messages;
    };
    const DelayCase cases[] = {
        {{}, 0, {}},
        {{"-delay", "20000"}, 20000, {}},
        {{"--delay", "50000"}, 50000, {}},
        {{"-root", "-delay", "0"}, 0, {}},
        {{"-delay", "1500.7"}, 1500, {}},
        {{"-delay", "-5"}, 0, {}},
        {{"-delay", "5e6"}, 1000000, {}}, // a second at most
        {{"-delay", "10", "-delay", "30"}, 30, {}},
        {{"-delay", "fast"}, 0, {"-delay needs a number, not 'fast'; it is ignored"}},
        {{"-delay", "10", "-delay", "x"}, 10, {"-delay needs a number, not 'x'; it is ignored"}},
        {{"-delay", "-fps"}, 0, {"-delay needs a number, not '-fps'; it is ignored"}},
        {{"-no-delay"}, 0, {"unknown option '-no-delay'; it is ignored"}},
    };
    for (const DelayCase& c : cases) {
        const Outcome outcome = run_options("", c.args);
        EXPECT_EQ(outcome.options.frame_delay_us, c.delay_us) << joined(c.args);
        EXPECT_EQ(memcmp(&outcome.block, &DEFAULT_SETTINGS, sizeof(Settings)), 0) << joined(c.args);
        ASSERT_EQ(outcome.options.message_count, (int)c.messages.size()) << joined(c.args);
        for (size_t i = 0; i < c.messages.size(); i++)
            EXPECT_EQ(outcome.options.messages[i], c.messages[i]) << joined(c.args);
    }
    // The option after a wrong value is still read.
    EXPECT_TRUE(saver_options_show_fps(run_options("", {"-delay", "-fps"}).options));
}

// ---------------------------------------------------------------------------------------------
// The dialog file
// ---------------------------------------------------------------------------------------------

namespace {

std::string dialog_file() {
    return read_file(std::string(PRISMFALL_SOURCE_DIR) + "/data/prismfall.xml");
}

// The attributes of every empty element (<tag .../>) with the given tag, in file order.
std::vector<std::map<std::string, std::string>> elements(const std::string& xml,
                                                         const std::string& tag) {
    std::vector<std::map<std::string, std::string>> found;
    const std::string open = "<" + tag;
    for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const size_t close = xml.find("/>", at);
        const char after = xml[at + open.size()];
        if (close == std::string::npos || !std::isspace((unsigned char)after)) continue;
        const std::string body = xml.substr(at + open.size(), close - at - open.size());
        std::map<std::string, std::string> attributes;
        // name="value" pairs, separated by white space.
        for (size_t equals = body.find("=\""); equals != std::string::npos;
             equals = body.find("=\"", equals + 1)) {
            size_t name_start = equals;
            while (name_start > 0 && !std::isspace((unsigned char)body[name_start - 1]))
                name_start--;
            const size_t value_end = body.find('"', equals + 2);
            if (value_end == std::string::npos) break;
            attributes[body.substr(name_start, equals - name_start)] =
                body.substr(equals + 2, value_end - equals - 2);
            equals = value_end;
        }
        found.push_back(attributes);
    }
    return found;
}

// The settings' own defaults and ranges, as the settings file documents them, and the form of
// each control: a slider, or a box where a slider's steps would be too coarse for the common
// values. The size sliders stop at 10, the useful sizes; the file takes up to 54.
struct Range {
    const char* option;
    double low, high, fallback;
    const char* type;
};
constexpr Range DIALOG_RANGES[] = {
    {"-speed", -100, 100, 35, "slider"},        {"-tumble", 0, 100, 40, "slider"},
    {"-tumble-var", 0, 100, 50, "slider"},      {"-render-dist", 40, 1520, 140, "spinbutton"},
    {"-density", 1, 7200, 50, "spinbutton"},    {"-size-min", 0.4, 10, 1.4, "slider"},
    {"-size-max", 0.4, 10, 4.6, "slider"},      {"-hue", 0, 359, 200, "slider"},
    {"-hue-cycle", 0, 100, 0, "slider"},        {"-glow", 0, 100, 45, "slider"},
    {"-flicker", 0, 100, 18, "slider"},         {"-mag-count", 0, 1000, 0, "spinbutton"},
    {"-glass-count", 0, 1000, 0, "spinbutton"}, {"-mirror-count", 0, 1000, 0, "spinbutton"},
};

} // namespace

TEST(SaverDialogFile, EveryControlWritesAnOptionTheSaverReadsWithTheSettingsRange) {
    const std::string xml = dialog_file();
    const auto numbers = elements(xml, "number");
    ASSERT_EQ(numbers.size(), std::size(DIALOG_RANGES) + 1); // and the frame rate
    for (const Range& range : DIALOG_RANGES) {
        const std::string arg = std::string(range.option) + " %";
        const auto control = std::find_if(numbers.begin(), numbers.end(),
                                          [&](const auto& n) { return n.at("arg") == arg; });
        ASSERT_NE(control, numbers.end()) << arg;
        EXPECT_EQ(control->at("type"), range.type) << arg;
        EXPECT_DOUBLE_EQ(std::stod(control->at("low")), range.low) << arg;
        EXPECT_DOUBLE_EQ(std::stod(control->at("high")), range.high) << arg;
        EXPECT_DOUBLE_EQ(std::stod(control->at("default")), range.fallback) << arg;
        // Each end of the range, as the dialog writes it, is read without a message and
        // changes the settings from their defaults where the end is not the default.
        for (const char* end : {"low", "high", "default"}) {
            const std::string value = control->at(end);
            const std::vector<const char*> args = {range.option, value.c_str()};
            const Outcome outcome = run_options("", args);
            EXPECT_EQ(outcome.options.message_count, 0) << joined(args);
            const bool at_default = std::stod(value) == range.fallback;
            const bool changed = memcmp(&outcome.block, &DEFAULT_SETTINGS, sizeof(Settings)) != 0;
            EXPECT_EQ(changed, !at_default) << joined(args);
        }
    }
    // The switches, off by default: each one's arg-set is read and has its effect.
    const auto booleans = elements(xml, "boolean");
    ASSERT_EQ(booleans.size(), 2u);
    for (const auto& control : booleans) {
        ASSERT_EQ(control.count("arg-set"), 1u);
        EXPECT_EQ(control.count("arg-unset"), 0u) << control.at("arg-set");
        const Outcome outcome = run_options("", {control.at("arg-set").c_str()});
        EXPECT_EQ(outcome.options.message_count, 0) << control.at("arg-set");
        EXPECT_TRUE(outcome.block.multicolor == 1 || saver_options_show_fps(outcome.options))
            << control.at("arg-set");
    }
    // XScreenSaver's frame-rate slider: -delay in microseconds, inverted so that its high end is
    // the fastest, where its default of 0 leaves the pace to vsync.
    const auto delay = std::find_if(numbers.begin(), numbers.end(),
                                    [](const auto& n) { return n.at("arg") == "-delay %"; });
    ASSERT_NE(delay, numbers.end());
    EXPECT_EQ(delay->at("_label"), "Frame rate");
    EXPECT_EQ(delay->at("convert"), "invert");
    EXPECT_EQ(delay->at("low"), "0");
    EXPECT_EQ(delay->at("default"), "0");
    EXPECT_EQ(run_options("", {"-delay", delay->at("high").c_str()}).options.frame_delay_us,
              std::stol(delay->at("high")));
    const auto commands = elements(xml, "command");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].at("arg"), "-root");
}

// The real XScreenSaver tools and the real saver on an X server: Linux only.
#ifndef _WIN32
namespace {

// Runs Debian's xscreensaver-settings on a private X server with the dialog file in the folder
// where it looks for it (bound there in a mount namespace of its own, so nothing on the machine
// changes) and the saver selected, and returns what it printed on standard error.
std::string settings_tool_complaints(const std::string& xml) {
    TempDir config;
    TempDir home;
    write_file(config.file("prismfall-saver.xml"), xml);
    write_file(home.file(".xscreensaver"),
               "mode: one\nselected: 0\nprograms: GL: prismfall-saver -root -speed 50 "
               "-multicolor -fps \\n\\\n  GL: abstractile -root \\n\n");
    run_shell("chmod -R a+rwX " + config.path + " " + home.path);
    PrivateDisplay display;
    if (display.name.empty()) return "no Xvfb";
    // The tool refuses to run as root.
    const std::string command =
        "mount --bind " + config.path + " /usr/share/xscreensaver/config && exec setpriv " +
        "--reuid=nobody --regid=nogroup --clear-groups xscreensaver-settings";
    const ProcessResult run =
        run_process("/usr/bin/env", {"timeout", "4", "unshare", "-m", "sh", "-c", command},
                    {"DISPLAY=" + display.name, "HOME=" + home.path, "LD_PRELOAD="}, "", 20.0);
    // Lines that name the file or warn are complaints; the tool's other chatter is not.
    std::string complaints;
    std::istringstream lines(run.err);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("prismfall-saver") != std::string::npos ||
            line.find("WARNING") != std::string::npos || line.find("mount") != std::string::npos)
            complaints += line + "\n";
    }
    return complaints;
}

} // namespace

TEST(SaverDialogFile, XScreenSaverSettingsReadsItWithoutComplaint) {
    if (run_shell("command -v xscreensaver-settings >/dev/null") != 0)
        GTEST_SKIP() << "xscreensaver-settings is not installed (Debian package xscreensaver)";
    if (geteuid() != 0 || run_shell("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "needs root for a mount namespace that shows the file where the tool "
                        "looks (/usr/share/xscreensaver/config)";
    // A broken copy first, to show that the tool read the file and said so.
    std::string broken = dialog_file();
    broken.replace(broken.find(" arg=\"-speed %\""), std::string(" arg=\"-speed %\"").size(), "");
    EXPECT_NE(settings_tool_complaints(broken).find("\"arg\" is required"), std::string::npos);
    EXPECT_EQ(settings_tool_complaints(dialog_file()), "");
}

namespace {

// The programs line the README gives for ~/.xscreensaver: the line of its XScreenSaver section
// that runs prismfall-saver.
std::string readme_programs_line() {
    std::istringstream lines(read_file(std::string(PRISMFALL_SOURCE_DIR) + "/README.md"));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t start = line.find("GL: ");
        if (start != std::string::npos && line.find("prismfall-saver") != std::string::npos)
            return line.substr(start);
    }
    return "";
}

// What xscreensaver-settings shows with the dialog file in its config folder and the programs
// line in ~/.xscreensaver, read through the accessibility bus by tests/support's reader: the
// "list: " and "command: " lines it prints, each control named in settings set on the way.
std::vector<std::string> settings_tool_view(const std::string& programs,
                                            const std::vector<std::string>& settings) {
    TempDir config;
    TempDir home;
    write_file(config.file("prismfall-saver.xml"), dialog_file());
    write_file(home.file(".xscreensaver"), "mode: one\nselected: 0\nprograms: " + programs + "\n");
    write_file(home.file("reader.py"), read_file(std::string(PRISMFALL_SOURCE_DIR) +
                                                 "/tests/support/xscreensaver_dialog.py"));
    run_shell("chmod -R a+rwX " + config.path + " " + home.path);
    PrivateDisplay display;
    if (display.name.empty()) return {"no Xvfb"};
    std::string reader = "/usr/bin/python3 " + home.file("reader.py");
    for (const std::string& setting : settings)
        reader += " '" + setting + "'";
    // The tool and the reader share a session bus of their own, the accessibility bus on it.
    const std::string session = "xscreensaver-settings >/dev/null 2>&1 & " + reader + "; kill $!";
    const std::string command = "mount --bind " + config.path +
                                " /usr/share/xscreensaver/config && exec setpriv --reuid=nobody "
                                "--regid=nogroup --clear-groups dbus-run-session -- sh -c \"" +
                                session + "\"";
    const ProcessResult run =
        run_process("/usr/bin/env", {"timeout", "60", "unshare", "-m", "sh", "-c", command},
                    {"DISPLAY=" + display.name, "HOME=" + home.path, "LD_PRELOAD="}, "", 70.0);
    // The reader's own failures come after what it printed.
    std::vector<std::string> view;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line))
        view.push_back(line);
    if (run.status != 0) view.push_back(run.err);
    return view;
}

// The options a command line shown by the dialog gives the saver.
SaverOptions options_of(const std::string& command_line) {
    std::istringstream words(command_line);
    std::vector<std::string> args;
    std::string word;
    while (words >> word)
        args.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    return read_saver_options((int)argv.size(), argv.data());
}

} // namespace

// As a user meets it: the README's programs line lists the saver as "Prismfall"; its dialog left
// as it opens writes no option at all; the boxes and sliders set the common values exactly; and a
// control put back to its default writes nothing again.
TEST(SaverDialogFile, XScreenSaverListsPrismfallAndItsControlsWriteTheOptions) {
    if (run_shell(
            "command -v xscreensaver-settings >/dev/null && command -v dbus-run-session "
            ">/dev/null && /usr/bin/python3 -c \"import gi; gi.require_version('Atspi', '2.0')\" "
            "2>/dev/null") != 0)
        GTEST_SKIP() << "needs xscreensaver, dbus-daemon, at-spi2-core and gir1.2-atspi-2.0";
    if (geteuid() != 0 || run_shell("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "needs root for a mount namespace that shows the file where the tool "
                        "looks (/usr/share/xscreensaver/config)";
    const std::string programs = readme_programs_line();
    ASSERT_NE(programs, "") << "no programs line in the README";
    const std::vector<std::string> view = settings_tool_view(
        programs, {"Density=300", "Render distance=220", "Smallest size=2.5", "Largest size=7.5",
                   "Frame rate=50000", "Approach speed=35", "Hue=90", "Hue=200"});
    std::vector<std::string> names, commands;
    for (const std::string& line : view) {
        if (line.rfind("list: ", 0) == 0) names.push_back(line.substr(6));
        if (line.rfind("command: ", 0) == 0) commands.push_back(line.substr(9));
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "Prismfall"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Prismfall-saver"), names.end());
    std::string shown;
    for (const std::string& line : view)
        if (line.rfind("list: ", 0) != 0) shown += line + "\n";
    ASSERT_EQ(commands.size(), 9u) << shown;

    const SaverOptions opened = options_of(commands[0]);
    EXPECT_EQ(opened.message_count, 0) << commands[0];
    EXPECT_EQ(opened.frame_delay_us, 0) << commands[0];
    for (int row = 0; row < SAVER_OPTION_COUNT; row++)
        EXPECT_EQ(opened.given[row], 0) << commands[0];

    // Five values set; the speed and the hue end at their defaults and write nothing.
    const std::string& last = commands.back();
    EXPECT_EQ(last, commands[5]) << last;
    const SaverOptions set = options_of(last);
    EXPECT_EQ(set.message_count, 0) << last;
    EXPECT_EQ(set.frame_delay_us, 50000) << last; // the slider's middle
    Settings block = DEFAULT_SETTINGS;
    apply_saver_options(block, set);
    EXPECT_EQ(block.density, 300) << last;
    EXPECT_FLOAT_EQ(block.render_dist, 220.0f) << last;
    EXPECT_FLOAT_EQ(block.size_min, 2.5f) << last;
    EXPECT_FLOAT_EQ(block.size_max, 7.5f) << last;
    EXPECT_FLOAT_EQ(block.speed, 35.0f) << last;
    EXPECT_FLOAT_EQ(block.hue, 200.0f) << last;
}

// ---------------------------------------------------------------------------------------------
// The real saver
// ---------------------------------------------------------------------------------------------

namespace {

// Lit pixels (channel sum above 120) in the top-right corner of the screen, where the
// performance HUD sits, as ImageMagick reads the root window; -1 when it cannot.
int lit_in_hud_corner(const std::string& display) {
    TempDir dir;
    const std::string text = dir.file("corner.txt");
    if (run_shell("DISPLAY=" + display + " import -window root -crop 420x200+860+0 +repage " +
                  "-depth 8 txt:" + text + " >/dev/null 2>&1") != 0)
        return -1;
    std::istringstream lines(read_file(text));
    std::string line;
    int lit = 0;
    while (std::getline(lines, line)) {
        int r = 0, g = 0, b = 0;
        const size_t open = line.find('(');
        if (line[0] == '#' || open == std::string::npos) continue;
        if (sscanf(line.c_str() + open, "(%d,%d,%d", &r, &g, &b) == 3 && r + g + b > 120) lit++;
    }
    return lit;
}

} // namespace

// -fps draws the HUD over the field, and a wrong option is said in one line while the run goes
// on; neither writes the settings file.
TEST(SaverOptionsRun, FpsShowsTheHudAndAWrongValueIsReported) {
    if (run_shell("command -v xdotool >/dev/null && command -v import >/dev/null") != 0)
        GTEST_SKIP() << "needs xdotool and ImageMagick's import";
    PrivateDisplay display;
    ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    TempDir home;
    const std::string saved = "glow=0\n";
    write_file(home.file(".prismfall"), saved);
    // One small body: the corner is dark unless the HUD is drawn there.
    const std::vector<std::string> field = {"-density",  "1",   "-size-max",    "0.4",
                                            "-size-min", "0.4", "-render-dist", "40"};
    struct RunCase {
        std::vector<std::string> extra;
        bool hud;
        std::string err;
    };
    const RunCase cases[] = {
        {{"-fps", "-speed", "fast"},
         true,
         "prismfall-saver: -speed needs a number, not 'fast'; the settings file's value stays\n"},
        {{"-no-fps"}, false, ""},
    };
    const std::string xdotool = "DISPLAY=" + display.name + " xdotool ";
    for (const RunCase& c : cases) {
        std::vector<std::string> args = field;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        int lit = -1;
        const auto run_once = [&] {
            return run_process(PRISMFALL_SAVER_PATH, args,
                               {"HOME=" + home.path, "DISPLAY=" + display.name}, "", 30.0, [&] {
                                   run_shell("timeout 20 " + xdotool +
                                             "search --sync --onlyvisible --name '^Prismfall$' "
                                             ">/dev/null 2>&1");
                                   run_shell("sleep 1");
                                   lit = lit_in_hud_corner(display.name);
                                   run_shell(xdotool + "key a >/dev/null 2>&1");
                               });
        };
        ProcessResult run = run_once();
        // The one body lands in the corner now and then (it covers a few per cent of the
        // screen); a second field, placed afresh, leaves it dark unless the HUD is there.
        if (!c.hud && lit >= 100) run = run_once();
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, c.err);
        ASSERT_GE(lit, 0) << "no screenshot";
        if (c.hud)
            EXPECT_GT(lit, 200);
        else
            EXPECT_LT(lit, 100);
        EXPECT_EQ(read_file(home.file(".prismfall")), saved);
    }
}

#endif
