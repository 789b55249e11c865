// The stroke font: the glyph table read through glyph_strokes (the exact strokes of every glyph,
// the shape of every program, case folding, the bytes without a glyph) and the line strips
// draw_text emits on a real context, read back as pixels and compared with the same segments drawn
// one by one.
#include "app/font.h"

#include "support/display.h"
#include "support/test_support.h"

#include "render/gl_api.h"
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every character the font draws, in the order of its glyph table.
constexpr char SUPPORTED[] = "%()+-./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_";
constexpr int LONGEST_PROGRAM = 64; // values read before a program counts as unterminated

// A stroke program decoded into polylines of grid points.
using Polyline = std::vector<std::pair<int, int>>;
using Strokes = std::vector<Polyline>;

// Decodes a program, or fails the test with the reason and returns what was read so far.
Strokes decode(const int8_t* program) {
    Strokes strokes(1);
    for (int i = 0; i < LONGEST_PROGRAM; ++i) {
        if (program[i] == GLYPH_END) return strokes;
        if (program[i] == GLYPH_PEN_UP) {
            strokes.emplace_back();
            continue;
        }
        if (program[i + 1] == GLYPH_END || program[i + 1] == GLYPH_PEN_UP) {
            ADD_FAILURE() << "point without a y at value " << i;
            return strokes;
        }
        strokes.back().emplace_back(program[i], program[i + 1]);
        ++i;
    }
    ADD_FAILURE() << "no end marker in " << LONGEST_PROGRAM << " values";
    return strokes;
}

Strokes strokes_of(char character) {
    const int8_t* program = glyph_strokes((unsigned char)character);
    if (!program) {
        ADD_FAILURE() << "no glyph for '" << character << "'";
        return {};
    }
    return decode(program);
}

TEST(FontGlyphs, ProgramsHoldTheDrawnStrokes) {
    struct Case {
        char character;
        Strokes strokes;
    };
    const Case cases[] = {
        {'%',
         {{{0, 0}, {4, 6}},
          {{0, 5}, {1, 5}, {1, 6}, {0, 6}, {0, 5}},
          {{3, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 0}}}},
        {'0',
         {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}},
          {{1, 1}, {3, 5}}}},
        {'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'8',
         {{{1, 3},
           {0, 4},
           {0, 5},
           {1, 6},
           {3, 6},
           {4, 5},
           {4, 4},
           {3, 3},
           {1, 3},
           {0, 2},
           {0, 1},
           {1, 0},
           {3, 0},
           {4, 1},
           {4, 2},
           {3, 3}}}},
        {'I', {{{1, 0}, {3, 0}}, {{2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
        {'_', {{{0, 3}, {4, 3}}}},
        {'-', {{{0, 3}, {4, 3}}}},
        {'3', {{{0, 6}, {4, 6}, {2, 3}}, {{2, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}},
        {']', {{{1, 6}, {3, 6}, {3, 0}, {1, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("glyph ") + c.character);
        EXPECT_EQ(strokes_of(c.character), c.strokes);
    }
}

// Reads polylines written as "x,y x,y / x,y ...": points apart by spaces, polylines by slashes.
Strokes parse_strokes(const char* text) {
    Strokes strokes(1);
    for (const char* at = text; *at != '\0';) {
        if (*at == ' ') {
            ++at;
        } else if (*at == '/') {
            strokes.emplace_back();
            ++at;
        } else {
            int x = 0, y = 0, used = 0;
            if (sscanf(at, "%d,%d%n", &x, &y, &used) != 2) {
                ADD_FAILURE() << "bad point at \"" << at << "\"";
                return strokes;
            }
            strokes.back().emplace_back(x, y);
            at += used;
        }
    }
    return strokes;
}

// Every glyph of the font, in the order of its table, written out point by point.
TEST(FontGlyphs, EveryGlyphDrawsItsStrokes) {
    struct Case {
        char character;
        const char* strokes;
    };
    const Case cases[] = {
        {'%', "0,0 4,6 / 0,5 1,5 1,6 0,6 0,5 / 3,0 4,0 4,1 3,1 3,0"},
        {'(', "3,6 1,4 1,2 3,0"},
        {')', "1,6 3,4 3,2 1,0"},
        {'+', "2,1 2,5 / 0,3 4,3"},
        {'-', "0,3 4,3"},
        {'.', "2,0 2,1"},
        {'/', "0,0 4,6"},
        {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0 / 1,1 3,5"},
        {'1', "1,5 2,6 2,0 / 1,0 3,0"},
        {'2', "0,5 1,6 3,6 4,5 4,4 0,0 4,0"},
        {'3', "0,6 4,6 2,3 / 2,3 4,2 4,1 3,0 1,0 0,1"},
        {'4', "3,0 3,6 0,2 4,2"},
        {'5', "4,6 0,6 0,3 3,3 4,2 4,1 3,0 1,0 0,1"},
        {'6', "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,2 3,3 0,3"},
        {'7', "0,6 4,6 2,0"},
        {'8', "1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3 1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3"},
        {'9', "0,1 1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,4 1,3 4,3"},
        {'A', "0,0 2,6 4,0 / 1,2 3,2"},
        {'B', "0,0 0,6 3,6 4,5 3,3 0,3 / 3,3 4,1 3,0 0,0"},
        {'C', "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1"},
        {'D', "0,0 0,6 2,6 4,4 4,2 2,0 0,0"},
        {'E', "4,6 0,6 0,0 4,0 / 0,3 3,3"},
        {'F', "4,6 0,6 0,0 / 0,3 3,3"},
        {'G', "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,3 2,3"},
        {'H', "0,0 0,6 / 4,0 4,6 / 0,3 4,3"},
        {'I', "1,0 3,0 / 2,0 2,6 / 1,6 3,6"},
        {'J', "3,6 3,1 2,0 1,0 0,1"},
        {'K', "0,0 0,6 / 4,6 0,3 4,0"},
        {'L', "0,6 0,0 4,0"},
        {'M', "0,0 0,6 2,3 4,6 4,0"},
        {'N', "0,0 0,6 4,0 4,6"},
        {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
        {'P', "0,0 0,6 3,6 4,5 4,4 3,3 0,3"},
        {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0 / 2,2 4,0"},
        {'R', "0,0 0,6 3,6 4,5 4,4 3,3 0,3 / 2,3 4,0"},
        {'S', "4,5 3,6 1,6 0,5 1,3 3,3 4,2 3,0 1,0 0,1"},
        {'T', "0,6 4,6 / 2,6 2,0"},
        {'U', "0,6 0,1 1,0 3,0 4,1 4,6"},
        {'V', "0,6 2,0 4,6"},
        {'W', "0,6 1,0 2,3 3,0 4,6"},
        {'X', "0,0 4,6 / 0,6 4,0"},
        {'Y', "0,6 2,3 4,6 / 2,3 2,0"},
        {'Z', "0,6 4,6 0,0 4,0"},
        {'[', "3,6 1,6 1,0 3,0"},
        {']', "1,6 3,6 3,0 1,0"},
        {'_', "0,3 4,3"},
    };
    static_assert(sizeof cases / sizeof cases[0] == sizeof SUPPORTED - 1);
    for (size_t g = 0; g < sizeof cases / sizeof cases[0]; ++g) {
        const Case& c = cases[g];
        SCOPED_TRACE(std::string("glyph ") + c.character);
        EXPECT_EQ(c.character, SUPPORTED[g]);
        EXPECT_EQ(strokes_of(c.character), parse_strokes(c.strokes));
    }
}

// Polylines per glyph, in the order of SUPPORTED: a dropped or extra pen lift shows here.
TEST(FontGlyphs, EveryGlyphIsWellFormedInsideItsBox) {
    constexpr int POLYLINES[] = {3, 1, 1, 2, 1, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1,
                                 1, 2, 2, 1, 1, 2, 2, 1, 3, 3, 1, 2, 1, 1, 1, 1,
                                 1, 2, 2, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1};
    static_assert(sizeof POLYLINES / sizeof POLYLINES[0] == sizeof SUPPORTED - 1);
    for (size_t g = 0; SUPPORTED[g] != '\0'; ++g) {
        SCOPED_TRACE(std::string("glyph ") + SUPPORTED[g]);
        const Strokes strokes = strokes_of(SUPPORTED[g]);
        EXPECT_EQ((int)strokes.size(), POLYLINES[g]);
        for (const Polyline& line : strokes) {
            EXPECT_GE(line.size(), 2u) << "a strip of fewer than two points draws nothing";
            for (const auto& [x, y] : line) {
                EXPECT_TRUE(x >= 0 && x <= GLYPH_GRID_WIDTH && y >= 0 && y <= GLYPH_GRID_HEIGHT)
                    << "point " << x << "," << y;
            }
        }
    }
}

// A glyph copied into the wrong row shows as two characters drawing alike; only the hyphen and
// the underscore share their stroke.
TEST(FontGlyphs, OnlyHyphenAndUnderscoreShareAStroke) {
    for (size_t a = 0; SUPPORTED[a] != '\0'; ++a) {
        for (size_t b = a + 1; SUPPORTED[b] != '\0'; ++b) {
            const bool pair = SUPPORTED[a] == '-' && SUPPORTED[b] == '_';
            EXPECT_EQ(strokes_of(SUPPORTED[a]) == strokes_of(SUPPORTED[b]), pair)
                << SUPPORTED[a] << " and " << SUPPORTED[b];
        }
    }
}

// Every byte: a glyph exactly for the supported characters and the lower-case letters, which
// share the upper-case program; null for the rest (':' '=' '*' ' ' '{' DEL, 200, 255 ...).
TEST(FontGlyphs, LowerCaseFoldsAndEveryOtherByteHasNone) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        const int8_t* program = glyph_strokes((unsigned char)byte);
        const bool lower = byte >= 'a' && byte <= 'z';
        const bool supported = byte != 0 && strchr(SUPPORTED, byte) != nullptr;
        if (lower) {
            EXPECT_NE(program, nullptr);
            EXPECT_EQ(program, glyph_strokes((unsigned char)(byte - 'a' + 'A')));
        } else {
            EXPECT_EQ(program != nullptr, supported);
        }
    }
}

constexpr int VIEW_WIDTH = 320; // window pixels; room for 13 cells of 16 pixels and a margin
constexpr int VIEW_HEIGHT = 48; // window pixels

// Which pixels a drawing lit, rows bottom first.
struct Frame {
    std::vector<uint8_t> lit; // 1 per lit pixel, VIEW_WIDTH per row
    bool operator==(const Frame&) const = default;
    bool at(int x, int y) const { return lit[(size_t)y * VIEW_WIDTH + x] != 0; }
};

// The smallest box of whole pixels holding every lit pixel in columns [left, right); empty when
// x0 > x1.
struct Box {
    int x0 = VIEW_WIDTH, y0 = VIEW_HEIGHT, x1 = -1, y1 = -1; // inclusive
};

Box lit_box(const Frame& frame, int left, int right) {
    Box box;
    for (int y = 0; y < VIEW_HEIGHT; ++y) {
        for (int x = std::max(left, 0); x < std::min(right, VIEW_WIDTH); ++x) {
            if (!frame.at(x, y)) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                   std::max(box.y1, y)};
        }
    }
    return box;
}

int lit_count(const Frame& frame) {
    int count = 0;
    for (uint8_t pixel : frame.lit)
        count += pixel;
    return count;
}

// The text drawn pair of points by pair of points from the glyph table, each cell size wide: the
// picture draw_text's line strips must give pixel for pixel.
void draw_reference(const char* text, float x, float y, float size) {
    const double unit = size / 6.0;
    glBegin(GL_LINES);
    for (int cell = 0; text[cell] != '\0'; ++cell) {
        const int8_t* program = glyph_strokes((unsigned char)text[cell]);
        if (!program) continue;
        const double left = x + cell * (double)size;
        for (const Polyline& line : decode(program)) {
            for (size_t p = 1; p < line.size(); ++p) {
                glVertex2f((float)(left + line[p - 1].first * unit),
                           (float)(y + line[p - 1].second * unit));
                glVertex2f((float)(left + line[p].first * unit),
                           (float)(y + line[p].second * unit));
            }
        }
    }
    glEnd();
}

// A hidden window with an orthographic projection of its pixels, y up, as the display sets up,
// and plain one-pixel lines (no smoothing, no blending) so that pictures compare exactly.
class FontDraw : public ::testing::Test {
  protected:
    std::unique_ptr<HiddenGlWindow> context;

    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        context = std::make_unique<HiddenGlWindow>(VIEW_WIDTH, VIEW_HEIGHT, 0);
        ASSERT_NE(context->window, nullptr);
        glViewport(0, 0, VIEW_WIDTH, VIEW_HEIGHT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(0.0, VIEW_WIDTH, 0.0, VIEW_HEIGHT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LINE_SMOOTH);
        glDisable(GL_BLEND);
        glDisable(GL_DITHER);
        glLineWidth(1.0f);
        glColor3f(1.0f, 1.0f, 1.0f);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    }

    // Clears, draws and reads the back buffer; a begin without its end shows as a GL error.
    Frame render(const std::function<void()>& draw) {
        glClear(GL_COLOR_BUFFER_BIT);
        draw();
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        std::vector<uint8_t> rgb((size_t)VIEW_WIDTH * VIEW_HEIGHT * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, VIEW_WIDTH, VIEW_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        Frame frame;
        frame.lit.resize((size_t)VIEW_WIDTH * VIEW_HEIGHT);
        for (size_t i = 0; i < frame.lit.size(); ++i)
            frame.lit[i] = (rgb[3 * i] | rgb[3 * i + 1] | rgb[3 * i + 2]) != 0;
        return frame;
    }

    Frame text(const char* text, float x, float y, float size) {
        return render([&] { draw_text(text, x, y, size); });
    }

    Frame reference(const char* text, float x, float y, float size) {
        return render([&] { draw_reference(text, x, y, size); });
    }
};

constexpr double PIXEL_SLACK = 1.5; // pixels between a lit extent and the exact geometry

TEST_F(FontDraw, BannerSpansThirteenCellsAndItsSpacesStayBlank) {
    const float x = 20.5f, y = 20.5f, size = 16.0f;
    const Frame banner = text("- PRISMFALL -", x, y, size);
    EXPECT_EQ(banner, reference("- PRISMFALL -", x, y, size));
    EXPECT_EQ(banner, text("- prismfall -", x, y, size));

    // The last hyphen sits in the thirteenth cell: 12 advances of 16, then its 4 units of 16 / 6.
    const Box all = lit_box(banner, 0, VIEW_WIDTH);
    EXPECT_NEAR(all.x0, x, PIXEL_SLACK);
    EXPECT_NEAR(all.x1, x + 12 * size + 4 * size / 6, PIXEL_SLACK);
    EXPECT_NEAR(all.y0, y, PIXEL_SLACK);
    EXPECT_NEAR(all.y1, y + size, PIXEL_SLACK);
    for (const int blank : {1, 11}) { // the spaces: from past the glyph before to the next cell
        SCOPED_TRACE("cell " + std::to_string(blank));
        const Box gap = lit_box(banner, (int)(x + (blank - 1) * size + 4 * size / 6 + 2),
                                (int)(x + (blank + 1) * size - 1));
        EXPECT_GT(gap.x0, gap.x1);
    }
}

TEST_F(FontDraw, GlyphsAtSizeThirteenAreThirteenHighAndAdvanceThirteen) {
    const float x = 10.5f, y = 10.5f, size = 13.0f;
    const Frame pair = text("HH", x, y, size);
    EXPECT_EQ(pair, reference("HH", x, y, size));
    const Box first = lit_box(pair, 0, (int)(x + size) - 1);
    const Box second = lit_box(pair, (int)(x + size) - 1, VIEW_WIDTH);
    EXPECT_NEAR(first.x1 - first.x0, 13.0 * 4 / 6, PIXEL_SLACK);
    EXPECT_NEAR(first.y1 - first.y0, 13.0, PIXEL_SLACK);
    EXPECT_EQ(second.x0 - first.x0, 13);
    EXPECT_EQ(second.x1 - first.x1, 13);
    EXPECT_EQ(second.y0, first.y0);
    EXPECT_EQ(second.y1, first.y1);
}

// Bytes without a glyph, the high ones included, take a cell each and draw nothing.
TEST_F(FontDraw, BytesWithoutAGlyphAdvanceBlank) {
    const float x = 10.5f, y = 10.5f, size = 12.0f;
    EXPECT_EQ(lit_count(text("", x, y, size)), 0);
    EXPECT_EQ(lit_count(text(nullptr, x, y, size)), 0);
    EXPECT_EQ(lit_count(text(":= *\x7f\x80\xc8\xff", x, y, size)), 0);

    const Frame after = text(":=*\xc8\xff"
                             "A",
                             x, y, size);
    EXPECT_EQ(after, reference("     A", x, y, size));
    const Box a = lit_box(after, 0, VIEW_WIDTH);
    EXPECT_NEAR(a.x0, x + 5 * size, PIXEL_SLACK);
    EXPECT_NEAR(a.x1, x + 5 * size + 4 * size / 6, PIXEL_SLACK);
}

} // namespace
