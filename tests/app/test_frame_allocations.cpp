// Once the field runs, a frame allocates nothing: every C++ allocation of this test program is
// counted, and a run of frames over a full pool, with recycling, clocks and animated figures,
// must leave the count where it was. (The GL driver and the window system are C and allocate
// through malloc on their own account; they are not the program's frames.)
//
// Under AddressSanitizer the sanitizer owns the allocator, and a replacement would pair its
// allocations with the wrong release; the count is then taken by the plain build only.
#include "app/app.h"
#include "bodies/pool.h"
#include "settings/settings.h"
#include "support/test_support.h"

#include <GLFW/glfw3.h>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> allocations{0};
} // namespace

#ifndef __SANITIZE_ADDRESS__

// These are the program's allocator, so its delete frees what its new took from malloc; the
// compiler cannot see that pairing through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace {

TEST(FrameAllocations, NoneOnceTheFieldRuns) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
    if (!display_available()) GTEST_SKIP() << "no X display";
    TempDir home;
    ScopedEnv home_env("HOME", home.path.c_str());
    reset_run_state();
    screensaver_mode = 0;
    settings = DEFAULT_SETTINGS;
    settings.density = 2000;
    settings.speed = 100.0f; // recycles bodies every frame
    settings.mag_count = 10;
    settings.vsync = 0;
    ASSERT_EQ(start_up(), 0);
    for (int frame = 0; frame < 5; ++frame)
        ASSERT_TRUE(run_frame());
    const long before = allocations.load();
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(run_frame());
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(active_bodies, 2010);
    shut_down();
    settings = DEFAULT_SETTINGS;
}

} // namespace
