// libFuzzer target over the settings loader: every input is loaded as a settings file through the
// loader's own line loop, and the run stops (abort, with the value named) the moment a loaded
// value lies outside its limits. Out-of-bounds reads and undefined behaviour are the sanitizers'
// to catch. Built by scripts/fuzz with clang, outside the main build.
#include "settings_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings block;
    const char* broken =
        settings_check::load_and_check(block, reinterpret_cast<const char*>(data), size);
    if (!broken) return 0;
    fprintf(stderr, "settings_fuzz: %s is outside its limits after this input\n", broken);
    abort();
}
