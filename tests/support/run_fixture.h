// The fixture of the tests that drive the programs' run state: a temporary HOME (no settings file
// of the user's is read or written), every piece of run state put back to its start before and
// after each test (the settings at their defaults, the pool empty, no window), and the run mode
// the test asks for. The catalogue, built once per test program, is left alone.
#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/app_state.h"
#include "support/test_support.h"

class RunStateTest : public ::testing::Test {
  protected:
    // mode: 0 the application, 1 the screensaver.
    explicit RunStateTest(int mode = 0) : run_mode(mode) {}

    void SetUp() override {
        reset_run_state();
        prismfall::app_state.screensaver_mode = run_mode;
    }
    void TearDown() override {
        if (prismfall::app_state.main_window) shut_down();
        reset_run_state();
    }

    const int run_mode;
    TempDir home;
    ScopedEnv home_env{"HOME", home.path.c_str()};
};
