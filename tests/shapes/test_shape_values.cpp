// Shape values, not only counts: the test writes out every vertex of the solids, the lathe
// objects and the modelled figures from their construction rules (rings at angle i of n,
// coordinate tables, profiles turned about the y axis, the strokes added by hand), finishes
// them as the catalogue does (centred on the vertex mean, the farthest vertex at radius 1, except
// the two lens meshes) and compares the generator's mesh vertex by vertex; an asteroid is
// replayed from a seed. The animated figures are checked at one key vertex each, at two times.
#include "shapes/animated.h"
#include "shapes/lathe.h"
#include "shapes/mesh.h"
#include "shapes/mesh_checks.h"
#include "shapes/random.h"
#include "shapes/solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

using prismfall::shape_state;

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double PHI = 1.6180339887;             // the golden ratio as the tables hold it
constexpr double COS_90 = 6.123233995736766e-17; // the double cosine of 90 degrees
constexpr double DEGREE = TWO_PI / 360.0;
constexpr float VERTEX_TOLERANCE = 2e-6f; // float storage of unit-sized coordinates
constexpr unsigned ASTEROID_SEED = 4242;

double angle(int i, int n) {
    return i * TWO_PI / n;
}

// The vertices a generator should write, in order, before finishing.
struct Expected {
    int dims = 3;
    std::vector<std::array<double, 6>> v;
    void add(double x, double y, double z) { v.push_back({x, y, z, 0, 0, 0}); }
    void add(std::array<double, 3> p) { add(p[0], p[1], p[2]); }
    // n points at angle i of n on the circle of radius r in the x-y plane, at height z.
    void ring_z(int n, double r, double z, double turn = 0.0) {
        for (int i = 0; i < n; ++i)
            add(r * std::cos(angle(i, n) + turn), r * std::sin(angle(i, n) + turn), z);
    }
    // The ring about an axis: in the plane across the axis, starting along U.
    void ring_about(std::array<double, 3> c, std::array<double, 3> axis, double r, int n) {
        const double l = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1]);
        std::array<double, 3> u = {1, 0, 0}, w = {0, axis[2], -axis[1]};
        if (l >= 1e-6) {
            u = {axis[1] / l, -axis[0] / l, 0};
            w = {axis[0] * axis[2] / l, axis[1] * axis[2] / l, -l};
        }
        for (int i = 0; i < n; ++i) {
            const double a = std::cos(angle(i, n)), b = std::sin(angle(i, n));
            add(c[0] + r * (a * u[0] + b * w[0]), c[1] + r * (a * u[1] + b * w[1]),
                c[2] + r * (a * u[2] + b * w[2]));
        }
    }
    // A profile of (r, y) turned with n segments about the y axis.
    void lathe(std::initializer_list<std::array<double, 2>> profile, int n) {
        for (const auto& [r, y] : profile) {
            if (r < 1e-4) {
                add(0, y, 0);
                continue;
            }
            for (int j = 0; j < n; ++j)
                add(r * std::cos(angle(j, n)), y, r * std::sin(angle(j, n)));
        }
    }
    // Three latitude circles at -45, 0 and 45 degrees about the y axis, 14 points each.
    void latitudes(double rho) {
        for (double lat : {-45.0, 0.0, 45.0}) {
            const double f = lat * DEGREE;
            for (int j = 0; j < 14; ++j)
                add(rho * std::cos(f) * std::cos(angle(j, 14)), rho * std::sin(f),
                    rho * std::cos(f) * std::sin(angle(j, 14)));
        }
    }
    void nucleus(double s) {
        add(s, 0, 0), add(-s, 0, 0), add(0, s, 0), add(0, -s, 0), add(0, 0, s), add(0, 0, -s);
    }
    // The catalogue's finishing: centred on the mean, the farthest vertex at radius 1.
    void finish() {
        double mean[6] = {};
        for (const auto& p : v)
            for (int k = 0; k < dims; ++k)
                mean[k] += p[k] / v.size();
        double largest = 0.0;
        for (auto& p : v) {
            double r2 = 0.0;
            for (int k = 0; k < dims; ++k) {
                p[k] -= mean[k];
                r2 += p[k] * p[k];
            }
            largest = std::max(largest, r2);
        }
        for (auto& p : v)
            for (int k = 0; k < dims; ++k)
                p[k] /= std::sqrt(largest);
    }
};

std::array<double, 3> unit_vector(double x, double y, double z) {
    const double l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l};
}

const double ICOSAHEDRON[12][3] = {
    {0, 1, PHI},  {0, 1, -PHI},  {0, -1, PHI}, {0, -1, -PHI}, {1, PHI, 0},  {1, -PHI, 0},
    {-1, PHI, 0}, {-1, -PHI, 0}, {PHI, 0, 1},  {PHI, 0, -1},  {-PHI, 0, 1}, {-PHI, 0, -1},
};
const double CUBE[8][3] = {
    {1, 1, 1},  {1, 1, -1},  {1, -1, 1},  {1, -1, -1},
    {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1},
};

struct ShapeCase {
    const char* name;
    std::function<void()> make;
    std::function<Expected()> expected;
    bool finished = true;
};

const ShapeCase SHAPES[] = {
    {"prism 5", [] { make_prism(5); },
     [] {
         Expected e;
         e.ring_z(5, 1, 1), e.ring_z(5, 1, -1);
         return e;
     }},
    {"antiprism 5", [] { make_antiprism(5); },
     [] {
         Expected e;
         e.ring_z(5, 1, 1), e.ring_z(5, 1, -1, 0.5 * TWO_PI / 5);
         return e;
     }},
    {"bipyramid 4", [] { make_bipyramid(4); },
     [] {
         Expected e;
         e.ring_z(4, 1, 0), e.add(0, 0, 1.25), e.add(0, 0, -1.25);
         return e;
     }},
    {"trapezohedron 5", [] { make_trapezohedron(5); },
     [] {
         Expected e;
         e.ring_z(5, 1, 0.45), e.ring_z(5, 1, -0.45, 0.5 * TWO_PI / 5);
         e.add(0, 0, 1.5), e.add(0, 0, -1.5);
         return e;
     }},
    {"elongated bipyramid 6", [] { make_elongated_bipyramid(6); },
     [] {
         Expected e;
         e.add(0, 0, 1), e.add(0, 0, -1), e.ring_z(6, 0.6, 0.35), e.ring_z(6, 0.6, -0.35);
         return e;
     }},
    {"starburst 8", [] { make_starburst(8); },
     [] {
         Expected e;
         e.add(0, 0, 0);
         for (int i = 0; i < 8; ++i) {
             const double r = i % 2 == 0 ? 1.0 : 0.6;
             e.add(r * std::cos(angle(i, 8)), r * std::sin(angle(i, 8)), 0);
         }
         e.add(0, 0, 0.7), e.add(0, 0, -0.7);
         return e;
     }},
    {"star twenty", [] { make_star_twenty(); },
     [] {
         Expected e;
         e.add(0, 0, 0);
         for (const auto& p : ICOSAHEDRON)
             e.add(unit_vector(p[0], p[1], p[2]));
         for (const auto& p : CUBE)
             e.add(unit_vector(p[0], p[1], p[2]));
         return e;
     }},
    {"slab", [] { make_slab(); },
     [] {
         Expected e;
         for (int i = 0; i < 8; ++i)
             e.add(i & 1 ? 0.22 : -0.22, i & 2 ? 1 : -1, i & 4 ? 0.06 : -0.06);
         return e;
     }},
    {"spike ball of cube corners, odd rays short", [] { make_spike_ball(1, 0.55, 0); },
     [] {
         Expected e;
         e.add(0, 0, 0);
         for (int i = 0; i < 8; ++i) { // x varies slowest
             const double c = i % 2 == 1 ? 0.55 : 1.0;
             const auto d = unit_vector(i & 4 ? 1 : -1, i & 2 ? 1 : -1, i & 1 ? 1 : -1);
             e.add(c * d[0], c * d[1], c * d[2]);
         }
         return e;
     }},
    {"capped spike ball", [] { make_capped_spike_ball(); },
     [] {
         Expected e;
         e.add(0, 0, 0);
         for (const auto& p : ICOSAHEDRON) {
             const auto d = unit_vector(p[0], p[1], p[2]);
             e.add(d), e.ring_about(d, d, 0.14, 5);
         }
         return e;
     }},
    {"molecule of axes", [] { make_molecule(0); },
     [] {
         Expected e;
         e.add(0, 0, 0), e.ring_about({0, 0, 0}, {0, 0, 1}, 0.2, 6);
         const std::array<double, 3> axes[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
         for (const auto& d : axes)
             e.add(d), e.ring_about(d, d, 0.17, 6);
         return e;
     }},
    {"circle cage 3 x 16", [] { make_circle_cage(3, 16); },
     [] {
         Expected e;
         for (int b = 0; b < 3; ++b) {
             const double f = b * TWO_PI / 2 / 3, s = b * TWO_PI / 9 + 0.3 * b;
             for (int j = 0; j < 16; ++j) {
                 const double t = angle(j, 16);
                 e.add(std::cos(t) * std::cos(s) + std::sin(t) * std::sin(f) * std::sin(s),
                       std::sin(t) * std::cos(f),
                       std::sin(t) * std::sin(f) * std::cos(s) - std::cos(t) * std::sin(s));
             }
         }
         return e;
     }},
    {"orthogonal rings", [] { make_orthogonal_rings(); },
     [] {
         Expected e;
         for (int c = 0; c < 3; ++c) {
             for (int j = 0; j < 22; ++j) {
                 const double a = std::cos(angle(j, 22)), b = std::sin(angle(j, 22));
                 if (c == 0) e.add(a, b, 0);
                 if (c == 1) e.add(a, 0, b);
                 if (c == 2) e.add(0, a, b);
             }
         }
         return e;
     }},
    {"electron atom", [] { make_electron_atom(); },
     [] {
         Expected e;
         for (int k = 0; k < 3; ++k) {
             const double a = 60.0 * k * DEGREE;
             for (int j = 0; j < 20; ++j) {
                 const double t = angle(j, 20);
                 e.add(std::cos(t), std::cos(a) * std::sin(t), std::sin(a) * std::sin(t));
             }
             const double b = (47.0 * k + 25.0) * DEGREE;
             const std::array<double, 3> p = {std::cos(b), std::cos(a) * std::sin(b),
                                              std::sin(a) * std::sin(b)};
             e.ring_about(p, p, 0.11, 5);
         }
         e.nucleus(0.13);
         return e;
     }},
    {"orbit atom 3 x 16", [] { make_orbit_atom(3, 16); },
     [] {
         Expected e;
         for (int b = 0; b < 3; ++b) {
             const double f = b * TWO_PI / 3, s = 0.4 + b * TWO_PI / 2 / 3;
             for (int j = 0; j < 16; ++j) {
                 const double t = angle(j, 16);
                 const double x = std::cos(t) * std::cos(f) - 0.42 * std::sin(t) * std::sin(f);
                 const double w = std::cos(t) * std::sin(f) + 0.42 * std::sin(t) * std::cos(f);
                 e.add(x, w * std::cos(s), w * std::sin(s));
             }
         }
         e.nucleus(0.12);
         return e;
     }},
    {"ringed planet, two rings", [] { make_ringed_planet(2, 0.4); },
     [] {
         Expected e;
         e.latitudes(0.6);
         for (int j = 0; j < 14; ++j)
             e.add(0.6 * std::cos(angle(j, 14)), 0.6 * std::sin(angle(j, 14)), 0);
         for (int j = 0; j < 14; ++j)
             e.add(0.6 * std::cos(angle(j, 14)) * COS_90, 0.6 * std::sin(angle(j, 14)),
                   -0.6 * std::cos(angle(j, 14)));
         for (int h = 0; h < 2; ++h) {
             const double r = 1 + 0.2 * h;
             for (int j = 0; j < 22; ++j) {
                 const double t = angle(j, 22);
                 e.add(r * std::cos(t), -r * std::sin(t) * std::sin(0.4),
                       r * std::sin(t) * std::cos(0.4));
             }
         }
         return e;
     }},
    {"torus", [] { make_torus(); },
     [] {
         Expected e;
         for (int i = 0; i < 16; ++i) {
             for (int j = 0; j < 8; ++j) {
                 const double a = 0.72 + 0.27 * std::cos(angle(j, 8));
                 e.add(a * std::cos(angle(i, 16)), 0.27 * std::sin(angle(j, 8)),
                       a * std::sin(angle(i, 16)));
             }
         }
         return e;
     }},
    {"hypercube 4", [] { make_hypercube(4); },
     [] {
         Expected e;
         e.dims = 4;
         for (int v = 0; v < 16; ++v)
             e.v.push_back(
                 {v & 1 ? 1. : -1., v & 2 ? 1. : -1., v & 4 ? 1. : -1., v & 8 ? 1. : -1., 0, 0});
         return e;
     }},
    {"lens sphere", [] { make_lens_sphere(); },
     [] {
         Expected e;
         e.latitudes(0.9);
         e.ring_z(14, 0.9, 0);
         return e;
     },
     false},
    {"lens disc", [] { make_lens_disc(); },
     [] {
         Expected e;
         e.ring_z(22, 0.95, 0);
         return e;
     },
     false},
    {"crystal", [] { make_lathe_shape(CRYSTAL_PROFILE, 6, 6); },
     [] {
         Expected e;
         e.lathe({{0, -1.05}, {0.3, -0.7}, {0.45, -0.5}, {0.45, 0.5}, {0.3, 0.7}, {0, 1.05}}, 6);
         return e;
     }},
    {"pawn", [] { make_lathe_shape(PAWN_PROFILE, 12, 8); },
     [] {
         Expected e;
         e.lathe({{0, -1},
                  {0.36, -1},
                  {0.32, -0.86},
                  {0.15, -0.76},
                  {0.12, -0.45},
                  {0.22, -0.36},
                  {0.11, -0.28},
                  {0.19, -0.12},
                  {0.25, 0},
                  {0.22, 0.13},
                  {0.1, 0.27},
                  {0, 0.33}},
                 8);
         return e;
     }},
    {"battery", [] { make_lathe_shape(BATTERY_PROFILE, 6, 12); },
     [] {
         Expected e;
         e.lathe({{0, -1}, {0.4, -1}, {0.4, 0.85}, {0.15, 0.85}, {0.15, 1}, {0, 1}}, 12);
         return e;
     }},
    {"king", [] { make_king(); },
     [] {
         Expected e;
         e.lathe({{0, -1},
                  {0.38, -1},
                  {0.34, -0.85},
                  {0.17, -0.72},
                  {0.14, -0.35},
                  {0.25, -0.25},
                  {0.12, -0.18},
                  {0.2, 0.05},
                  {0.27, 0.28},
                  {0.18, 0.5},
                  {0.16, 0.6},
                  {0, 0.6}},
                 8);
         e.add(0, 0.6, 0), e.add(0, 1, 0), e.add(-0.13, 0.84, 0), e.add(0.13, 0.84, 0);
         return e;
     }},
    {"candle", [] { make_candle(); },
     [] {
         Expected e;
         e.lathe({{0, -1},
                  {0.42, -1},
                  {0.36, -0.85},
                  {0.12, -0.7},
                  {0.1, -0.2},
                  {0.2, -0.05},
                  {0.13, 0.02},
                  {0.11, 0.08},
                  {0.11, 0.62},
                  {0, 0.62}},
                 8);
         e.add(0, 0.62, 0), e.add(0.07, 0.75, 0), e.add(0, 0.92, 0), e.add(-0.07, 0.75, 0);
         return e;
     }},
    {"mug", [] { make_mug(); },
     [] {
         Expected e;
         e.lathe({{0, -0.6}, {0.46, -0.6}, {0.5, -0.45}, {0.46, 0.5}, {0.4, 0.5}}, 10);
         e.add(0.5, 0.25, 0), e.add(0.85, 0.2, 0), e.add(0.88, -0.1, 0), e.add(0.55, -0.3, 0);
         return e;
     }},
    {"rook", [] { make_rook(); },
     [] {
         Expected e;
         e.lathe({{0, -1},
                  {0.4, -1},
                  {0.34, -0.84},
                  {0.19, -0.68},
                  {0.19, 0.35},
                  {0.33, 0.5},
                  {0.33, 0.82},
                  {0.24, 0.82},
                  {0.24, 0.6},
                  {0, 0.6}},
                 8);
         for (int i = 0; i < 4; ++i) {
             const double c = std::cos(angle(i, 4)), s = std::sin(angle(i, 4));
             e.add(0.3 * c, 0.82, 0.3 * s), e.add(0.3 * c, 0.95, 0.3 * s);
         }
         return e;
     }},
    {"queen", [] { make_queen(); },
     [] {
         Expected e;
         e.lathe({{0, -1},
                  {0.38, -1},
                  {0.34, -0.85},
                  {0.17, -0.72},
                  {0.14, -0.35},
                  {0.25, -0.25},
                  {0.12, -0.18},
                  {0.22, 0.1},
                  {0.29, 0.38},
                  {0.3, 0.52}},
                 8);
         for (int i = 0; i < 7; ++i) {
             const double c = std::cos(angle(i, 7)), s = std::sin(angle(i, 7));
             e.add(0.28 * c, 0.52, 0.28 * s), e.add(0.3 * c, 0.74, 0.3 * s);
             e.ring_about({0.3 * c, 0.74, 0.3 * s}, {c, 0.3, s}, 0.05, 4);
         }
         return e;
     }},
    {"pineapple", [] { make_pineapple(); },
     [] {
         Expected e;
         e.lathe({{0, -1},
                  {0.25, -0.85},
                  {0.42, -0.5},
                  {0.45, 0.1},
                  {0.34, 0.4},
                  {0.18, 0.55},
                  {0, 0.55}},
                 10);
         for (int i = 0; i < 6; ++i) {
             const double c = std::cos(angle(i, 6)), s = std::sin(angle(i, 6));
             e.add(0.12 * c, 0.55, 0.12 * s), e.add(0.22 * c, 0.95, 0.22 * s);
         }
         e.add(0, 0.55, 0), e.add(0, 1.05, 0);
         return e;
     }},
    {"jar", [] { make_jar(); },
     [] {
         Expected e;
         e.lathe({{0, -1},
                  {0.35, -0.95},
                  {0.4, -0.75},
                  {0.34, -0.6},
                  {0.36, 0.45},
                  {0.3, 0.6},
                  {0.34, 0.72},
                  {0.18, 0.82},
                  {0.12, 0.9},
                  {0, 0.9}},
                 8);
         for (int j = 0; j < 8; ++j)
             e.add(0.13 * std::cos(angle(j, 8)), 1.05 + 0.13 * std::sin(angle(j, 8)), 0);
         e.add(0, 0.9, 0), e.add(0, 0.92, 0);
         return e;
     }},
    {"bowling ball", [] { make_bowling_ball(); },
     [] {
         Expected e;
         for (int i = 1; i <= 4; ++i) {
             const double f = i * TWO_PI / 2 / 5 - TWO_PI / 4;
             for (int j = 0; j < 16; ++j)
                 e.add(std::cos(f) * std::cos(angle(j, 16)), std::sin(f),
                       std::cos(f) * std::sin(angle(j, 16)));
         }
         e.ring_z(16, 1, 0);
         for (int j = 0; j < 16; ++j)
             e.add(std::cos(angle(j, 16)) * COS_90, std::sin(angle(j, 16)),
                   -std::cos(angle(j, 16)));
         for (const auto& [x, y] : {std::array<double, 2>{-0.2, 0.25}, {0.2, 0.25}, {0, -0.05}}) {
             const std::array<double, 3> p = {x, y, std::sqrt(std::max(1 - x * x - y * y, 0.0))};
             e.ring_about(p, p, 0.1, 6);
         }
         return e;
     }},
    {"grapes", [] { make_grapes(); },
     [] {
         Expected e;
         const double centres[6][2] = {{-0.42, 0.35}, {0, 0.4},  {0.42, 0.35},
                                       {-0.24, 0},    {0.24, 0}, {0, -0.34}};
         for (const auto& c : centres) {
             for (int j = 0; j < 6; ++j)
                 e.add(c[0] + 0.26 * std::cos(angle(j, 6)),
                       c[1] - 0.1 + 0.26 * std::sin(angle(j, 6)), 0);
             for (int j = 0; j < 6; ++j)
                 e.add(c[0] + 0.26 * std::cos(angle(j, 6)), c[1] - 0.1,
                       0.26 * std::sin(angle(j, 6)));
         }
         e.add(0, 0.5, 0), e.add(0, 0.8, 0);
         return e;
     }},
    {"gyroscope", [] { make_gyroscope(); },
     [] {
         Expected e;
         e.ring_z(16, 0.55, -0.08), e.ring_z(16, 0.55, 0.08);
         e.add(0, 0, 0), e.add(0, 0, -0.78), e.add(0, 0, 0.78);
         for (int i = 0; i < 20; ++i)
             e.add(0.78 * std::cos(angle(i, 20)), 0, 0.78 * std::sin(angle(i, 20)));
         return e;
     }},
    {"hanging spring", [] { make_hanging_spring(); },
     [] {
         Expected e;
         for (int k = 0; k <= 40; ++k) {
             const double a = k / 40.0 * TWO_PI * 4;
             e.add(0.2 * std::cos(a), 0.55 - 1.3 * k / 40, 0.2 * std::sin(a));
         }
         e.add(0, 0.55, 0), e.add(0, 0.88, 0), e.add(-0.45, 0.88, 0), e.add(0.45, 0.88, 0);
         return e;
     }},
    // A rock from a seed: a count draw, then three draws per point (height, angle, radius).
    {"asteroid",
     [] {
         srand(ASTEROID_SEED);
         make_asteroid();
     },
     [] {
         Expected e;
         srand(ASTEROID_SEED);
         const int n = random_draw() % 20 + 7;
         for (int i = 0; i < n; ++i) {
             const int a = random_draw(), b = random_draw(), c = random_draw();
             const double y = (double)(a / 32767.0f) * 2 - 1;
             const double rho = std::sqrt(1 - y * y);
             const double turn = (double)(b / 32767.0f) * TWO_PI;
             const double s = (double)(c / 32767.0f) * 0.26 + 0.74;
             e.add(rho * std::cos(turn) * s, rho * std::sin(turn) * s, y * s);
         }
         return e;
     }},
};

class ShapeValues : public FreshCatalogueTest {};

TEST_F(ShapeValues, EveryVertexFollowsItsConstruction) {
    for (const ShapeCase& c : SHAPES) {
        SCOPED_TRACE(c.name);
        reset_catalogue();
        c.make();
        ASSERT_EQ(shape_state.catalogue.shape_count, 1);
        const ShapeMesh& mesh = shape_state.catalogue.meshes[0];
        Expected e = c.expected();
        if (c.finished) e.finish();
        ASSERT_EQ(mesh.dims, e.dims);
        ASSERT_EQ(mesh.vertex_count, (int)e.v.size());
        for (int i = 0; i < mesh.vertex_count; ++i)
            for (int k = 0; k < e.dims; ++k)
                EXPECT_NEAR(mesh.vertices[i][k], e.v[i][k], VERTEX_TOLERANCE)
                    << "vertex " << i << ", coordinate " << k;
    }
}

// One vertex of a figure that moves, where it should be at time t.
struct KeyVertex {
    const char* figure;
    AnimatedCallback animate;
    int vertex;
    std::function<std::array<double, 3>(float t)> at;
    bool either_side_in_z = false; // z compared by its size only
};

// The tilt about x by a, then the turn about y by b, of the point (x, y, z).
std::array<double, 3> tilt_and_turn(double x, double y, double z, double a, double b) {
    const double y1 = y * std::cos(a) - z * std::sin(a), z1 = y * std::sin(a) + z * std::cos(a);
    return {x * std::cos(b) + z1 * std::sin(b), y1, z1 * std::cos(b) - x * std::sin(b)};
}

const KeyVertex KEY_VERTICES[] = {
    {"pulsing icosahedron", animate_pulsing_icosahedron, 0,
     [](float t) -> std::array<double, 3> {
         const double r = 0.55 + 0.42 * (0.5 + 0.5 * std::sin(1.3 * t));
         const double k = r / 1.9021130325478641;
         return {0, k, std::numbers::phi * k};
     }},
    {"twisting cube lattice, a top corner", animate_twisting_cube_lattice, 18,
     [](float t) -> std::array<double, 3> {
         const double a = (1 - std::cos(t)) * 0.7853982; // layer 2, z -0.6, x -0.6
         return {-0.6 * std::cos(a) - 0.6 * std::sin(a), 0.6,
                 -0.6 * std::cos(a) + 0.6 * std::sin(a)};
     }},
    {"spinning top, first ring", animate_spinning_top, 1,
     [](float t) { return tilt_and_turn(0.55, -0.1, 0, 0.18, 4.5 * t); }},
    {"square top, first ring", animate_square_top, 1,
     [](float t) {
         return tilt_and_turn(0.5 * std::cos(TWO_PI / 8), -0.2, 0.5 * std::sin(TWO_PI / 8), 0.2,
                              5.0 * t);
     }},
    {"lighthouse, first beam end", animate_lighthouse, 26,
     [](float t) -> std::array<double, 3> {
         return {2.4 * std::cos(1.6 * t - 0.12), 0.55, 2.4 * std::sin(1.6 * t - 0.12)};
     }},
    {"blinking eye, upper lid", animate_blinking_eye, 78,
     [](float t) -> std::array<double, 3> {
         const double p = std::fmod(t, 3.2f);
         return {0.9, 0.9 * std::fabs(p - 0.15) / 0.15, 0.4};
     }},
    {"head, jaw", animate_head_with_jaw, 36,
     [](float t) -> std::array<double, 3> {
         const double s = std::sin(7.0f * t);
         return {0.45, -0.2 - ((s * 0.5 + 0.5) * 0.12 + 0.12), 0};
     }},
    {"chattering jaws, upper front row", animate_chattering_jaws, 18,
     [](float t) -> std::array<double, 3> {
         return {-0.7, (std::sin(8.0f * t) * 0.5 + 0.5) * 0.18 + 0.18, 0.15};
     }},
    {"octopus, first tentacle's end", animate_octopus, 27,
     [](float t) -> std::array<double, 3> {
         const double a = 0.25 * std::sin(4 * t + 6 * 4 / 6.0);
         return {std::cos(a), 0.45 - 1.4, std::sin(a)};
     }},
    {"jellyfish, first tentacle's end", animate_jellyfish, 43,
     [](float t) -> std::array<double, 3> {
         return {0.6 + 0.04 * std::sin(3.5 * t + 5.0), 0.05 - 1.3, 0};
     }},
    {"fish, upper tail tip", animate_fish, 49,
     [](float t) -> std::array<double, 3> {
         return {0.95, 0.45 * std::sin(5.0f * t) + 0.42, 0};
     }},
    {"fish, eye", animate_fish, 52,
     [](float) -> std::array<double, 3> {
         return {-0.55 + 0.06, 0.12, 0.22};
     }},
    {"scissors, first blade tip", animate_scissors, 1,
     [](float t) -> std::array<double, 3> {
         const double a = (std::sin(4.0f * t) * 0.5 + 0.5) * 0.28 + 0.28;
         return {-0.95 * std::sin(a), 0.95 * std::cos(a), 0};
     }},
    {"flame, middle of the rising side", animate_flame, 4,
     [](float t) -> std::array<double, 3> {
         const double w = 0.42 * std::sin(3.14159 * 4 / 8) * (1.3 - 0.6 * 4 / 8) +
                          0.07 * (4 / 8.0) * std::sin(4 + 11 * t);
         return {w, 0, 0};
     }},
    // Turned a quarter about y into the y-z plane: the width lies along z, on either side.
    {"flame, middle of the crossing outline", animate_flame, 22,
     [](float t) -> std::array<double, 3> {
         const double w = 0.42 * std::sin(3.14159 * 4 / 8) * (1.3 - 0.6 * 4 / 8) +
                          0.07 * (4 / 8.0) * std::sin(4 + 11 * t + 3.0f);
         return {0, 0, w};
     },
     true},
    {"lighter, flame", animate_lighter, 15,
     [](float t) -> std::array<double, 3> {
         const double x = 0.18 * std::sin(3.14159 * 3 / 6) * (1.3 - 0.6 * 3 / 6) +
                          0.05 * (3 / 6.0) * std::sin(3 + 13 * t);
         return {x, 0.7 * 3 / 6 + 0.1, 0.054};
     }},
    {"gears, first tooth", animate_meshing_gears, 0,
     [](float t) -> std::array<double, 3> {
         return {-0.5 + 0.5 * std::cos(1.4 * t), 0.5 * std::sin(1.4 * t), 0};
     }},
    {"fan, first blade tip", animate_fan, 22,
     [](float t) -> std::array<double, 3> {
         const double b = 8 * t;
         return {0.9 * std::cos(b) - 0.25 * std::sin(b), 0.9 * std::sin(b) + 0.25 * std::cos(b), 0};
     }},
};

TEST_F(ShapeValues, AnimatedFiguresMoveTheirKeyVertexOnTheClock) {
    for (const KeyVertex& key : KEY_VERTICES) {
        // The eye's lid exists only while it blinks: 0.1 s and 0.25 s into a blink.
        const bool eye = key.animate == animate_blinking_eye;
        for (float t : eye ? std::array<float, 2>{3.3f, 6.65f} : std::array<float, 2>{0.7f, 2.9f}) {
            SCOPED_TRACE(std::string(key.figure) + " at " + std::to_string(t));
            ShapeMesh& mesh = claim_shape();
            key.animate(mesh, t);
            ASSERT_GT(mesh.vertex_count, key.vertex);
            const std::array<double, 3> want = key.at(t);
            for (int k = 0; k < 3; ++k) {
                const double got = mesh.vertices[key.vertex][k];
                EXPECT_NEAR(k == 2 && key.either_side_in_z ? std::fabs(got) : got, want[k], 2e-5)
                    << "coordinate " << k;
            }
        }
    }
}

} // namespace
