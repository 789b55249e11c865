// The few things the bench does that POSIX and Windows spell differently: a private temporary
// folder, setting an environment variable, and sending standard output to the null device for
// a while. Everything else in the bench is portable C++.
#pragma once

#include "base/file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#ifdef _WIN32
#include "base/win32.h"
#else
#include <sys/resource.h>
#endif

namespace bench_platform {

// Setting a variable and the process's CPU time, by platform; descriptors are the file layer's.
#ifdef _WIN32
inline int set_variable(const char* name, const char* value) {
    return _putenv_s(name, value);
}
// CPU time of the whole process so far, all threads (the software renderer draws in several),
// milliseconds.
inline double process_cpu_ms() {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0.0;
    const auto ms = [](const FILETIME& t) {
        const unsigned long long ticks =
            ((unsigned long long)t.dwHighDateTime << 32) | t.dwLowDateTime;
        return ticks / 10000.0; // 100-nanosecond ticks
    };
    return ms(kernel) + ms(user);
}
#else
inline int set_variable(const char* name, const char* value) {
    return setenv(name, value, 1);
}
// CPU time of the whole process so far, all threads (the software renderer draws in several),
// milliseconds.
inline double process_cpu_ms() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
#endif
inline constexpr int STDOUT_DESCRIPTOR = 1;        // the C runtime's standard output
inline constexpr int FOLDER_NAME_TRIES = 100;      // fresh names tried before giving up
inline constexpr int FOLDER_NAME_RANGE = 0xffffff; // the random part of a name, 6 hex digits

// Makes a new folder, readable by its owner alone, under the system's temporary folder (TMPDIR
// or /tmp on POSIX, TMP or TEMP on Windows) and returns its path; empty on failure.
inline std::string make_private_folder(const char* prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return "";
    std::random_device seed;
    std::mt19937 draw(seed());
    std::uniform_int_distribution<int> digits(0, FOLDER_NAME_RANGE);
    for (int tries = 0; tries < FOLDER_NAME_TRIES; ++tries) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%06x", prefix, digits(draw));
        const std::filesystem::path folder = base / name;
        // create_directory is false, without an error, when the name is taken.
        if (!std::filesystem::create_directory(folder, error)) {
            if (error) return "";
            continue;
        }
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
        return folder.string();
    }
    return "";
}

inline bool set_environment(const char* name, const char* value) {
    return set_variable(name, value) == 0;
}

// Standard output sent to the null device until restore(); output printed meanwhile is lost.
struct SilencedStdout {
    int saved = -1;
    SilencedStdout() {
        std::fflush(stdout);
        saved = copy_descriptor(STDOUT_DESCRIPTOR);
        const int null_fd = open_null_device(true);
        if (null_fd < 0) return;
        redirect_descriptor(null_fd, STDOUT_DESCRIPTOR);
        close_descriptor(null_fd);
    }
    ~SilencedStdout() { restore(); }
    SilencedStdout(const SilencedStdout&) = delete;
    SilencedStdout& operator=(const SilencedStdout&) = delete;
    void restore() {
        if (saved < 0) return;
        std::fflush(stdout);
        redirect_descriptor(saved, STDOUT_DESCRIPTOR);
        close_descriptor(saved);
        saved = -1;
    }
};

} // namespace bench_platform
