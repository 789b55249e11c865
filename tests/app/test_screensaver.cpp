// The screensaver's quit callbacks: every key and button event quits; the cursor quits only past
// 6 pixels from its first position on either axis.
#include "app/app.h"
#include "app/app_state.h"
#include "app/screensaver.h"
#include "support/run_fixture.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

using prismfall::app_state;

class ScreensaverInput : public RunStateTest {};

TEST_F(ScreensaverInput, EveryKeyEventQuits) {
    const int actions[] = {GLFW_PRESS, GLFW_REPEAT, GLFW_RELEASE};
    for (int action : actions) {
        app_state.quit_requested = 0;
        screensaver_key_callback(nullptr, GLFW_KEY_UNKNOWN, 0, action, 0);
        EXPECT_EQ(app_state.quit_requested, 1) << "action " << action;
    }
}

TEST_F(ScreensaverInput, EveryButtonEventQuits) {
    for (int action : {GLFW_PRESS, GLFW_RELEASE}) {
        app_state.quit_requested = 0;
        screensaver_mouse_button_callback(nullptr, GLFW_MOUSE_BUTTON_MIDDLE, action, 0);
        EXPECT_EQ(app_state.quit_requested, 1) << "action " << action;
    }
}

struct CursorPath {
    const char* name;
    double moves[5][2]; // offsets from the first position, in order
    int count;
    int quits; // expected quit_requested after the last move
};

TEST_F(ScreensaverInput, CursorMovementRule) {
    const CursorPath paths[] = {
        {"five right, six down", {{5, 0}, {5, 6}}, 2, 0},
        {"seven right", {{5, 0}, {7, 0}}, 2, 1},
        {"seven up", {{0, -7}}, 1, 1},
        {"away, back, away", {{4, 0}, {0, 0}, {4, 0}, {0, 4}, {-4, -4}}, 5, 0},
        {"diagonal within six", {{6, 6}, {-6, -6}}, 2, 0},
        {"just past six", {{6.01, 0}}, 1, 1},
    };
    for (const CursorPath& path : paths) {
        reset_run_state();
        const double x0 = 400.5;
        const double y0 = 300.25;
        screensaver_cursor_pos_callback(nullptr, x0, y0); // taken as the reference only
        EXPECT_EQ(app_state.quit_requested, 0) << path.name;
        for (int i = 0; i < path.count; ++i) {
            screensaver_cursor_pos_callback(nullptr, x0 + path.moves[i][0], y0 + path.moves[i][1]);
        }
        EXPECT_EQ(app_state.quit_requested, path.quits) << path.name;
    }
}

TEST_F(ScreensaverInput, FirstEventAnywhereIsOnlyTheReference) {
    screensaver_cursor_pos_callback(nullptr, 5000.0, -5000.0);
    EXPECT_EQ(app_state.quit_requested, 0);
    screensaver_cursor_pos_callback(nullptr, 4994.0, -5006.0);
    EXPECT_EQ(app_state.quit_requested, 0);
}
