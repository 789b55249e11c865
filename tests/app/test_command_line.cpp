// The command-line rules: the screensaver's, in-process and as the real program, and the
// application's options.
#include "app/command_line.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// Neither option may need a display: run both with none.
TEST(CommandLine, ConfigureAndPreviewEndWithoutAWindow) {
    TempDir home;
    const std::vector<std::string> env = {"DISPLAY=", "HOME=" + home.path};
    const ProcessResult configure = run_process(PRISMFALL_SAVER_PATH, {"/c"}, env);
    EXPECT_EQ(configure.status, 0);
    EXPECT_EQ(configure.out, "Prismfall screensaver.\n"
                             "\n"
                             "It uses the settings saved by the Prismfall app, stored in\n"
                             "%USERPROFILE%\\.prismfall -- run prismfall.exe to change the\n"
                             "speed, density, colors, glow, render distance, and so on.\n");
    EXPECT_EQ(configure.err, "");

    const ProcessResult preview = run_process(PRISMFALL_SAVER_PATH, {"-P12"}, env);
    EXPECT_EQ(preview.status, 0);
    EXPECT_EQ(preview.out, "");
    EXPECT_FALSE(file_exists(home.file(".prismfall")));
}

TEST(CommandLine, ScreensaverWithoutDisplayReportsTheFailure) {
    TempDir home;
    const ProcessResult run = run_process(PRISMFALL_SAVER_PATH, {},
                                          {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=" + home.path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Failed to init GLFW\n"), std::string::npos) << run.err;
}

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
