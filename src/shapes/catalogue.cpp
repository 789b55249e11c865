// The catalogue build: every shape type registered once at start-up, in its fixed order, before
// any window or GL context exists. A shape's index is its position in that order, so the order
// table below is the contract the special markers, the animated registry and the renderer's
// per-shape buffers rest on.
//
// 532 entries: 159 outline drawings flat and extruded (318), 48 flat only, 16 animated figures,
// the 4 clock slots and 146 other shapes. Every row names the index it must land on; a row that
// lands anywhere else is a defect of the table and stops the build with a message.
#include "shapes/catalogue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shapes/animated.h"
#include "shapes/build_shapes.h"
#include "shapes/lathe.h"
#include "shapes/mesh.h"
#include "shapes/outlines/members.h"
#include "shapes/sketch.h"
#include "shapes/solids.h"

using prismfall::shape_state;

inline constexpr float ANIMATED_START_TIME = 0.0f; // seconds; the figures' pose during the build

// What one row of the order registers.
enum class Registration : uint8_t {
    shape,            // a generator, or a shape the build writes itself
    both,             // an outline drawing, flat then extruded: two entries
    flat,             // an outline drawing, flat only: one entry
    animated,         // the next animated figure: one entry rewritten every frame
    marker,           // records the next index in a special marker; registers nothing
    refresh_animated, // poses every animated figure at the start time; registers nothing
};

struct CatalogueRow {
    int32_t index; // where the row's first entry lands (markers: the index they record)
    Registration kind;
    void (*make)();          // shape rows
    OutlineDrawing drawing;  // both and flat rows
    AnimatedCallback figure; // animated rows
    int32_t* marker;         // marker rows
};

static constexpr CatalogueRow shape(int32_t index, void (*make)()) {
    return {index, Registration::shape, make, nullptr, nullptr, nullptr};
}
static constexpr CatalogueRow both(int32_t index, OutlineDrawing drawing) {
    return {index, Registration::both, nullptr, drawing, nullptr, nullptr};
}
static constexpr CatalogueRow flat(int32_t index, OutlineDrawing drawing) {
    return {index, Registration::flat, nullptr, drawing, nullptr, nullptr};
}
static constexpr CatalogueRow animated(int32_t index, AnimatedCallback figure) {
    return {index, Registration::animated, nullptr, nullptr, figure, nullptr};
}
static constexpr CatalogueRow marker(int32_t index, int32_t* marker) {
    return {index, Registration::marker, nullptr, nullptr, nullptr, marker};
}
static constexpr CatalogueRow refresh_animated(int32_t index) {
    return {index, Registration::refresh_animated, nullptr, nullptr, nullptr, nullptr};
}

// The registration order, one row per registration.
// clang-format off
static constexpr CatalogueRow CATALOGUE_ORDER[] = {
    shape(0, make_tetrahedron),
    shape(1, [] { make_hypercube(3); }),
    shape(2, [] { make_cross_polytope(3); }),
    shape(3, make_icosahedron),
    shape(4, make_dodecahedron),
    shape(5, make_cuboctahedron),
    shape(6, make_truncated_octahedron),
    shape(7, make_stella_octangula),
    shape(8, [] { make_prism(3); }),
    shape(9, [] { make_prism(5); }),
    shape(10, [] { make_prism(6); }),
    shape(11, [] { make_prism(7); }),
    shape(12, [] { make_prism(8); }),
    shape(13, [] { make_antiprism(3); }),
    shape(14, [] { make_antiprism(4); }),
    shape(15, [] { make_antiprism(5); }),
    shape(16, [] { make_antiprism(6); }),
    shape(17, [] { make_antiprism(8); }),
    shape(18, [] { make_bipyramid(3); }),
    shape(19, [] { make_bipyramid(4); }),
    shape(20, [] { make_bipyramid(5); }),
    shape(21, [] { make_bipyramid(6); }),
    shape(22, [] { make_bipyramid(8); }),
    shape(23, [] { make_star_polygon(5, 2); }),
    shape(24, [] { make_star_polygon(6, 2); }),
    shape(25, [] { make_star_polygon(7, 2); }),
    shape(26, [] { make_star_polygon(7, 3); }),
    shape(27, [] { make_star_polygon(8, 3); }),
    shape(28, [] { make_star_polygon(9, 2); }),
    shape(29, [] { make_star_polygon(9, 4); }),
    shape(30, [] { make_star_polygon(12, 5); }),
    shape(31, [] { make_prism(11); }),
    shape(32, [] { make_bipyramid(7); }),
    shape(33, [] { make_prism(13); }),
    shape(34, [] { make_prism(15); }),
    shape(35, [] { make_bipyramid(9); }),
    shape(36, [] { make_prism(17); }),
    shape(37, [] { make_bipyramid(10); }),
    shape(38, [] { make_trapezohedron(12); }),
    shape(39, [] { make_trapezohedron(15); }),
    shape(40, [] { make_trapezohedron(30); }),
    shape(41, [] { make_bipyramid(50); }),
    shape(42, make_unicursal_hexagram),
    both(43, draw_four_pointed_star),
    both(45, draw_eight_pointed_star),
    both(47, draw_twelve_rays_with_ring_tips),
    both(49, draw_starburst),
    both(51, draw_compass_star),
    both(53, draw_arch_band),
    both(55, draw_wavy_blob),
    shape(57, register_atom_sketch),
    shape(58, register_web_sketch),
    shape(59, register_sun_sketch),
    shape(60, make_capped_spike_ball),
    shape(61, make_three_ring_atom),
    shape(62, make_orthogonal_rings),
    shape(63, make_star_twenty),
    both(64, draw_smiling_face),
    both(66, draw_three_lobed_spinner),
    both(68, draw_peace_sign),
    both(70, draw_cross),
    both(72, draw_question_mark),
    both(74, draw_exclamation_mark),
    both(76, draw_hash_sign),
    both(78, draw_dollar_sign),
    both(80, draw_pound_sign),
    shape(82, [] { make_spike_ball(0, 0, 0); }),
    shape(83, [] { make_spike_ball(1, 0, 0); }),
    shape(84, [] { make_spike_ball(2, 0.55, 0); }),
    shape(85, [] { make_spike_ball(3, 0, 0); }),
    shape(86, [] { make_spike_ball(4, 0.6, 0); }),
    shape(87, [] { make_spike_ball(4, 0, 0); }),
    shape(88, [] { make_spike_ball(2, 0, 1); }),
    shape(89, [] { make_spike_ball(0, 0, 1); }),
    shape(90, [] { make_spike_ball(1, 0, 1); }),
    shape(91, [] { make_spike_ball(3, 0, 1); }),
    shape(92, [] { make_spike_ball(2, 0.4, 1); }),
    shape(93, [] { make_circle_cage(2, 24); }),
    shape(94, [] { make_circle_cage(3, 22); }),
    shape(95, [] { make_circle_cage(4, 20); }),
    shape(96, [] { make_circle_cage(5, 20); }),
    shape(97, [] { make_circle_cage(6, 20); }),
    shape(98, [] { make_orbit_atom(2, 24); }),
    shape(99, [] { make_orbit_atom(4, 20); }),
    shape(100, [] { make_orbit_atom(5, 18); }),
    shape(101, [] { make_orbit_atom(6, 16); }),
    shape(102, [] { make_ringed_planet(1, 0); }),
    shape(103, [] { make_ringed_planet(2, 0.35); }),
    shape(104, [] { make_ringed_planet(1, 0.6); }),
    shape(105, [] { make_molecule(0); }),
    shape(106, [] { make_molecule(1); }),
    shape(107, [] { make_molecule(2); }),
    shape(108, [] { make_elongated_bipyramid(6); }),
    shape(109, [] { make_elongated_bipyramid(10); }),
    shape(110, [] { make_elongated_bipyramid(16); }),
    shape(111, [] { make_starburst(12); }),
    shape(112, [] { make_starburst(16); }),
    shape(113, [] { make_starburst(24); }),
    both(114, draw_angry_face),
    both(116, draw_sad_face),
    both(118, draw_at_sign),
    both(120, draw_pixel_alien),
    both(122, draw_flying_saucer),
    both(124, draw_chomping_disc),
    both(126, draw_alien_head),
    both(128, draw_tadpole),
    both(130, draw_umbrella),
    both(132, draw_hand),
    shape(134, reserve_clock_shapes),
    both(138, draw_arcade_ghost),
    both(140, draw_ice_cream_cone),
    both(142, draw_light_bulb),
    both(144, draw_open_mouth),
    both(146, draw_window),
    both(148, draw_bowling_pin),
    both(150, draw_baseball_bat),
    both(152, draw_wine_bottle),
    both(154, draw_drinking_glass),
    both(156, draw_bottle_with_label),
    both(158, draw_handbag),
    both(160, draw_telephone_box),
    both(162, draw_radio_mast),
    shape(164, register_atom_electrons_sketch),
    shape(165, make_electron_atom),
    shape(166, register_bowling_ball_sketch),
    shape(167, make_bowling_ball),
    shape(168, [] { make_lathe_shape(PAWN_PROFILE, 12, 8); }),
    shape(169, make_rook),
    shape(170, [] { make_lathe_shape(BISHOP_PROFILE, 14, 8); }),
    shape(171, make_king),
    shape(172, make_queen),
    shape(173, make_candle),
    shape(174, make_mug),
    shape(175, make_jar),
    shape(176, [] { make_lathe_shape(VASE_PROFILE, 11, 8); }),
    shape(177, [] { make_lathe_shape(CRYSTAL_PROFILE, 6, 6); }),
    shape(178, make_pineapple),
    shape(179, make_torus),
    flat(180, draw_chess_pawn),
    flat(181, draw_chess_rook),
    flat(182, draw_chess_bishop),
    flat(183, draw_chess_king),
    flat(184, draw_chess_queen),
    flat(185, draw_candlestick),
    flat(186, draw_mug),
    flat(187, draw_ball_capped_bottle),
    flat(188, draw_tall_vase),
    flat(189, draw_crystal),
    flat(190, draw_pineapple),
    flat(191, draw_ring),
    both(192, draw_chess_knight),
    both(194, draw_padlock),
    both(196, draw_ringed_key),
    both(198, draw_banana),
    both(200, draw_banjo),
    both(202, draw_bowl_with_mounds),
    both(204, draw_pizza_slice),
    both(206, draw_mallet),
    both(208, draw_microphone),
    both(210, draw_compass_rose),
    both(212, draw_drawing_compass),
    both(214, draw_set_square),
    both(216, draw_fountain),
    both(218, draw_joystick),
    both(220, draw_spiral),
    both(222, draw_spectacles),
    both(224, draw_fork),
    both(226, draw_match),
    both(228, draw_pencil),
    both(230, draw_fire_sign),
    both(232, draw_water_sign),
    both(234, draw_air_sign),
    both(236, draw_earth_sign),
    both(238, draw_squared_circle_sign),
    both(240, draw_satellite),
    flat(242, draw_ringed_planet),
    flat(243, draw_three_armed_molecule),
    flat(244, draw_hourglass),
    flat(245, draw_ten_spokes_with_pentagon_tips),
    flat(246, draw_three_orbit_atom),
    both(247, draw_top_hat),
    both(249, draw_peaked_cap),
    both(251, draw_nose),
    both(253, draw_heart),
    both(255, draw_computer_keyboard),
    both(257, draw_floppy_disk),
    both(259, draw_hand_bell),
    both(261, draw_open_book),
    both(263, draw_letter_c),
    both(265, draw_framed_letters_t_i),
    both(267, draw_sixteen_pin_chip),
    both(269, draw_eight_pin_chip),
    both(271, draw_square_chip),
    both(273, draw_processor_chip),
    both(275, draw_windowed_chip),
    both(277, draw_hot_dog),
    both(279, draw_hamburger),
    both(281, draw_unicycle),
    both(283, draw_microscope),
    both(285, draw_telescope),
    marker(287, &shape_state.magnifier_shape),
    both(287, draw_magnifying_glass),
    both(289, draw_thermometer),
    both(291, draw_pocket_calculator),
    both(293, draw_stapler),
    both(295, draw_paper_clip),
    both(297, draw_palm_tree),
    both(299, draw_cactus),
    both(301, draw_rings_around_pentagon),
    both(303, draw_wrench),
    both(305, draw_lightning_bolt),
    shape(307, make_slab),
    flat(308, draw_tall_slab),
    shape(309, make_hoop),
    flat(310, draw_double_ellipse_ring),
    shape(311, make_tilted_ring_planet),
    flat(312, draw_tilted_ringed_planet),
    shape(313, make_gyroscope),
    flat(314, draw_hub_wheel),
    shape(315, make_grapes),
    flat(316, draw_bunch_of_grapes),
    shape(317, make_hanging_spring),
    flat(318, draw_corkscrew),
    shape(319, [] { make_lathe_shape(BATTERY_PROFILE, 6, 12); }),
    flat(320, draw_battery),
    both(321, draw_concentric_rings),
    both(323, draw_trousers),
    both(325, draw_long_dress),
    both(327, draw_die_five),
    both(329, draw_king_of_hearts),
    both(331, draw_queen_of_hearts),
    both(333, draw_jack_of_hearts),
    both(335, draw_ace_of_hearts),
    both(337, draw_rimmed_wheel),
    both(339, draw_slot_machine),
    both(341, draw_fire_hydrant),
    both(343, draw_brain),
    both(345, draw_silo),
    both(347, draw_car),
    both(349, draw_sofa),
    both(351, draw_octagonal_sign),
    both(353, draw_office_chair),
    both(355, draw_skull_and_crossbones),
    both(357, draw_plump_fish),
    both(359, draw_octopus),
    both(361, draw_pine_cone),
    both(363, draw_maple_leaf),
    both(365, draw_half_sun),
    both(367, draw_spoked_wheel),
    both(369, draw_submarine),
    both(371, draw_sailing_boat),
    both(373, draw_anchor),
    both(375, draw_cheese_wedge),
    both(377, draw_circled_letter_a),
    both(379, draw_dial),
    shape(381, make_truncated_icosahedron),
    flat(382, draw_hexagon_in_circle),
    shape(383, make_die),
    flat(384, draw_die_five),
    shape(385, make_icosahedron),
    flat(386, draw_hexagon_with_spokes),
    shape(387, make_jack),
    flat(388, draw_six_spokes_with_pentagon_tips),
    shape(389, make_double_helix),
    flat(390, draw_double_helix),
    animated(391, ANIMATED_FIGURES[0]),
    flat(392, draw_life_ring),
    animated(393, ANIMATED_FIGURES[1]),
    flat(394, draw_three_by_three_grid),
    animated(395, ANIMATED_FIGURES[2]),
    flat(396, draw_pointed_leaf),
    animated(397, ANIMATED_FIGURES[3]),
    flat(398, draw_plumb_bob),
    animated(399, ANIMATED_FIGURES[4]),
    flat(400, draw_lighthouse),
    animated(401, ANIMATED_FIGURES[5]),
    flat(402, draw_compact_disc),
    animated(403, ANIMATED_FIGURES[6]),
    flat(404, draw_skull),
    animated(405, ANIMATED_FIGURES[7]),
    flat(406, draw_two_rows_of_squares),
    animated(407, ANIMATED_FIGURES[8]),
    flat(408, draw_squid),
    animated(409, ANIMATED_FIGURES[9]),
    flat(410, draw_jellyfish),
    both(411, draw_cassette_tape),
    both(413, draw_archery_target),
    both(415, draw_vinyl_record),
    both(417, draw_tick_ring_eye),
    both(419, draw_kite),
    both(421, draw_baseball),
    both(423, draw_police_box),
    both(425, draw_rose),
    both(427, draw_sneaker),
    both(429, draw_boot),
    both(431, draw_piano_keyboard),
    both(433, draw_cloud),
    both(435, draw_tin_can),
    both(437, draw_iceberg),
    both(439, draw_bomb),
    both(441, draw_comb),
    both(443, draw_crossed_bars_over_rings),
    both(445, draw_mailbox),
    both(447, draw_ship_wheel),
    both(449, draw_flag),
    both(451, draw_popcorn),
    both(453, draw_teapot),
    both(455, draw_bracket_bell),
    both(457, draw_anvil),
    both(459, draw_stack_of_books),
    both(461, draw_sulfur_sign),
    both(463, draw_mercury_sign),
    both(465, draw_salt_sign),
    both(467, draw_orb_sign),
    both(469, draw_circled_pentagram),
    both(471, draw_female_sign),
    both(473, draw_eye_triangle),
    both(475, draw_tennis_ball),
    both(477, draw_round_bow_key),
    both(479, draw_arrow),
    shape(481, make_helix_spring),
    flat(482, draw_coil_spring),
    shape(483, make_coil),
    flat(484, draw_tight_coil_spring),
    shape(485, make_square_pyramid),
    flat(486, draw_tent),
    shape(487, make_prism_pair),
    marker(489, &shape_state.glass_ball_shape),
    shape(489, make_lens_sphere),
    shape(490, make_lens_disc),
    marker(491, &shape_state.mirror_ball_shape),
    shape(491, make_lens_sphere),
    shape(492, make_lens_disc),
    animated(493, ANIMATED_FIGURES[10]),
    flat(494, draw_fish),
    animated(495, ANIMATED_FIGURES[11]),
    flat(496, draw_scissors),
    animated(497, ANIMATED_FIGURES[12]),
    flat(498, draw_pointed_oval),
    animated(499, ANIMATED_FIGURES[13]),
    flat(500, draw_candle),
    animated(501, ANIMATED_FIGURES[14]),
    flat(502, draw_two_gears),
    animated(503, ANIMATED_FIGURES[15]),
    flat(504, draw_four_bladed_fan),
    refresh_animated(505),
    shape(505, [] { make_simplex(5); }),
    shape(506, [] { make_hypercube(4); }),
    shape(507, [] { make_hypercube(5); }),
    shape(508, [] { make_hypercube(6); }),
    shape(509, [] { make_cross_polytope(4); }),
    shape(510, [] { make_cross_polytope(5); }),
    shape(511, [] { make_cross_polytope(6); }),
    shape(512, make_24_cell),
    shape(513, [] { make_simplex(6); }),
    shape(514, make_asteroid),
    shape(515, make_asteroid),
    shape(516, make_asteroid),
    shape(517, make_asteroid),
    shape(518, make_asteroid),
    shape(519, make_asteroid),
    shape(520, make_asteroid),
    shape(521, make_asteroid),
    shape(522, make_asteroid),
    shape(523, make_asteroid),
    shape(524, make_asteroid),
    shape(525, make_asteroid),
    shape(526, make_asteroid),
    shape(527, make_asteroid),
    shape(528, make_asteroid),
    shape(529, make_asteroid),
    shape(530, make_asteroid),
    shape(531, make_asteroid),
};
// clang-format on

inline constexpr int32_t CATALOGUE_SIZE = 532; // entries the order registers

static void run_row(const CatalogueRow& row) {
    switch (row.kind) {
    case Registration::shape:
        row.make();
        return;
    case Registration::both:
        register_outline(row.drawing);
        return;
    case Registration::flat:
        register_outline_flat(row.drawing);
        return;
    case Registration::animated:
        register_animated_shape(row.figure);
        return;
    case Registration::marker:
        *row.marker = shape_state.catalogue.shape_count;
        return;
    case Registration::refresh_animated:
        refresh_animated_shapes(ANIMATED_START_TIME);
        return;
    }
}

// A row landing elsewhere than its index would shift every later shape: stop at once.
static void check_landing(int32_t expected, const char* what) {
    if (shape_state.catalogue.shape_count == expected) return;
    fprintf(stderr, "Prismfall: the catalogue order is broken: %s at %d, expected %d\n", what,
            shape_state.catalogue.shape_count, expected);
    abort();
}

void build_catalogue() {
    reset_catalogue();
    reset_animated_shapes();
    for (const CatalogueRow& row : CATALOGUE_ORDER) {
        check_landing(row.index, "a row lands");
        run_row(row);
    }
    check_landing(CATALOGUE_SIZE, "the build ends");
}

int catalogue_outlines(OutlineRegistration* out, int capacity) {
    int count = 0;
    for (const CatalogueRow& row : CATALOGUE_ORDER) {
        if (row.kind != Registration::both && row.kind != Registration::flat) continue;
        if (count < capacity) out[count] = {row.index, row.drawing, row.kind == Registration::both};
        ++count;
    }
    return count;
}
