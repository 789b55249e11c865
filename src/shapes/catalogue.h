// The catalogue build: registers every shape type once at start-up, in its fixed order, before
// any window or GL context exists. Shape indices are positions in that order.
#pragma once

// Fills the global catalogue (shapes/mesh.h) and records the special shape markers.
void build_catalogue();
