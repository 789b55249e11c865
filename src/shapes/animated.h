// The animated figures: catalogue entries whose wire-frame is thrown away and rebuilt every frame
// from the current time, and the registry that knows which slot each figure rewrites.
//
// Each figure is a callback writing three-dimensional vertices and edges at their final scale
// (about unit radius; the lighthouse beam reaches 2.4) into a slot with dims 3 and no vertices or
// edges; figures never pass through finish_mesh. Counts per figure (vertices / edges): icosahedron
// 13 / 42, cube lattice 27 / 46..54, spinning top 27 / 49, square top 11 / 17, lighthouse 28 / 47,
// eye 78 / 78 (96 / 94 while blinking), head 44 / 48, jaws 36 / 38, octopus 77 / 73, jellyfish
// 107 / 102, fish 56 / 96, scissors 23 / 24, flame 36 / 36, lighter 26 / 29, gears 46 / 55,
// fan 33 / 36. The vertex count of the eye and the edge count of the lattice change between
// frames, so readers take the counts afresh every frame.
#pragma once

#include <cstdint>

#include "shapes/mesh.h"

// Empties the registry, so that a second catalogue build in one process starts afresh.
void reset_animated_shapes();

// Claims the next catalogue slot for callback and records it; once 24 figures are registered it
// does nothing and claims no slot.
void register_animated_shape(AnimatedCallback callback);

// Resets every registered slot to dims 3 with no vertices or edges and rebuilds its figure for t,
// in registration order.
void refresh_animated_shapes(float t);

// The sixteen figures, each rebuilding its wire-frame for the time t.
void animate_pulsing_icosahedron(ShapeMesh& mesh, float t);
void animate_twisting_cube_lattice(ShapeMesh& mesh, float t);
void animate_spinning_top(ShapeMesh& mesh, float t);
void animate_square_top(ShapeMesh& mesh, float t);
void animate_lighthouse(ShapeMesh& mesh, float t);
void animate_blinking_eye(ShapeMesh& mesh, float t);
void animate_head_with_jaw(ShapeMesh& mesh, float t);
void animate_chattering_jaws(ShapeMesh& mesh, float t);
void animate_octopus(ShapeMesh& mesh, float t);
void animate_jellyfish(ShapeMesh& mesh, float t);
void animate_fish(ShapeMesh& mesh, float t);
void animate_scissors(ShapeMesh& mesh, float t);
void animate_flame(ShapeMesh& mesh, float t);
void animate_lighter(ShapeMesh& mesh, float t);
void animate_meshing_gears(ShapeMesh& mesh, float t);
void animate_fan(ShapeMesh& mesh, float t);

// The sixteen figures in registration order. Defined here, not only declared, so that the
// catalogue's constexpr order table can name its entries.
inline constexpr AnimatedCallback ANIMATED_FIGURES[16] = {
    animate_pulsing_icosahedron,   // 0
    animate_twisting_cube_lattice, // 1
    animate_spinning_top,          // 2
    animate_square_top,            // 3
    animate_lighthouse,            // 4
    animate_blinking_eye,          // 5
    animate_head_with_jaw,         // 6
    animate_chattering_jaws,       // 7
    animate_octopus,               // 8
    animate_jellyfish,             // 9
    animate_fish,                  // 10
    animate_scissors,              // 11
    animate_flame,                 // 12
    animate_lighter,               // 13
    animate_meshing_gears,         // 14
    animate_fan,                   // 15
};
