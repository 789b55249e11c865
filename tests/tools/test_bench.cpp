// The field benchmark as a user runs it: a short run prints every figure once, with the live
// body count the settings ask for, and a bad command line gets the usage and status 2.
#include "support/test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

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
    if (!display_available()) GTEST_SKIP() << "no X display";
    const ProcessResult run =
        run_process(PRISMFALL_BENCH_PATH, {"--frames", "5", "--density", "100", "--lenses", "2,3,4",
                                           "--size", "640x480", "--seed", "9"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto f = figures(run.out);
    for (const char* name :
         {"catalogue_build_ms", "pool_fill_ms", "mean_frame_ms", "mean_body_pass_ms", "bodies",
          "drawn", "batches", "verts_per_frame", "lenses"})
        EXPECT_EQ(f.count(name), 1u) << name;
    EXPECT_EQ(f.size(), 9u) << run.out;
    EXPECT_EQ(f.at("bodies"), 109.0);
    EXPECT_GT(f.at("lenses"), 0.0);
    EXPECT_GT(f.at("drawn"), 0.0);
    EXPECT_GT(f.at("mean_frame_ms"), 0.0);
}

TEST(FieldBench, RejectsABadCommandLine) {
    for (const auto& args :
         {std::vector<std::string>{"--frames"}, std::vector<std::string>{"--density", "lots"},
          std::vector<std::string>{"--size", "640"}, std::vector<std::string>{"--colour", "red"}}) {
        const ProcessResult run = run_process(PRISMFALL_BENCH_PATH, args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("usage: prismfall-bench"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
