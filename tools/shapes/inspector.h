// prismfall-shapes: the catalogue inspector. It builds the shape catalogue the way the program
// does at start-up and shows it: `list` prints one summary line per entry, `dump` prints one
// entry's vertices and edges, `sheet` renders a range of entries into a PNG contact sheet.
//
// This header owns the command line (the options record and its parsing against the built
// catalogue), the two text commands and the sheet's layout, the place of each cell's label
// included; the GL rendering lives in sheet.cpp and the PNG output in png_writer.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

inline constexpr int32_t SHEET_DEFAULT_CELL = 160;   // cell edge, pixels
inline constexpr int32_t SHEET_MIN_CELL = 32;        // smallest cell edge, pixels
inline constexpr int32_t SHEET_MAX_CELL = 1024;      // largest cell edge, pixels
inline constexpr int32_t SHEET_DEFAULT_COLUMNS = 16; // cells per sheet row
inline constexpr int32_t SHEET_MAX_COLUMNS = 64;     // most cells per sheet row
inline constexpr int32_t SHEET_MAX_WIDTH = 16384;    // widest sheet, pixels (columns x cell)
inline constexpr int32_t SHEET_MIN_LABEL = 12;       // shortest label strip under a cell, pixels
inline constexpr int32_t SHEET_LABEL_FRACTION = 8;   // label strip is cell / this, pixels
inline constexpr double SHEET_MAX_TIME = 1e6;        // largest --time either way, seconds
inline constexpr int INSPECTOR_ERROR_CAPACITY = 256; // bytes for one parse error line

// The label in each strip: the entry's catalogue index in the stroke font.
inline constexpr float SHEET_LABEL_TEXT_FILL = 0.75f;      // glyph height / strip height
inline constexpr float SHEET_LABEL_WIDTH_FILL = 0.9f;      // widest label's ink / cell edge
inline constexpr float SHEET_LABEL_LINE_PER_SIZE = 0.125f; // line width per pixel of glyph height
inline constexpr float SHEET_LABEL_MIN_LINE = 1.0f;        // thinnest label line, pixels
inline constexpr int SHEET_LABEL_CAPACITY = 12;            // bytes for an int32 in decimal, NUL

enum class InspectorCommand { help, list, dump, sheet };

// A parsed command line. Ranges are already checked against the built catalogue.
struct InspectorOptions {
    InspectorCommand command;
    int32_t index;          // dump: the entry to print
    const char* sheet_path; // sheet: the PNG to write; points into argv
    int32_t first;          // sheet: first entry drawn
    int32_t last;           // sheet: last entry drawn, inclusive
    int32_t cell;           // sheet: cell edge, pixels
    int32_t columns;        // sheet: cells per row as asked; the layout caps it by the entries
    double time;            // seconds on the animated figures' clock
};

// Where the cells of a sheet go. Each cell is a square drawing area with its label strip below.
struct SheetLayout {
    int32_t count;   // entries drawn
    int32_t columns; // cells per row
    int32_t rows;    // rows of cells
    int32_t cell;    // drawing square edge, pixels
    int32_t label;   // label strip height under each square, pixels
    int32_t width;   // image width, pixels
    int32_t height;  // image height, pixels
};

// One cell's label: its catalogue index in the stroke font, centred in the strip under the square.
struct SheetLabel {
    char text[SHEET_LABEL_CAPACITY]; // the index in decimal
    float x;                         // left of the first character cell, pixels from strip left
    float y;                         // baseline, pixels from the strip's bottom
    float size;                      // character cell edge (glyph height), pixels
    float line_width;                // pixels
};

// The one-line summary of the command line, as printed after every argument error.
extern const char* const INSPECTOR_USAGE;

// Parses argv[1..argc-1] into options. On a bad command line returns false with a one-line
// reason (no trailing newline) in error; options are then unspecified. Reads catalogue.shape_count,
// so the catalogue must be built first.
bool parse_inspector_args(int argc, const char* const* argv, InspectorOptions& options, char* error,
                          size_t error_capacity);

// `INDEX DIMS VERTICES EDGES RADIUS` per entry; RADIUS is the farthest vertex from the origin over
// the entry's dims coordinates.
void print_shape_list(FILE* out);

// The entry's vertices as `v c0 c1 ...` (dims coordinates) then its edges as `e a b`.
void print_shape_dump(FILE* out, int32_t index);

SheetLayout sheet_layout(const InspectorOptions& options);

// The label of catalogue entry index in a cell of the layout. The glyphs take a fixed share of
// the strip's height, shrunk where the index would not fit the cell's width, and the line width
// follows the glyph size.
SheetLabel sheet_label(const SheetLayout& layout, int32_t index);

// Draws entries first..last into the PNG at sheet_path. Returns the exit status: 0 when written,
// 1 when the file or the GL context could not be had (a message is then on standard error and no
// file is left behind).
int render_shape_sheet(const InspectorOptions& options);

// The whole tool: builds the catalogue, parses, runs the command. Returns the exit status: 0, 1
// on a failure to write the sheet, 2 on a bad command line.
int run_inspector(int argc, const char* const* argv);
