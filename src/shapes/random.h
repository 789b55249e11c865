// The program's one random generator: the C library's, seeded from the clock at start-up, reduced
// to 0 .. 32767 whatever the platform's rand range. Shape choice, body placement, asteroids and
// flicker all draw from it, so a seed fixes every one of them.
#pragma once

#include <cstdlib>

inline constexpr int RANDOM_RANGE = 32768;    // number of different draws
inline constexpr float RANDOM_TOP = 32767.0f; // largest draw; a draw / RANDOM_TOP lies in [0, 1]

// One draw in 0 .. 32767.
inline int random_draw() {
    return rand() % RANDOM_RANGE;
}

// One draw as a single-precision value in [0, 1].
inline float random_unit() {
    return (float)random_draw() / RANDOM_TOP;
}
