// Replays the fuzzer's seed corpus (tools/fuzz/corpus/) through the fuzz target's own check, so
// that every test run holds the loader to its limits on real and hostile files, and shows that
// bytes in memory load exactly as the same bytes in a file do.
#include "settings/settings.h"

#include "../../tools/fuzz/settings_check.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using prismfall::settings;

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus_files() {
    std::vector<fs::path> files;
    const fs::path folder = fs::path(PRISMFALL_SOURCE_DIR) / "tools" / "fuzz" / "corpus";
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class SettingsCorpus : public ::testing::Test {
  protected:
    void SetUp() override { settings = DEFAULT_SETTINGS; }
    void TearDown() override { settings = DEFAULT_SETTINGS; }
};

TEST_F(SettingsCorpus, EverySeedLoadsWithinTheLimits) {
    const std::vector<fs::path> files = corpus_files();
    ASSERT_FALSE(files.empty()) << "no seed corpus found";
    for (const fs::path& file : files) {
        const std::string bytes = read_file(file.string());
        Settings block;
        const char* broken = settings_check::load_and_check(block, bytes.data(), bytes.size());
        EXPECT_EQ(broken, nullptr) << file.filename() << ": " << broken;
    }
}

// The in-memory load is the fuzzer's way in; it is only worth something if it is the file load.
TEST_F(SettingsCorpus, BytesInMemoryLoadExactlyAsTheFile) {
    TempDir dir;
    for (const fs::path& file : corpus_files()) {
        const std::string bytes = read_file(file.string());
        Settings from_memory;
        settings_check::load_and_check(from_memory, bytes.data(), bytes.size());

        const std::string copy = dir.file("copy");
        write_file(copy, bytes);
        settings = DEFAULT_SETTINGS;
        load_settings_from(copy.c_str());
        EXPECT_EQ(memcmp(&from_memory, &settings, sizeof settings), 0) << file.filename();
    }
}

// The check itself must see what it is there for, or a clean replay proves nothing.
TEST_F(SettingsCorpus, TheCheckNamesAValueOutsideItsLimits) {
    struct Case {
        const char* name;
        void (*spoil)(Settings&);
        const char* want;
    };
    const Case cases[] = {
        {"speed too high", [](Settings& s) { s.speed = 100.5f; }, "speed"},
        {"NaN tumble", [](Settings& s) { s.tumble = std::nanf(""); }, "tumble"},
        {"size_min below floor", [](Settings& s) { s.size_min = 0.3f; }, "size_min"},
        {"infinite size_min", [](Settings& s) { s.size_min = INFINITY; }, "size_min"},
        {"size_max below size_min", [](Settings& s) { s.size_max = 1.0f; }, "size_max"},
        {"size_max above ceiling", [](Settings& s) { s.size_min = 60, s.size_max = 60; },
         "size_max"},
        {"hue a full turn", [](Settings& s) { s.hue = 360.0f; }, "hue"},
        {"flag two", [](Settings& s) { s.cycle_shapes = 2; }, "cycle_shapes"},
        {"lens count", [](Settings& s) { s.mirror_count = 1001; }, "mirror_count"},
    };
    for (const Case& c : cases) {
        Settings block = DEFAULT_SETTINGS;
        c.spoil(block);
        const char* broken = settings_check::saved_value_out_of_limits(block);
        ASSERT_NE(broken, nullptr) << c.name;
        EXPECT_STREQ(broken, c.want) << c.name;
    }
    Settings unsaved = DEFAULT_SETTINGS;
    unsaved.vsync = 0;
    EXPECT_STREQ(settings_check::unsaved_value_changed(unsaved), "vsync");
    EXPECT_EQ(settings_check::saved_value_out_of_limits(DEFAULT_SETTINGS), nullptr);
}

} // namespace
