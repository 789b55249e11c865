// What the GL tests stand on: a test window is had even from an X server that resets whenever
// its last client leaves, and so refuses the next connection for a moment. X11 only: Windows has
// no server to reset.
#ifndef _WIN32
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(GlTestWindow, IsHadFromAServerThatResetsBetweenClients) {
    PrivateDisplay server(true); // needs no display of the caller's
    ASSERT_FALSE(server.name.empty()) << "Xvfb did not start";
    ScopedEnv display("DISPLAY", server.name.c_str());
    // Each window is the server's only client: closing it resets the server, and the next one
    // asks at once.
    for (int round = 0; round < 20; ++round) {
        HiddenGlWindow window(64, 64, 0);
        ASSERT_NE(window.window, nullptr) << "round " << round;
    }
}

} // namespace

#endif
