// The shapes the catalogue build writes itself rather than through a generator family: a few
// classic solids, five sketches drawn with the outline primitives, the hoop, the die, the jack,
// helices and coils, the square pyramid, the prism pair, the 24-cell and the clock reservation.
//
// Each function claims its own catalogue slot (the prism pair two, the clocks four) and, except
// the prism pair, ends at unit radius. The numbers after each declaration are the vertex and edge
// counts.
#pragma once

void make_tetrahedron();               // 4 vertices, 6 edges
void make_icosahedron();               // 12, 30
void make_dodecahedron();              // 20, 30
void make_cuboctahedron();             // 12, 24
void make_truncated_octahedron();      // 24, 36
void make_stella_octangula();          // 8, 12: two tetrahedra in a cube
void make_unicursal_hexagram();        // 6, 6: one closed loop of six
void register_atom_sketch();           // 55, 55: nucleus and three orbits
void register_web_sketch();            // 49, 45: three rings and four threads
void register_sun_sketch();            // 35, 34: 24 spokes and a core
void register_atom_electrons_sketch(); // 57, 57: the atom with an electron on each orbit
void register_bowling_ball_sketch();   // 58, 58: ball, three finger holes, a band
void make_hoop();                      // 120, 240: twenty hexagons around a ring
void make_truncated_icosahedron();     // 60, 90
void make_die();                       // 60, 64: box and thirteen diamond pips
void make_jack();                      // 37, 36: six arms with pentagon tips
void make_double_helix();              // 58, 71: two strands and fifteen rungs
void make_helix_spring();              // 61, 60: six turns
void make_coil();                      // 105, 104: thirteen turns
void make_square_pyramid();            // 5, 8
void make_prism_pair();                // 6, 9 then 3, 3; raw coordinates, sets prism_shape
void make_24_cell();                   // 24, 96 in four dimensions
void reserve_clock_shapes();           // four clock slots, filled from the local time
