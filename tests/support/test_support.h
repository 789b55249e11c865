// Small fixtures shared by the test programs: temporary folders, environment overrides, files,
// and running one of the built programs as a child process. Nothing here needs a display or GL
// (support/display.h has those).
#pragma once

#include <functional>
#include <string>
#include <vector>

// A fresh folder under the system's temporary directory, removed with its contents at exit of
// the scope.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

// Sets or removes one variable of this process's environment (inherited by the programs it
// starts). Windows keeps no empty variables: there an empty value removes it.
void set_env(const char* name, const char* value);
void unset_env(const char* name);

// Sets (or, with nullptr, unsets) one environment variable for the scope, then restores it.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    std::string name;
    bool had_value = false;
    std::string old_value;
};

// text, written with "\n" line ends, as a program writes it to a file in text mode: the same on
// POSIX, each line ended by CR LF on Windows (the settings file is such a file).
std::string as_saved(const std::string& text);

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);
bool file_exists(const std::string& path);

// What a finished child process left: its exit status (-1 when it did not exit normally, for
// example on a signal, a Windows exception, or when the time limit ran out) and everything it
// printed. On Windows a program's standard streams end lines with CR LF; out and err hold them
// as "\n", so that expectations are written once.
struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs program with the given arguments in working directory cwd (empty: the current one),
// with extra "NAME=value" environment entries on top of this process's environment ("NAME="
// removes the variable on Windows, where no variable is empty). The child is
// killed after timeout_seconds. while_running, when given, runs in this process right after the
// child has started (to drive it from outside) and before its end is awaited.
// The process id of the child run_process is running, -1 when none runs (for while_running
// callbacks that signal it, or, on Windows, look for its windows).
extern int running_child_pid;

ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& extra_env = {},
                          const std::string& cwd = "", double timeout_seconds = 30.0,
                          const std::function<void()>& while_running = {});

// Tests that change the machine (a package installed and removed) or start an X server as root
// (Xorg with the dummy driver) run only when the environment asks for them, as scripts/test does:
// a contributor running the suite gets nothing installed on the machine unasked.
inline constexpr const char* SYSTEM_TESTS_VARIABLE = "PRISMFALL_SYSTEM_TESTS"; // 1 asks for them
bool system_tests_asked();
// What such a test says when it skips unasked: what it would do, and how to ask for it.
std::string not_asked_reason(const std::string& what);

// A value of this build's CMake cache ("NAME:TYPE=value"), or "" when it has none.
std::string cmake_cache_value(const std::string& name);

#ifndef _WIN32
// Leaves the sanitizer runtime, which the sanitizer build preloads into the tests, out of the
// system's helpers started from here on (Xvfb, xdotool, the shell).
void drop_test_preload();
#endif

// Runs a shell command line (sh on POSIX, cmd.exe on Windows) and returns its exit status (-1
// when it did not exit normally).
int run_shell(const std::string& command);
