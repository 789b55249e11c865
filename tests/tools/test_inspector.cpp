// The catalogue inspector: exact list and dump text on a small registered catalogue, rejection of
// bad command lines (in-process and through the built tool), and contact sheets rendered on a
// real GL context and read back from the PNG, their index labels included.
#include "shapes/inspector.h"

#include "shapes/catalogue.h"
#include "shapes/mesh.h"
#include "support/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using prismfall::shape_state;

namespace {

// Catalogue used by most tests: 0 a finished cube; 1 a four-dimensional square pyramid kept at
// raw coordinates, its apex up along y and far out along w, so its radius differs from its 3-D
// shadow's (1.5 against 0.9) and its drawing shows which way is up; 2 a slot with no vertices, as
// a per-frame shape before its first refresh.
void register_fixture() {
    reset_catalogue();
    ShapeMesh& cube = claim_shape();
    for (int v = 0; v < 8; ++v) {
        mesh_add_vertex(cube, v & 1 ? 1.0 : -1.0, v & 2 ? 1.0 : -1.0, v & 4 ? 1.0 : -1.0);
    }
    finish_mesh(cube);
    mesh_connect_nearest(cube);
    ShapeMesh& pyramid = claim_shape();
    pyramid.dims = 4;
    const double corners[5][4] = {{0.6, 0.6, 0, 0},
                                  {-0.6, 0.6, 0, 0},
                                  {-0.6, -0.6, 0, 0},
                                  {0.6, -0.6, 0, 0},
                                  {0, 0.9, 0, 1.2}};
    for (const auto& corner : corners)
        mesh_add_vertex(pyramid, corner, 4);
    for (int i = 0; i < 4; ++i) {
        mesh_add_edge(pyramid, i, (i + 1) % 4);
        mesh_add_edge(pyramid, i, 4);
    }
    claim_shape();
}

// What print writes to a stream, byte for byte (a binary file: no line-end translation).
template <typename Print> std::string capture(Print print) {
    TempDir folder;
    const std::string path = folder.file("printed");
    FILE* stream = fopen(path.c_str(), "wb");
    if (!stream) return "(no stream)";
    print(stream);
    fclose(stream);
    return read_file(path);
}

struct Parsed {
    bool ok;
    InspectorOptions options;
    std::string error;
};

Parsed parse(std::vector<const char*> args) {
    args.insert(args.begin(), "prismfall-shapes");
    Parsed parsed{};
    char error[INSPECTOR_ERROR_CAPACITY] = "";
    parsed.ok =
        parse_inspector_args((int)args.size(), args.data(), parsed.options, error, sizeof error);
    parsed.error = error;
    return parsed;
}

TEST(InspectorText, ListGivesCountsAndRadiusOverAllDims) {
    register_fixture();
    EXPECT_EQ(capture(print_shape_list), "0 3 8 12 1.0000\n"
                                         "1 4 5 8 1.5000\n"
                                         "2 3 0 0 0.0000\n");
}

TEST(InspectorText, DumpGivesDimsCoordinatesThenEdges) {
    register_fixture();
    EXPECT_EQ(capture([](FILE* out) { print_shape_dump(out, 0); }),
              "v -0.577350 -0.577350 -0.577350\n"
              "v 0.577350 -0.577350 -0.577350\n"
              "v -0.577350 0.577350 -0.577350\n"
              "v 0.577350 0.577350 -0.577350\n"
              "v -0.577350 -0.577350 0.577350\n"
              "v 0.577350 -0.577350 0.577350\n"
              "v -0.577350 0.577350 0.577350\n"
              "v 0.577350 0.577350 0.577350\n"
              "e 0 1\ne 0 2\ne 0 4\ne 1 3\ne 1 5\ne 2 3\n"
              "e 2 6\ne 3 7\ne 4 5\ne 4 6\ne 5 7\ne 6 7\n");
    EXPECT_EQ(capture([](FILE* out) { print_shape_dump(out, 1); }),
              "v 0.600000 0.600000 0.000000 0.000000\n"
              "v -0.600000 0.600000 0.000000 0.000000\n"
              "v -0.600000 -0.600000 0.000000 0.000000\n"
              "v 0.600000 -0.600000 0.000000 0.000000\n"
              "v 0.000000 0.900000 0.000000 1.200000\n"
              "e 0 1\ne 0 4\ne 1 2\ne 1 4\ne 2 3\ne 2 4\ne 0 3\ne 3 4\n");
    EXPECT_EQ(capture([](FILE* out) { print_shape_dump(out, 2); }), "");
}

TEST(InspectorArgs, AcceptsOptionsInAnyOrderWithDefaults) {
    register_fixture();
    const Parsed list = parse({"list", "--time", "2.5"});
    ASSERT_TRUE(list.ok) << list.error;
    EXPECT_EQ(list.options.command, InspectorCommand::list);
    EXPECT_DOUBLE_EQ(list.options.time, 2.5);

    const Parsed dump = parse({"dump", "--time", "-1e1", "2"});
    ASSERT_TRUE(dump.ok) << dump.error;
    EXPECT_EQ(dump.options.index, 2);
    EXPECT_DOUBLE_EQ(dump.options.time, -10.0);

    const Parsed plain = parse({"sheet", "out.png"});
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_STREQ(plain.options.sheet_path, "out.png");
    EXPECT_EQ(plain.options.first, 0);
    EXPECT_EQ(plain.options.last, 2);
    EXPECT_EQ(plain.options.cell, 160);
    EXPECT_EQ(plain.options.columns, 16);
    EXPECT_DOUBLE_EQ(plain.options.time, 0.0);

    const Parsed full = parse({"sheet", "--cell", "32", "out.png", "--first", "1", "--columns",
                               "64", "--last", "1", "--time", "0.25"});
    ASSERT_TRUE(full.ok) << full.error;
    EXPECT_EQ(full.options.first, 1);
    EXPECT_EQ(full.options.last, 1);
    EXPECT_EQ(full.options.cell, 32);
    EXPECT_EQ(full.options.columns, 64);
    EXPECT_DOUBLE_EQ(full.options.time, 0.25);
}

TEST(InspectorArgs, RejectsBadCommandLinesWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason; // a piece the one-line error must hold
    };
    const Case cases[] = {
        {{}, "no command"},
        {{"draw"}, "unknown command 'draw'"},
        {{"list", "extra"}, "unexpected argument 'extra'"},
        {{"list", "--cell", "64"}, "unknown option '--cell'"},
        {{"list", "--time"}, "needs a value"},
        {{"dump"}, "needs an INDEX"},
        {{"dump", "one"}, "'one'"},
        {{"dump", "3"}, "out of range 0..2"},
        {{"dump", "-1"}, "out of range"},
        {{"dump", "1", "2"}, "unexpected argument '2'"},
        {{"dump", "1", "--time", "soon"}, "'soon'"},
        {{"dump", "1", "--time", "nan"}, "within"},
        {{"dump", "1", "--time", "1e300"}, "within"},
        {{"dump", "1", "--time", "inf"}, "within"},
        {{"dump", "1", "--time", "1e999"}, "within"},
        {{"sheet"}, "FILE.png"},
        {{"sheet", "a.png", "--bogus", "1"}, "unknown option '--bogus'"},
        {{"sheet", "a.png", "--first", "2", "--last", "1"}, "after"},
        {{"sheet", "a.png", "--first", "3"}, "--first 3 is out of range"},
        {{"sheet", "a.png", "--last", "-1"}, "--last -1 is out of range"},
        {{"sheet", "a.png", "--cell", "31"}, "--cell 31"},
        {{"sheet", "a.png", "--cell", "1025"}, "--cell 1025"},
        {{"sheet", "a.png", "--cell", "64x"}, "'64x'"},
        {{"sheet", "a.png", "--cell", " 64"}, "whole number"},
        {{"sheet", "a.png", "--cell", "99999999999"}, "whole number"},
        {{"sheet", "a.png", "--columns", "0"}, "--columns 0"},
        {{"sheet", "a.png", "--columns", "65"}, "--columns 65"},
    };
    register_fixture();
    for (const Case& c : cases) {
        std::string line;
        for (const char* arg : c.args)
            line += std::string(" ") + arg;
        const Parsed parsed = parse(c.args);
        EXPECT_FALSE(parsed.ok) << line;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << line << " -> " << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << line;
    }
}

TEST(InspectorArgs, EmptyCatalogueHasNothingToDumpOrDraw) {
    reset_catalogue();
    EXPECT_NE(parse({"dump", "0"}).error.find("empty"), std::string::npos);
    EXPECT_NE(parse({"sheet", "a.png"}).error.find("no entries"), std::string::npos);
    EXPECT_TRUE(parse({"list"}).ok);
}

TEST(InspectorArgs, SheetWidthIsCappedAfterFittingColumnsToTheRange) {
    reset_catalogue();
    for (int i = 0; i < 17; ++i)
        claim_shape();
    EXPECT_TRUE(parse({"sheet", "a.png", "--cell", "1024"}).ok); // 16 columns: 16384 pixels
    EXPECT_NE(parse({"sheet", "a.png", "--cell", "1024", "--columns", "17"}).error.find("limit"),
              std::string::npos);
    EXPECT_TRUE(parse({"sheet", "a.png", "--cell", "1024", "--columns", "64", "--last", "15"}).ok);
}

TEST(InspectorTool, BadCommandLinesExitTwoWithTheUsageLine) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"list", "--columns", "3"},
        {"dump", "1000000"},
        {"sheet", "x.png", "--cell", "abc"},
    };
    for (const auto& args : cases) {
        const ProcessResult result = run_process(PRISMFALL_SHAPES_PATH, args);
        std::string line;
        for (const std::string& arg : args)
            line += " " + arg;
        EXPECT_EQ(result.status, 2) << line;
        EXPECT_EQ(result.out, "") << line;
        const std::string usage = std::string(INSPECTOR_USAGE) + "\n";
        ASSERT_GT(result.err.size(), usage.size()) << line;
        EXPECT_EQ(result.err.rfind("prismfall-shapes: ", 0), 0u) << result.err;
        EXPECT_EQ(result.err.substr(result.err.size() - usage.size()), usage) << line;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - usage.size() - 1) << result.err;
    }
}

TEST(InspectorTool, ListHasOneLinePerBuiltEntry) {
    build_catalogue();
    const int32_t expected_lines = shape_state.catalogue.shape_count;
    const ProcessResult result = run_process(PRISMFALL_SHAPES_PATH, {"list"});
    EXPECT_EQ(result.status, 0) << result.err;
    int32_t lines = 0;
    for (char c : result.out)
        lines += c == '\n';
    EXPECT_EQ(lines, expected_lines);
    const ProcessResult help = run_process(PRISMFALL_SHAPES_PATH, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, std::string(INSPECTOR_USAGE) + "\n");
}

// The pulsing icosahedron (391) changes with the time asked for; the fixed tetrahedron (0) not.
TEST(InspectorTool, TimePosesTheAnimatedFiguresOnly) {
    const auto dump = [](const char* index, const char* time) {
        const ProcessResult result =
            run_process(PRISMFALL_SHAPES_PATH, {"dump", index, "--time", time});
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    };
    EXPECT_NE(dump("391", "0"), dump("391", "1.5"));
    EXPECT_EQ(dump("391", "0"), run_process(PRISMFALL_SHAPES_PATH, {"dump", "391"}).out);
    EXPECT_EQ(dump("0", "0"), dump("0", "1.5"));
}

// The ink of an index (its glyphs and the gaps between them) lies centred inside the cell and its
// strip at every cell size, shrinking to the width for an index too long for the strip's height.
TEST(InspectorSheet, LabelsFitCentredInTheirStrip) {
    struct Case {
        int32_t cell;
        int32_t index;
        const char* text;
        float size; // glyph height, pixels
    };
    const Case cases[] = {
        {32, 0, "0", 9.0f},                    // smallest cell, 12-pixel strip
        {32, 531, "531", 9.0f},                // the last built entry in the smallest cell
        {32, 2147483647, "2147483647", 2.98f}, // too wide for the strip's height: fits the cell
        {96, 47, "47", 9.0f},                  // still the shortest strip
        {160, 719, "719", 15.0f},              // default cell, last catalogue slot, 20-pixel strip
        {1024, 5, "5", 96.0f},                 // largest cell, 128-pixel strip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell) + " index " + c.text);
        InspectorOptions options{InspectorCommand::sheet, 0, "x.png", 0, 0, c.cell, 1, 0.0};
        const SheetLayout layout = sheet_layout(options);
        const SheetLabel label = sheet_label(layout, c.index);
        EXPECT_STREQ(label.text, c.text);
        EXPECT_NEAR(label.size, c.size, 0.01f);
        const float ink = label.size * ((float)strlen(c.text) - 1.0f / 3.0f);
        EXPECT_GE(label.x, 0.0f);
        EXPECT_LE(label.x + ink, (float)layout.cell);
        EXPECT_LE(std::fabs(label.x - ((float)layout.cell - label.x - ink)), 1.0f);
        EXPECT_GE(label.y, 0.0f);
        EXPECT_LE(label.y + label.size, (float)layout.label);
        EXPECT_LE(std::fabs(label.y - ((float)layout.label - label.y - label.size)), 1.0f);
        EXPECT_GE(label.line_width, 1.0f);
    }
}

TEST(InspectorSheet, FailureToOpenTheFileOrStartGlfwIsStatusOneAndLeavesNoFile) {
    register_fixture();
    TempDir dir;
    const std::string missing_folder = dir.file("no-such-folder/sheet.png");
    Parsed parsed = parse({"sheet", missing_folder.c_str()});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(render_shape_sheet(parsed.options), 1);

#ifndef _WIN32 // a Windows session always has its desktop
    const std::string path = dir.file("sheet.png");
    parsed = parse({"sheet", path.c_str()});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ScopedEnv no_display("DISPLAY", nullptr);
    ScopedEnv no_wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(render_shape_sheet(parsed.options), 1);
    EXPECT_FALSE(file_exists(path));
#endif
}

// An RGB 8-bit image read back from a PNG; any other pixel format fails the read.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

bool read_rgb_png(const std::string& path, Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    const bool rgb8 = png.format == PNG_FORMAT_RGB;
    png.format = PNG_FORMAT_RGB;
    image.width = (int)png.width;
    image.height = (int)png.height;
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return false;
    return rgb8;
}

// The program's near-black blue (0.006, 0.01, 0.035) as 8-bit channels; one step of rounding
// slack either way.
bool is_background(const uint8_t* p) {
    return abs(p[0] - 2) <= 1 && abs(p[1] - 3) <= 1 && abs(p[2] - 9) <= 1;
}

bool is_bright(const uint8_t* p) {
    return p[0] >= 100 || p[1] >= 100 || p[2] >= 100;
}

struct Box {
    int x0, y0, x1, y1; // half-open, pixels
};

int count_bright(const Image& image, Box box) {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x)
            count += is_bright(image.at(x, y));
    }
    return count;
}

bool all_background(const Image& image, Box box) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (!is_background(image.at(x, y))) return false;
        }
    }
    return true;
}

// The smallest box holding every bright pixel of the given box.
Box bright_bounds(const Image& image, Box box) {
    Box bounds = {box.x1, box.y1, box.x0, box.y0};
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (!is_bright(image.at(x, y))) continue;
            bounds = {std::min(bounds.x0, x), std::min(bounds.y0, y), std::max(bounds.x1, x + 1),
                      std::max(bounds.y1, y + 1)};
        }
    }
    return bounds;
}

constexpr int CELL = 96;  // cell edge used by the sheet tests, pixels
constexpr int LABEL = 12; // label strip under a 96-pixel cell, pixels
constexpr int CORNER = 6; // edge of the corner patches that must stay empty, pixels

TEST(InspectorSheet, DrawsEachEntryInItsCellOnTheBackground) {
    SKIP_WITHOUT_DISPLAY();
    register_fixture();
    TempDir dir;
    const std::string path = dir.file("sheet.png");
    const Parsed parsed = parse({"sheet", path.c_str(), "--cell", "96", "--columns", "2"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(render_shape_sheet(parsed.options), 0);

    Image sheet;
    ASSERT_TRUE(read_rgb_png(path, sheet));
    ASSERT_EQ(sheet.width, 2 * CELL);
    ASSERT_EQ(sheet.height, 2 * (CELL + LABEL));
    for (int place = 0; place < 4; ++place) {
        const int x = (place % 2) * CELL;
        const int y = (place / 2) * (CELL + LABEL);
        const Box square = {x, y, x + CELL, y + CELL};
        const Box label = {x, y + CELL, x + CELL, y + CELL + LABEL};
        SCOPED_TRACE("cell " + std::to_string(place));
        if (place == 3) { // past the last entry: no drawing and no label
            EXPECT_TRUE(all_background(sheet, label));
            EXPECT_TRUE(all_background(sheet, square));
            continue;
        }
        // Every entry's index is written across the middle of its strip, the empty one's too.
        EXPECT_GE(count_bright(sheet, label), 8);
        const Box text = bright_bounds(sheet, label);
        EXPECT_LE(std::abs((text.x0 - x) - (x + CELL - text.x1)), 2);
        if (place == 2) { // the entry with no vertices
            EXPECT_TRUE(all_background(sheet, square));
            continue;
        }
        const Box centre = {x + CELL / 4, y + CELL / 4, x + 3 * CELL / 4, y + 3 * CELL / 4};
        EXPECT_GE(count_bright(sheet, centre), 20);
        for (const Box corner :
             {Box{x, y, x + CORNER, y + CORNER}, Box{x + CELL - CORNER, y, x + CELL, y + CORNER},
              Box{x, y + CELL - CORNER, x + CORNER, y + CELL},
              Box{x + CELL - CORNER, y + CELL - CORNER, x + CELL, y + CELL}}) {
            EXPECT_TRUE(all_background(sheet, corner));
        }
    }

    // The unit cube fills most of its cell, inside a margin, in a blue rather than a red.
    const Box cube = bright_bounds(sheet, {0, 0, CELL, CELL});
    EXPECT_GE(cube.x1 - cube.x0, CELL * 6 / 10);
    EXPECT_GE(cube.y1 - cube.y0, CELL * 6 / 10);
    EXPECT_GT(cube.x0, 0);
    EXPECT_GT(cube.y0, 0);
    EXPECT_LT(cube.x1, CELL);
    EXPECT_LT(cube.y1, CELL);
    long red = 0, blue = 0;
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            red += sheet.at(x, y)[0];
            blue += sheet.at(x, y)[2];
        }
    }
    EXPECT_GT(blue, red * 3 / 2);

    // The pyramid's apex points up the sheet: less margin above the drawing than below it.
    const Box pyramid = bright_bounds(sheet, {CELL, 0, 2 * CELL, CELL});
    EXPECT_GT(CELL - pyramid.y1, pyramid.y0 + 5);
}

TEST(InspectorSheet, RangeSelectsTheSameDrawingAsTheFullSheet) {
    SKIP_WITHOUT_DISPLAY();
    register_fixture();
    TempDir dir;
    const std::string full_path = dir.file("full.png");
    const std::string one_path = dir.file("one.png");
    const Parsed full = parse({"sheet", full_path.c_str(), "--cell", "96"});
    const Parsed one =
        parse({"sheet", one_path.c_str(), "--cell", "96", "--first", "1", "--last", "1"});
    ASSERT_TRUE(full.ok && one.ok);
    ASSERT_EQ(render_shape_sheet(full.options), 0);
    ASSERT_EQ(render_shape_sheet(one.options), 0);

    Image full_sheet, one_sheet;
    ASSERT_TRUE(read_rgb_png(full_path, full_sheet));
    ASSERT_TRUE(read_rgb_png(one_path, one_sheet));
    ASSERT_EQ(full_sheet.width, 3 * CELL); // three entries fit one row of the default 16
    ASSERT_EQ(full_sheet.height, CELL + LABEL);
    ASSERT_EQ(one_sheet.width, CELL);
    ASSERT_EQ(one_sheet.height, CELL + LABEL);
    int differing = 0;
    for (int y = 0; y < CELL + LABEL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            const uint8_t* a = one_sheet.at(x, y);
            const uint8_t* b = full_sheet.at(CELL + x, y);
            differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GE(count_bright(one_sheet, {0, 0, CELL, CELL}), 20);
}

} // namespace
