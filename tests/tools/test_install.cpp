// The installed tree: `cmake --install` of this build into a temporary prefix holds both
// programs, their man pages, the application's menu entry and (when the build asks for them) the
// screensaver daemons' entries; the installed application answers --help, --version and an
// unknown option without opening a window.
// The installed tree is Linux's (cmake --install, run from the tests); the Windows folder is
// the packages' and is checked by the installer test. On Windows the programs' own answers are
// checked on the build.
#ifndef _WIN32
#include "app/command_line.h"
#include "app/saver_options.h"
#include "settings/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

using prismfall::settings;

namespace {

// The keys of the settings file, as the application writes them.
std::vector<std::string> settings_keys() {
    TempDir dir;
    const Settings kept = settings;
    settings = DEFAULT_SETTINGS;
    save_settings_to(dir.file("settings").c_str());
    settings = kept;
    std::vector<std::string> keys;
    std::istringstream lines(read_file(dir.file("settings")));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        keys.push_back(line.substr(0, equals));
    }
    return keys;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool executable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

class Installed : public ::testing::Test {
  protected:
    static TempDir* prefix;
    static ProcessResult install;

    // One install for the whole suite: every test looks at the same tree.
    static void SetUpTestSuite() {
        prefix = new TempDir;
        // cmake is not ours: it must not inherit the sanitizer runtime the tests may preload.
        install = run_process(cmake_cache_value("CMAKE_COMMAND"),
                              {"--install", PRISMFALL_BINARY_DIR, "--prefix", prefix->path},
                              {"LD_PRELOAD="}, "", 60.0);
    }
    static void TearDownTestSuite() {
        delete prefix;
        prefix = nullptr;
    }
    void SetUp() override { ASSERT_EQ(install.status, 0) << install.out << install.err; }
    static std::string path(const std::string& relative) { return prefix->path + "/" + relative; }
};

TempDir* Installed::prefix = nullptr;
ProcessResult Installed::install;

TEST_F(Installed, HoldsBothProgramsAndTheirManPages) {
    EXPECT_TRUE(executable(path("bin/prismfall")));
    EXPECT_TRUE(executable(path("bin/prismfall-saver")));

    const std::string app = read_file(path("share/man/man6/prismfall.6"));
    const std::string saver = read_file(path("share/man/man6/prismfall-saver.6"));
    ASSERT_FALSE(app.empty());
    ASSERT_FALSE(saver.empty());
    for (const std::string& page : {app, saver}) {
        for (const char* section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH KEYS", ".SH SETTINGS FILE",
                                    ".SH FILES", ".SH EXIT STATUS"})
            EXPECT_TRUE(contains(page, section)) << section;
        EXPECT_TRUE(contains(page, ".I ~/.prismfall"));
        // Every key the application writes is listed with its range in both pages.
        for (const std::string& key : settings_keys())
            EXPECT_TRUE(contains(page, "\n.B " + key + "\n")) << key;
    }
    for (const char* option : {"\\-\\-help", "\\-\\-version"})
        EXPECT_TRUE(contains(app, option)) << option;
    for (const char* key : {".B Esc", "PgUp", ".B F3", ".B Space"})
        EXPECT_TRUE(contains(app, key)) << key;
    for (const char* option :
         {".B /c", ".B /p", "\\-window\\-id", ".B \\-root", "XSCREENSAVER_WINDOW", ".BI \\-delay ",
          "\\-\\-help", "\\-\\-version"})
        EXPECT_TRUE(contains(saver, option)) << option;
    // Every setting option the saver reads, its dashes escaped as man pages write them.
    for (const SaverOption& option : SAVER_OPTIONS) {
        std::string escaped = "\\-";
        for (const char* c = option.name; *c; c++)
            escaped += *c == '-' ? std::string("\\-") : std::string(1, *c);
        EXPECT_TRUE(contains(saver, "\n.BI " + escaped + " ") ||
                    contains(saver, "\n.BR " + escaped + " "))
            << escaped;
    }
}

TEST_F(Installed, HoldsTheMenuEntryAndTheSaverEntriesTheBuildAsksFor) {
    const std::string menu = read_file(path("share/applications/prismfall.desktop"));
    EXPECT_TRUE(contains(menu, "\nCategories=Graphics;\n")) << menu;
    EXPECT_TRUE(contains(menu, "\nExec=prismfall\n")) << menu;
    EXPECT_TRUE(contains(menu, "\nIcon=prismfall\n")) << menu;

    const std::string xml_path = path("share/xscreensaver/config/prismfall-saver.xml");
    const std::string theme_path = path("share/applications/screensavers/prismfall-saver.desktop");
    if (cmake_cache_value("PRISMFALL_INSTALL_SAVER_ENTRIES") != "ON") {
        EXPECT_FALSE(file_exists(xml_path));
        EXPECT_FALSE(file_exists(theme_path));
        return;
    }
    const std::string xml = read_file(xml_path);
    EXPECT_TRUE(
        contains(xml, "<screensaver name=\"prismfall-saver\" _label=\"Prismfall\" gl=\"yes\">"))
        << xml;
    EXPECT_TRUE(contains(xml, "<command arg=\"-root\"/>")) << xml;
    // XScreenSaver starts its hacks from libexec/xscreensaver.
    const std::string hack = path("libexec/xscreensaver/prismfall-saver");
    EXPECT_TRUE(executable(hack));
    EXPECT_EQ(read_file(hack), read_file(path("bin/prismfall-saver")));
    const std::string theme = read_file(theme_path);
    for (const char* line :
         {"\nType=Application\n", "\nExec=prismfall-saver -root\n", "\nTryExec=prismfall-saver\n",
          "\nCategories=Screensaver;\n", "\nIcon=prismfall\n"})
        EXPECT_TRUE(contains(theme, line)) << line << theme;
}

// The width and height a PNG's header gives, 0 x 0 when the file is no PNG.
std::pair<unsigned, unsigned> png_size(const std::string& file) {
    const std::string data = read_file(file);
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        data.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto big_endian = [&](size_t at) {
        unsigned value = 0;
        for (size_t i = at; i < at + 4; i++)
            value = value << 8 | (unsigned char)data[i];
        return value;
    };
    return {big_endian(16), big_endian(20)};
}

// The menu entries' Icon=prismfall: the freedesktop theme's PNGs, 16 to 256 pixels, each in the
// folder of its size, where the build could draw them.
TEST_F(Installed, HoldsTheIconInTheHicolorTheme) {
    if (cmake_cache_value("PRISMFALL_THEME_ICONS") != "ON")
        GTEST_SKIP() << "this build draws no icon (no prismfall-bench or imagemagick)";
    for (unsigned size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const auto found = png_size(path("share/icons/hicolor/" + name + "/apps/prismfall.png"));
        EXPECT_EQ(found, std::make_pair(size, size)) << name;
    }
}

// The answers need no display, and none of them touches the settings file.
TEST_F(Installed, ApplicationAnswersItsOptionsWithoutAWindow) {
    TempDir home;
    const std::vector<std::string> env = {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=" + home.path};
    const std::string program = path("bin/prismfall");

    for (const char* option : {"--help", "-h"}) {
        const ProcessResult help = run_process(program, {option}, env);
        EXPECT_EQ(help.status, 0) << option << help.err;
        EXPECT_EQ(help.out, APP_USAGE) << option;
        EXPECT_EQ(help.err, "") << option;
    }

    const ProcessResult version = run_process(program, {"--version"}, env);
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "prismfall " + cmake_cache_value("CMAKE_PROJECT_VERSION") + "\n");
    EXPECT_EQ(version.err, "");

    const ProcessResult wrong = run_process(program, {"--fullscreen"}, env);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, std::string("prismfall: unknown option '--fullscreen'\n") + APP_USAGE);

    EXPECT_FALSE(file_exists(home.file(".prismfall")));
}

} // namespace

#else

#include "app/command_line.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// prismfall.exe is a console program: its answers reach standard output and standard error,
// with no display asked for and the settings file left alone.
TEST(BuiltApplication, AnswersItsOptionsOnTheConsole) {
    TempDir home;
    const std::vector<std::string> env = {"HOME=" + home.path};
    const ProcessResult help = run_process(PRISMFALL_APP_PATH, {"--help"}, env);
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out, APP_USAGE);
    EXPECT_EQ(help.err, "");
    const ProcessResult wrong = run_process(PRISMFALL_APP_PATH, {"/s"}, env);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, std::string("prismfall: unknown option '/s'\n") + APP_USAGE);
    EXPECT_FALSE(file_exists(home.file(".prismfall")));
}

#endif
