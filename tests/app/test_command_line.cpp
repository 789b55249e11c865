// The command-line rules: the screensaver's, in-process and as the real program, and the
// application's options. "/c" prints its message on Linux and shows it in a box on Windows,
// where the test finds the box among the saver's windows and closes it.
#include "app/command_line.h"
#include "support/test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h> // last: its min and max macros must not reach the headers above
#endif

struct LaunchCase {
    const char* arg; // nullptr: no argument at all
    LaunchAction expected;
};

TEST(CommandLine, FirstArgumentChoosesTheAction) {
    const LaunchCase cases[] = {
        {nullptr, LaunchAction::screensaver},
        {"/s", LaunchAction::screensaver},
        {"/S", LaunchAction::screensaver},
        {"-s", LaunchAction::screensaver},
        {"-S", LaunchAction::screensaver},
        {"/c", LaunchAction::configure},
        {"-C", LaunchAction::configure},
        {"/c:1234", LaunchAction::configure}, // the window handle Windows appends
        {"/p", LaunchAction::preview},
        {"-P", LaunchAction::preview},
        {"/p 5678", LaunchAction::preview},
        {"/x", LaunchAction::screensaver},
        {"/", LaunchAction::screensaver},
        {"c", LaunchAction::screensaver}, // only '/' and '-' introduce an option
        {"7", LaunchAction::screensaver},
        {"", LaunchAction::screensaver},
    };
    for (const LaunchCase& c : cases) {
        const char* argv[] = {"prismfall-saver", c.arg, nullptr};
        const int argc = c.arg ? 2 : 1;
        EXPECT_EQ(choose_launch_action(argc, argv), c.expected) << (c.arg ? c.arg : "(none)");
    }
}

TEST(CommandLine, OnlyTheFirstArgumentIsRead) {
    const char* argv[] = {"prismfall-saver", "/s", "/c", nullptr};
    EXPECT_EQ(choose_launch_action(3, argv), LaunchAction::screensaver);
}

// The saver answers "--help" and "--version" only as its whole command line; every other
// command line goes to the first-argument rule, which runs the screensaver for these.
TEST(CommandLine, SaverAnswersHelpAndVersionAlone) {
    struct SaverCase {
        std::vector<const char*> args;
        AppAction expected;
    };
    const SaverCase cases[] = {
        {{"--help"}, AppAction::help},
        {{"--version"}, AppAction::version},
        {{}, AppAction::run},
        {{"--help", "-root"}, AppAction::run},
        {{"-root", "--version"}, AppAction::run},
        {{"--version", "--help"}, AppAction::run},
        {{"-h"}, AppAction::run}, // the Windows rule's "-h", a screensaver run
        {{"-help"}, AppAction::run},
        {{"--HELP"}, AppAction::run},
        {{"--help=1"}, AppAction::run},
        {{"--versions"}, AppAction::run},
        {{"/c"}, AppAction::run},
    };
    for (const SaverCase& c : cases) {
        std::vector<const char*> argv = {"prismfall-saver"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        argv.push_back(nullptr);
        EXPECT_EQ(choose_saver_answer((int)argv.size() - 1, argv.data()), c.expected)
            << (c.args.empty() ? "(none)" : c.args[0]);
    }
}

// What "/c" tells the user, in a box on Windows and on standard output elsewhere.
const std::string CONFIGURATION_TEXT =
    "Prismfall screensaver.\n"
    "\n"
    "It uses the settings saved by the Prismfall app, stored in\n"
    "%USERPROFILE%\\.prismfall -- run prismfall.exe to change the\n"
    "speed, density, colors, glow, render distance, and so on.";

TEST(CommandLine, PreviewEndsAtOnceAndLeavesTheSettingsAlone) {
    TempDir home;
    const ProcessResult preview =
        run_process(PRISMFALL_SAVER_PATH, {"-P12"}, {"DISPLAY=", "HOME=" + home.path});
    EXPECT_EQ(preview.status, 0);
    EXPECT_EQ(preview.out, "");
    EXPECT_FALSE(file_exists(home.file(".prismfall")));
}

#ifdef _WIN32

namespace {

constexpr int BOX_WAIT_TRIES = 1000; // looks for the box, 10 ms apart: 10 s in all
constexpr DWORD BOX_WAIT_STEP_MS = 10;
constexpr DWORD STILL_RUNNING_MS = 300; // the saver must not end on its own while the box shows

struct FoundBox {
    DWORD process;
    HWND box;
};

BOOL CALLBACK note_box_of_process(HWND window, LPARAM found_address) {
    FoundBox& found = *(FoundBox*)found_address;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char title[64] = "";
    GetWindowTextA(window, title, sizeof title);
    if (owner != found.process || !IsWindowVisible(window) ||
        strcmp(title, CONFIGURATION_CAPTION) != 0)
        return TRUE;
    found.box = window;
    return FALSE;
}

// The visible top-level window of that process with the box's caption, or null.
HWND box_of(DWORD process) {
    FoundBox found = {process, nullptr};
    EnumWindows(note_box_of_process, (LPARAM)&found);
    return found.box;
}

BOOL CALLBACK append_static_text(HWND child, LPARAM text_address) {
    char class_name[16] = "";
    GetClassNameA(child, class_name, sizeof class_name);
    if (_stricmp(class_name, "Static") != 0) return TRUE;
    char text[1024] = "";
    GetWindowTextA(child, text, sizeof text);
    *(std::string*)text_address += text;
    return TRUE;
}

} // namespace

// "/c" shows the information box and nothing else: the saver waits while the box is up, prints
// nothing, and ends normally once the box is closed.
TEST(CommandLine, ConfigureShowsTheBoxAndEndsWhenItIsClosed) {
    TempDir home;
    HWND box = nullptr;
    std::string message;
    bool ran_on = false;
    const ProcessResult configure =
        run_process(PRISMFALL_SAVER_PATH, {"/c"}, {"HOME=" + home.path}, "", 30.0, [&] {
            const DWORD process = (DWORD)running_child_pid;
            for (int tries = 0; tries < BOX_WAIT_TRIES && !box; ++tries) {
                box = box_of(process);
                if (!box) Sleep(BOX_WAIT_STEP_MS);
            }
            if (!box) return;
            EnumChildWindows(box, append_static_text, (LPARAM)&message);
            const HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, process);
            ran_on = child && WaitForSingleObject(child, STILL_RUNNING_MS) == WAIT_TIMEOUT;
            if (child) CloseHandle(child);
            PostMessageA(box, WM_CLOSE, 0, 0);
        });
    ASSERT_NE(box, nullptr) << "no box came up";
    EXPECT_TRUE(ran_on) << "the saver ended before the box was closed";
    EXPECT_EQ(message, CONFIGURATION_TEXT);
    EXPECT_EQ(configure.status, 0);
    EXPECT_EQ(configure.out, "");
    EXPECT_EQ(configure.err, "");
    EXPECT_FALSE(file_exists(home.file(".prismfall")));
}

#else

// Neither option may need a display: "/c" prints where the settings come from.
TEST(CommandLine, ConfigurePrintsWithoutAWindow) {
    TempDir home;
    const std::vector<std::string> env = {"DISPLAY=", "HOME=" + home.path};
    const ProcessResult configure = run_process(PRISMFALL_SAVER_PATH, {"/c"}, env);
    EXPECT_EQ(configure.status, 0);
    EXPECT_EQ(configure.out, CONFIGURATION_TEXT + "\n");
    EXPECT_EQ(configure.err, "");
    EXPECT_FALSE(file_exists(home.file(".prismfall")));
}

// Without a display both programs say GLFW's reason in a line of their own, and the design's
// line comes last.
TEST(CommandLine, WithoutDisplayGlfwsReasonComesBeforeTheFailure) {
    TempDir home;
    struct FailureCase {
        const char* program;
        const char* name;
    };
    const FailureCase cases[] = {{PRISMFALL_SAVER_PATH, "prismfall-saver"},
                                 {PRISMFALL_APP_PATH, "prismfall"}};
    for (const FailureCase& c : cases) {
        const ProcessResult run =
            run_process(c.program, {}, {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=" + home.path});
        EXPECT_EQ(run.status, 1) << c.name;
        const std::string reason = std::string(c.name) + ": GLFW: X11: ";
        ASSERT_EQ(run.err.rfind(reason, 0), 0u) << run.err;
        const size_t line_end = run.err.find('\n');
        EXPECT_GT(line_end, reason.size()) << run.err; // GLFW's description follows
        EXPECT_EQ(run.err.substr(line_end + 1), "Failed to init GLFW\n") << run.err;
    }
}

// Neither answer needs a display: the usage names every option, the version the project's.
TEST(CommandLine, SaverHelpAndVersionPrintWithoutAWindow) {
    TempDir home;
    const std::vector<std::string> env = {"DISPLAY=", "HOME=" + home.path};
    const ProcessResult help = run_process(PRISMFALL_SAVER_PATH, {"--help"}, env);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: prismfall-saver ", 0), 0u) << help.out;
    for (const char* option : {"-speed N", "-mirror-count N", "-multicolor, -no-multicolor", "-fps",
                               "-delay USEC", "-window-id ID", "-root", "--version"})
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    const ProcessResult version = run_process(PRISMFALL_SAVER_PATH, {"--version"}, env);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out, "prismfall-saver " + cmake_cache_value("CMAKE_PROJECT_VERSION") + "\n");
    // With anything beside it, "--help" is the screensaver's: it needs the display.
    const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {"--help", "-root"}, env);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(file_exists(home.file(".prismfall")));
}

#endif

struct AppCase {
    std::vector<const char*> args; // after the program name
    AppAction expected;
    const char* unknown; // the argument a usage error names, else nullptr
};

TEST(AppCommandLine, EveryArgumentMustBeAnOption) {
    const AppCase cases[] = {
        {{}, AppAction::run, nullptr},
        {{"--help"}, AppAction::help, nullptr},
        {{"-h"}, AppAction::help, nullptr},
        {{"--version"}, AppAction::version, nullptr},
        {{"--version", "--help"}, AppAction::help, nullptr}, // help wins, in either order
        {{"-h", "--version"}, AppAction::help, nullptr},
        {{"--fullscreen"}, AppAction::usage_error, "--fullscreen"},
        {{"/s"}, AppAction::usage_error, "/s"}, // the screensaver's options are not the app's
        {{"-H"}, AppAction::usage_error, "-H"},
        {{"--help=1"}, AppAction::usage_error, "--help=1"},
        {{""}, AppAction::usage_error, ""},
        {{"--help", "extra"}, AppAction::usage_error, "extra"}, // a good option saves no other
    };
    for (const AppCase& c : cases) {
        std::vector<const char*> argv = {"prismfall"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        argv.push_back(nullptr);
        const char* unknown = nullptr;
        const std::string name = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(choose_app_action((int)argv.size() - 1, argv.data(), &unknown), c.expected)
            << name;
        if (c.unknown) {
            ASSERT_NE(unknown, nullptr) << name;
            EXPECT_STREQ(unknown, c.unknown);
        } else {
            EXPECT_EQ(unknown, nullptr) << name;
        }
    }
}
