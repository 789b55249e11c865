// Once the field runs, a frame allocates nothing: every C++ allocation the program's own code
// makes during a run of frames over a full pool, with recycling, clocks and animated figures, is
// counted, and the count must stay 0.
//
// The GL driver allocates on its own account (Mesa compiles new shader variants in C++ whenever
// a frame meets a new combination of state, which depends on the shapes the seed picked); those
// allocations are told apart by the code that asked for them: an allocation counts when the
// first caller outside the C++ runtime (the library and the standard templates, wherever they
// were instantiated) lies in this executable, where the program's code is linked. Under
// AddressSanitizer the sanitizer owns the allocator, and a replacement would pair its allocations
// with the wrong release; the count is then taken by the plain build only.
//
// On Windows each module brings its own C++ runtime, and the GL driver (a DLL, or under Wine the
// host's Mesa) never reaches this executable's operator new: every allocation counted there is
// the program's own, and no caller search is needed.
#include "app/app.h"
#include "bodies/pool.h"
#include "settings/settings.h"
#include "support/display.h"
#include "support/test_support.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <gtest/gtest.h>
#include <new>
#ifndef _WIN32
#include <dlfcn.h>
#include <execinfo.h>
#endif

using prismfall::body_state;
using prismfall::settings;

namespace {
std::atomic<long> program_allocations{0};
bool counting = false; // armed around the measured frames only
} // namespace
#ifndef __SANITIZE_ADDRESS__

#ifdef _WIN32

#define ALLOCATOR_CODE __attribute__((noinline))

namespace {

ALLOCATOR_CODE bool asked_by_program() {
    return true;
}

void prepare_caller_search() {}

} // namespace

#else

// Bounds of the allocator's section, provided by the linker.
extern "C" const char __start_prismfall_allocator[];
extern "C" const char __stop_prismfall_allocator[];

namespace {

constexpr int CALLER_FRAMES = 16; // stack frames searched for the asking code

// The allocator's own code sits in a section of its own, so that its frames (inlined or not)
// can be told from the code that asked.
#define ALLOCATOR_CODE __attribute__((section("prismfall_allocator"), noinline))

ALLOCATOR_CODE const void* object_of(const void* address) {
    Dl_info info = {};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

// Mangled-name prefixes of the standard library's code: std:: members, free functions, and the
// abbreviations for std::allocator, std::string and the streams.
constexpr const char* STANDARD_LIBRARY_PREFIXES[] = {
    "_ZNSt",  // member of a class in std
    "_ZNKSt", // const member of a class in std
    "_ZSt",   // free function in std
    "_ZNSa",  // std::allocator
    "_ZNSs",  // std::string
    "_ZNKSs", // const member of std::string
};

// True for a frame of the standard library's templates. The executable carries copies of the
// ones the tests instantiate, and the dynamic linker may send the driver's own calls to them
// (Mesa's shader compiler appending to a std::string), so such a frame belongs to the runtime
// whichever object holds it.
ALLOCATOR_CODE bool in_standard_library(const void* address) {
    Dl_info info = {};
    if (!dladdr(address, &info) || !info.dli_sname) return false;
    for (const char* prefix : STANDARD_LIBRARY_PREFIXES)
        if (strncmp(info.dli_sname, prefix, strlen(prefix)) == 0) return true;
    return false;
}

bool in_allocator(const void* address) {
    const char* at = (const char*)address;
    return at >= __start_prismfall_allocator && at < __stop_prismfall_allocator;
}

// True when the first caller outside the allocator and the C++ runtime is code of this
// executable.
ALLOCATOR_CODE bool asked_by_program() {
    void* frames[CALLER_FRAMES];
    const int count = backtrace(frames, CALLER_FRAMES);
    const void* program = object_of((const void*)&in_allocator);
    const void* runtime = object_of((const void*)&std::terminate);
    for (int i = 0; i < count; ++i) {
        if (in_allocator(frames[i])) continue;
        const void* object = object_of(frames[i]);
        if (object == runtime || in_standard_library(frames[i])) continue;
        return object == program;
    }
    return false;
}

void prepare_caller_search() {
    void* frames[1];
    backtrace(frames, 1); // the unwinder loads itself on first use
}

} // namespace

#endif

namespace {

thread_local bool inside_note = false; // the caller search itself may allocate

ALLOCATOR_CODE void note_allocation() {
    if (!counting || inside_note) return;
    inside_note = true;
    if (asked_by_program()) program_allocations.fetch_add(1, std::memory_order_relaxed);
    inside_note = false;
}

} // namespace

// These are the program's allocator, so its delete frees what its new took from malloc; the
// compiler cannot see that pairing through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
ALLOCATOR_CODE void* operator new(std::size_t size) {
    note_allocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
ALLOCATOR_CODE void* operator new[](std::size_t size) {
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
#else
namespace {
void prepare_caller_search() {} // the test skips itself under the sanitizer
} // namespace
#endif

namespace {

TEST(FrameAllocations, NoneOnceTheFieldRuns) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
    SKIP_WITHOUT_DISPLAY();
    TempDir home;
    ScopedEnv home_env("HOME", home.path.c_str());
    reset_run_state();
    settings.density = 2000;
    settings.speed = 100.0f; // recycles bodies every frame
    settings.mag_count = 10;
    settings.vsync = 0;
    ASSERT_EQ(start_up(), 0);
    for (int frame = 0; frame < 5; ++frame)
        ASSERT_TRUE(run_frame());

    // The counter itself is seen to work: an allocation of this file's own counts.
    prepare_caller_search();
    counting = true;
    int* volatile probe_allocation = new int(1);
    delete probe_allocation;
    const long probe = program_allocations.exchange(0);
    bool advanced = true;
    for (int frame = 0; frame < 30; ++frame)
        advanced = run_frame() && advanced;
    counting = false;
    EXPECT_EQ(probe, 1);
    EXPECT_TRUE(advanced);
    EXPECT_EQ(program_allocations.load(), 0);
    EXPECT_EQ(body_state.active, 2010);
    shut_down();
    reset_run_state();
}

} // namespace
