// Both programs started with standard descriptors closed, as launchers and session scripts
// sometimes start them ("prismfall >&-"): each must still reach its window, end on its input with
// status 0, and the application must still save. A closed descriptor left as it is would be the
// next file opened: the X connection, which then takes the banner or a message as protocol.
// Linux only (its own X server, xdotool).
#ifndef _WIN32
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double END_WAIT = 20.0; // seconds a program may take to end after its input

const char* const WAIT_FOR_WINDOW =
    "xdotool search --sync --onlyvisible --name '^Prismfall$' >/dev/null 2>&1";

// Starts program with the given descriptors closed and HOME and DISPLAY set, sends input once its
// window shows, and returns its exit status (-1: it did not end in time and was killed, or died
// of a signal).
int run_with_closed(const char* program, const std::vector<int>& closed, const std::string& home,
                    const std::string& display, const std::string& input) {
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // What is left open prints nowhere, so that the test's own output stays readable.
        const int null_fd = open("/dev/null", O_WRONLY);
        dup2(null_fd, STDOUT_FILENO);
        dup2(null_fd, STDERR_FILENO);
        close(null_fd);
        for (int fd : closed)
            close(fd);
        setenv("HOME", home.c_str(), 1);
        setenv("DISPLAY", display.c_str(), 1);
        execl(program, program, (char*)nullptr);
        _exit(127);
    }
    const std::string prefix = "DISPLAY=" + display + " ";
    run_shell(prefix + "timeout 20 " + WAIT_FOR_WINDOW);
    run_shell("sleep 0.3; " + prefix + "xdotool " + input + " >/dev/null 2>&1");
    int status = 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(END_WAIT);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(ClosedDescriptors, BothProgramsRunEndAndSave) {
    if (run_shell("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    PrivateDisplay display;
    ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    struct Case {
        const char* name;
        const char* program;
        std::vector<int> closed;
        bool save_fails; // a folder stands at the settings path: the message has nowhere to go
    };
    const Case cases[] = {
        {"application, stdin", PRISMFALL_APP_PATH, {0}, false},
        {"application, stdout", PRISMFALL_APP_PATH, {1}, false},
        {"application, stderr, save fails", PRISMFALL_APP_PATH, {2}, true},
        {"application, all three", PRISMFALL_APP_PATH, {0, 1, 2}, false},
        {"application, stdout and stderr, save fails", PRISMFALL_APP_PATH, {1, 2}, true},
        {"screensaver, all three", PRISMFALL_SAVER_PATH, {0, 1, 2}, false},
        {"screensaver, stderr", PRISMFALL_SAVER_PATH, {2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const std::string path = home.file(".prismfall");
        const bool saves = c.program == std::string(PRISMFALL_APP_PATH);
        if (c.save_fails)
            fs::create_directory(path);
        else
            write_file(path, "speed=-20\n");
        const std::string input = saves ? "mousemove 200 200 sleep 0.2 key Escape" : "key a";
        EXPECT_EQ(run_with_closed(c.program, c.closed, home.path, display.name, input), 0)
            << "(-1: it hung or died)";
        if (c.save_fails) {
            EXPECT_TRUE(fs::is_directory(path));
            continue;
        }
        const std::string text = read_file(path);
        if (saves)
            EXPECT_NE(text.find("# Prismfall settings (auto-saved on exit)\nspeed=-20\n"),
                      std::string::npos)
                << text;
        else
            EXPECT_EQ(text, "speed=-20\n");
    }
}

#endif
