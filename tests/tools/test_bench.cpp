// The field benchmark as a user runs it: a short run prints every figure once, with the live
// body count the settings ask for, and a bad command line gets the usage and status 2. With
// --png it saves the frame after the timed ones, upright, and --clean leaves the panel out.
#include "support/display.h"
#include "support/test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <png.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::map<std::string, double> figures(const std::string& out) {
    std::map<std::string, double> result;
    std::istringstream lines(out);
    std::string name;
    double value = 0.0;
    while (lines >> name >> value)
        result[name] = value;
    return result;
}

TEST(FieldBench, PrintsEveryFigureOfAShortRun) {
    SKIP_WITHOUT_DISPLAY();
    const ProcessResult run =
        run_process(PRISMFALL_BENCH_PATH, {"--frames", "5", "--density", "100", "--lenses", "2,3,4",
                                           "--size", "640x480", "--seed", "9"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto f = figures(run.out);
    for (const char* name :
         {"catalogue_build_ms", "pool_fill_ms", "mean_frame_ms", "mean_body_pass_ms",
          "cpu_ms_per_frame", "bodies", "drawn", "batches", "verts_per_frame", "lenses"})
        EXPECT_EQ(f.count(name), 1u) << name;
    EXPECT_EQ(f.size(), 10u) << run.out;
    EXPECT_GT(f.at("cpu_ms_per_frame"), 0.0);
    EXPECT_EQ(f.at("bodies"), 109.0);
    EXPECT_GT(f.at("lenses"), 0.0);
    EXPECT_GT(f.at("drawn"), 0.0);
    EXPECT_GT(f.at("mean_frame_ms"), 0.0);
}

TEST(FieldBench, RejectsABadCommandLine) {
    for (const auto& args :
         {std::vector<std::string>{"--frames"}, std::vector<std::string>{"--density", "lots"},
          std::vector<std::string>{"--size", "640"}, std::vector<std::string>{"--colour", "red"},
          std::vector<std::string>{"--fixed-step", "0"},
          std::vector<std::string>{"--fixed-step", "-0.02"},
          std::vector<std::string>{"--fixed-step", "nan"},
          std::vector<std::string>{"--fixed-step", "fast"}}) {
        const ProcessResult run = run_process(PRISMFALL_BENCH_PATH, args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("usage: prismfall-bench"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

// An RGB 8-bit picture read back from a PNG.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

bool read_picture(const std::string& path, Picture& picture) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGB;
    picture.width = (int)png.width;
    picture.height = (int)png.height;
    picture.rgb.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

// Lit pixels of row y (from the top) between x0 and x1: any channel well above the near-black
// blue background.
int lit_in_row(const Picture& picture, int y, int x0, int x1) {
    int lit = 0;
    for (int x = x0; x < x1; ++x) {
        const uint8_t* p = picture.at(x, y);
        lit += p[0] > 12 || p[1] > 14 || p[2] > 24;
    }
    return lit;
}

TEST(FieldBench, SavesTheFrameAfterTheTimedOnes) {
    SKIP_WITHOUT_DISPLAY();
    TempDir dir;
    // One body and no glow, so what lights the panel's top border row is the panel.
    const std::vector<std::string> common = {"--frames", "3",      "--size", "480x360", "--density",
                                             "1",        "--glow", "0",      "--seed",  "9"};
    struct PictureCase {
        const char* name;
        bool clean;
    };
    for (const PictureCase c : {PictureCase{"with panel", false}, PictureCase{"clean", true}}) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--png", path});
        if (c.clean) args.push_back("--clean");
        const ProcessResult run = run_process(PRISMFALL_BENCH_PATH, args);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(figures(run.out).size(), 10u) << c.name << ": " << run.out;
        Picture picture;
        ASSERT_TRUE(read_picture(path, picture)) << c.name;
        EXPECT_EQ(picture.width, 480);
        EXPECT_EQ(picture.height, 360);
        // The panel's border runs along row 8 from the top, x 8 to 384: upright, and only
        // without --clean.
        const int border = lit_in_row(picture, 8, 20, 370);
        const int mirrored = lit_in_row(picture, picture.height - 9, 20, 370);
        if (c.clean) {
            EXPECT_LT(border, 20) << c.name;
        } else {
            EXPECT_GT(border, 300) << c.name;
            EXPECT_LT(mirrored, 20) << c.name;
        }
    }
}

// A fixed step makes the frame a function of the seed and the step alone: two runs draw the same
// picture pixel for pixel, and a longer step carries the bodies elsewhere. The clock shapes show
// the wall clock, so when a second ticks between two runs the next run matches the later one.
TEST(FieldBench, FixedStepRunsDrawTheSameFrame) {
    if (!display_available()) GTEST_SKIP() << "no X display";
    TempDir dir;
    const auto draw = [&](const std::string& name, const char* step, Picture& picture) {
        const std::string path = dir.file(name + ".png");
        const ProcessResult run = run_process(
            PRISMFALL_BENCH_PATH, {"--frames", "20", "--size", "320x240", "--density", "200",
                                   "--seed", "4", "--fixed-step", step, "--clean", "--png", path});
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        ASSERT_TRUE(read_picture(path, picture)) << name;
    };
    Picture first, second, longer;
    draw("first", "0.02", first);
    draw("second", "0.02", second);
    if (first.rgb != second.rgb) {
        first = second;
        draw("third", "0.02", second);
    }
    draw("longer", "0.05", longer);
    ASSERT_EQ(first.rgb.size(), (size_t)320 * 240 * 3);
    EXPECT_TRUE(first.rgb == second.rgb);
    EXPECT_FALSE(first.rgb == longer.rgb);
    int lit = 0; // a field that drew nothing would pass the comparisons above
    for (int y = 0; y < first.height; ++y)
        lit += lit_in_row(first, y, 0, first.width);
    EXPECT_GT(lit, 100);
}

TEST(FieldBench, RejectsAPictureWithoutAFile) {
    const ProcessResult run = run_process(PRISMFALL_BENCH_PATH, {"--png"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: prismfall-bench"), std::string::npos);
}

} // namespace
