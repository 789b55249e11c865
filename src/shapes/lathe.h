// Lathe objects, modelled figures and asteroids: profiles turned about the y axis into rings
// (chess pieces, candle, mug, jar, vase, crystal, pineapple, battery) with a few strokes added by
// hand, the bowling ball, the grapes, the gyroscope, the hanging spring, and random convex rocks.
//
// A profile of c points of which s lie on the axis, turned with n segments, gives s + (c - s) n
// vertices. Every generator claims one catalogue slot and ends with finish_mesh.
#pragma once

#include "shapes/mesh.h"
#include "shapes/solids.h"

// A profile point: distance r from the y axis and height y.
struct ProfilePoint {
    double r, y;
};

extern const ProfilePoint PAWN_PROFILE[12];     // turned with 8 segments
extern const ProfilePoint ROOK_PROFILE[10];     // 8
extern const ProfilePoint BISHOP_PROFILE[14];   // 8
extern const ProfilePoint KING_PROFILE[12];     // 8
extern const ProfilePoint QUEEN_PROFILE[10];    // 8
extern const ProfilePoint CANDLE_PROFILE[10];   // 8
extern const ProfilePoint MUG_PROFILE[5];       // 10
extern const ProfilePoint JAR_PROFILE[10];      // 8
extern const ProfilePoint VASE_PROFILE[11];     // 8
extern const ProfilePoint CRYSTAL_PROFILE[6];   // 6
extern const ProfilePoint PINEAPPLE_PROFILE[7]; // 10
extern const ProfilePoint BATTERY_PROFILE[6];   // 12
extern const double GRAPE_CENTRES[6][2];        // (x, y) of each grape before the 0.1 drop

// Appends the surface of revolution: one vertex per axis point, a closed ring of n per other
// point, then fans or ring-to-ring edges between consecutive points.
void add_lathe(ShapeMesh& mesh, const ProfilePoint* profile, int count, int segments);

// Appends an octagon of the radius in the z = 0 plane and its closed ring edges.
void add_flat_circle(ShapeMesh& mesh, double cx, double cy, double radius);

// Appends P, then Q, then the edge between them.
void add_segment(ShapeMesh& mesh, Point3 p, Point3 q);

// Adds the edges of the convex hull of the mesh's vertices (first three coordinates): the three
// sides of every triangle that has no other vertex more than 1e-5 above its plane, or none more
// than 1e-5 below. Near-flat faces of four or more points thus also get their diagonals; a
// triangle of (nearly) collinear points is skipped. Duplicate edges are not repeated.
void add_hull_edges(ShapeMesh& mesh);

void make_lathe_shape(const ProfilePoint* profile, int count, int segments); // bare lathe
void make_king();           // 86 vertices, 170 edges
void make_candle();         // 70 vertices, 140 edges
void make_mug();            // 45 vertices, 83 edges
void make_rook();           // 74 vertices, 140 edges
void make_queen();          // 115 vertices, 179 edges
void make_pineapple();      // 66 vertices, 117 edges
void make_jar();            // 76 vertices, 145 edges
void make_bowling_ball();   // 114 vertices, 114 edges
void make_grapes();         // 74 vertices, 73 edges
void make_gyroscope();      // 55 vertices, 65 edges
void make_hanging_spring(); // 45 vertices, 42 edges
// One random rock: 7..26 points in a shell of radius 0.74..1 and the edges of their hull. Takes
// 1 + 3n values from rand() (the count, then height, angle and depth per point), each reduced to
// 0..32767 so that a platform with a wider rand range draws numbers of the same range.
void make_asteroid();
