// The catalogue build: registers every shape type once at start-up, in its fixed order, before
// any window or GL context exists. Shape indices are positions in that order.
#pragma once

#include <cstdint>

#include "shapes/sketch.h"

// Fills the global catalogue (shapes/mesh.h) and records the special shape markers.
void build_catalogue();

// One outline drawing of the order: the first index it fills, and whether an extruded entry
// follows the flat one.
struct OutlineRegistration {
    int32_t index;
    OutlineDrawing drawing;
    bool extruded;
};

// Writes up to capacity outline registrations in catalogue order; returns how many the order
// holds (212), which may exceed capacity.
int catalogue_outlines(OutlineRegistration* out, int capacity);
