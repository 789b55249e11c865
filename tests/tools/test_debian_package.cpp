// The Debian package: `cpack -G DEB` in this build makes prismfall_VERSION_ARCH.deb with its
// dependencies read from the linked libraries, the man pages, desktop entries and the
// XScreenSaver files where Debian's XScreenSaver looks; lintian finds no error in it; and it
// installs on this machine with apt-get, runs from there, and removes without a trace.
//
// Installing needs root, and the package is made from the release build only (a sanitizer
// build's programs are not what anyone installs).
// Linux only: the Debian package.
#ifndef _WIN32
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Standard output of a shell command line, with LD_PRELOAD cleared (the tools are not ours).
std::string output_of(const std::string& command, int* status = nullptr) {
    const ProcessResult run = run_process("/bin/sh", {"-c", command}, {"LD_PRELOAD="}, "", 110.0);
    if (status) *status = run.status;
    return run.out + run.err;
}

// Everything an installed prismfall package leaves on the machine.
const char* const INSTALLED_PATHS[] = {
    "/usr/bin/prismfall",
    "/usr/bin/prismfall-saver",
    "/usr/libexec/xscreensaver/prismfall-saver",
    "/usr/share/xscreensaver/config/prismfall-saver.xml",
    "/usr/share/applications/prismfall.desktop",
    "/usr/share/applications/screensavers/prismfall-saver.desktop",
    "/usr/share/man/man6/prismfall.6.gz",
    "/usr/share/man/man6/prismfall-saver.6.gz",
    "/usr/share/doc/prismfall/copyright",
    "/usr/share/doc/prismfall/changelog.gz",
    "/usr/share/icons/hicolor/16x16/apps/prismfall.png",
    "/usr/share/icons/hicolor/256x256/apps/prismfall.png",
};

} // namespace

TEST(DebianPackage, BuildsPassesLintianInstallsRunsAndRemoves) {
    if (cmake_cache_value("PRISMFALL_SANITIZE") == "ON")
        GTEST_SKIP() << "the package is made and tried from the release build";
    if (cmake_cache_value("PRISMFALL_INSTALL_SAVER_ENTRIES") != "ON")
        GTEST_SKIP() << "the package holds the saver entries; this build leaves them out";
    if (run_shell("command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null && "
                  "command -v lintian >/dev/null") != 0)
        GTEST_SKIP() << "needs dpkg-dev and lintian";
    if (!system_tests_asked())
        GTEST_SKIP() << not_asked_reason("installs the package on this machine and removes it");
    if (geteuid() != 0) GTEST_SKIP() << "installing the package needs root";

    // Another build tree may be trying its own package at the same time: one at a time.
    const std::string lock = "flock -w 100 /tmp/prismfall-package-test.lock ";
    TempDir out;
    int status = -1;
    const std::string made =
        output_of(lock + cmake_cache_value("CMAKE_CPACK_COMMAND") + " --config " +
                      PRISMFALL_BINARY_DIR + "/CPackConfig.cmake -G DEB -B " + out.path,
                  &status);
    ASSERT_EQ(status, 0) << made;
    std::string arch = output_of("dpkg --print-architecture");
    arch.erase(arch.find_last_not_of("\n") + 1);
    const std::string deb =
        out.file("prismfall_" + cmake_cache_value("CMAKE_PROJECT_VERSION") + "_" + arch + ".deb");
    ASSERT_TRUE(file_exists(deb)) << made;

    // Dependencies as dpkg-shlibdeps reads them from the programs: GLFW, GL, GLU, X11, the C
    // and C++ runtimes, each a package name with its version rule.
    const std::string depends = output_of("dpkg-deb -f " + deb + " Depends");
    for (const char* library :
         {"libglfw3", "libgl1", "libglu1", "libx11-6", "libc6 (>= ", "libstdc++6 (>= "})
        EXPECT_TRUE(contains(depends, library)) << library << " in " << depends;
    const std::string contents = output_of("dpkg-deb -c " + deb);
    for (const char* path : INSTALLED_PATHS)
        EXPECT_TRUE(contains(contents, std::string(" .") + path)) << path << contents;
    EXPECT_TRUE(contains(contents, "/usr/libexec/xscreensaver/prismfall-saver -> "
                                   "../../bin/prismfall-saver"))
        << contents;

    // No error at all; and even among lintian's informational and pedantic tags, nothing on the
    // programs (hardened and stripped as Debian builds its own) or the menu entries (the icon).
    const std::string lintian = output_of("lintian -I --pedantic " + deb);
    std::istringstream lines(lintian);
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
        EXPECT_FALSE(contains(line, "[usr/bin/")) << line;
        EXPECT_FALSE(contains(line, "desktop-entry")) << line;
    }

    // A package of this name installed by someone else is theirs: leave it alone.
    if (run_shell("dpkg-query -W -f='${Status}' prismfall 2>/dev/null | grep -q installed") == 0)
        GTEST_SKIP() << "a prismfall package is installed on this machine already";
    const std::string apt =
        "env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=100 ";
    const std::string installed = output_of(lock + apt + "install -y -q " + deb, &status);
    ASSERT_EQ(status, 0) << installed;

    TempDir home;
    const ProcessResult version =
        run_process("/usr/bin/prismfall", {"--version"}, {"HOME=" + home.path, "DISPLAY="});
    EXPECT_EQ(version.out, "prismfall " + cmake_cache_value("CMAKE_PROJECT_VERSION") + "\n");
    EXPECT_EQ(version.status, 0) << version.err;
    // XScreenSaver starts its hacks from libexec/xscreensaver: the link leads to the saver.
    const ProcessResult configure = run_process("/usr/libexec/xscreensaver/prismfall-saver", {"/c"},
                                                {"HOME=" + home.path, "DISPLAY="});
    EXPECT_EQ(configure.status, 0) << configure.err;
    EXPECT_TRUE(contains(configure.out, "Prismfall screensaver.")) << configure.out;
    EXPECT_EQ(output_of("man -w prismfall-saver"), "/usr/share/man/man6/prismfall-saver.6.gz\n");

    const std::string removed = output_of(lock + apt + "purge -y -q prismfall", &status);
    EXPECT_EQ(status, 0) << removed;
    EXPECT_NE(run_shell("dpkg-query -W -f='${Status}' prismfall 2>/dev/null | grep -q installed"),
              0);
    for (const char* path : INSTALLED_PATHS)
        EXPECT_FALSE(file_exists(path) || run_shell(std::string("test -L ") + path) == 0)
            << path << " left behind";
    EXPECT_FALSE(file_exists("/usr/share/doc/prismfall"));
}

#endif
