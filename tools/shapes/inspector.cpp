// The inspector's command line and its text commands. Parsing checks every value against the
// built catalogue, so a command that starts always has a valid entry or range to work on; the
// text formats are fixed because scripts compare them between builds.
#include "shapes/inspector.h"

#include "app/font.h"
#include "base/print.h"
#include "shapes/animated.h"
#include "shapes/catalogue.h"
#include "shapes/mesh.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

using prismfall::shape_state;

const char* const INSPECTOR_USAGE =
    "usage: prismfall-shapes list [--time T] | dump INDEX [--time T] | sheet FILE.png [--first A] "
    "[--last B] [--time T] [--cell PX] [--columns N]";

namespace {

enum class OptionKind { time, first, last, cell, columns };

struct OptionRule {
    const char* name;
    OptionKind kind;
    bool sheet_only; // list and dump take only the clock option
};

constexpr OptionRule OPTION_RULES[] = {
    {"--time", OptionKind::time, false},      // seconds on the animated figures' clock
    {"--first", OptionKind::first, true},     // first entry on the sheet
    {"--last", OptionKind::last, true},       // last entry on the sheet, inclusive
    {"--cell", OptionKind::cell, true},       // cell edge, pixels
    {"--columns", OptionKind::columns, true}, // cells per row
};

// What the command line said beyond the options record itself.
struct ParseState {
    const char* positional; // INDEX for dump, FILE.png for sheet
    bool last_given;        // else --last follows the catalogue's size
};

const char* command_name(InspectorCommand command) {
    switch (command) {
    case InspectorCommand::help:
        return "help";
    case InspectorCommand::list:
        return "list";
    case InspectorCommand::dump:
        return "dump";
    case InspectorCommand::sheet:
        return "sheet";
    }
    return "?";
}

bool parse_command(const char* text, InspectorCommand& command) {
    if (strcmp(text, "list") == 0) {
        command = InspectorCommand::list;
    } else if (strcmp(text, "dump") == 0) {
        command = InspectorCommand::dump;
    } else if (strcmp(text, "sheet") == 0) {
        command = InspectorCommand::sheet;
    } else if (strcmp(text, "help") == 0 || strcmp(text, "--help") == 0 ||
               strcmp(text, "-h") == 0) {
        command = InspectorCommand::help;
    } else {
        return false;
    }
    return true;
}

// Whole decimal numbers only: no blanks, no trailing text, nothing outside int32.
bool parse_whole_number(const char* text, int32_t& value) {
    if (*text == '\0' || isspace((unsigned char)*text)) return false;
    char* end = nullptr;
    errno = 0;
    const long parsed = strtol(text, &end, 10);
    if (errno != 0 || *end != '\0') return false;
    if (parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = (int32_t)parsed;
    return true;
}

bool parse_finite_number(const char* text, double& value) {
    if (*text == '\0' || isspace((unsigned char)*text)) return false;
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod(text, &end);
    if (errno == ERANGE || *end != '\0' || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

const OptionRule* find_option(const char* name) {
    for (const OptionRule& rule : OPTION_RULES) {
        if (strcmp(rule.name, name) == 0) return &rule;
    }
    return nullptr;
}

bool apply_option(InspectorOptions& options, ParseState& state, const char* name, const char* value,
                  char* error, size_t capacity) {
    const OptionRule* rule = find_option(name);
    if (!rule || (rule->sheet_only && options.command != InspectorCommand::sheet)) {
        format_text(error, capacity, "unknown option '%s' for %s", name,
                    command_name(options.command));
        return false;
    }
    if (!value) {
        format_text(error, capacity, "option %s needs a value", name);
        return false;
    }
    if (rule->kind == OptionKind::time) {
        if (parse_finite_number(value, options.time) && std::fabs(options.time) <= SHEET_MAX_TIME)
            return true;
        format_text(error, capacity, "%s needs a number of seconds within +-%.0f, not '%s'", name,
                    SHEET_MAX_TIME, value);
        return false;
    }
    int32_t number = 0;
    if (!parse_whole_number(value, number)) {
        format_text(error, capacity, "%s needs a whole number, not '%s'", name, value);
        return false;
    }
    switch (rule->kind) {
    case OptionKind::first:
        options.first = number;
        break;
    case OptionKind::last:
        options.last = number;
        state.last_given = true;
        break;
    case OptionKind::cell:
        options.cell = number;
        break;
    case OptionKind::columns:
        options.columns = number;
        break;
    case OptionKind::time:
        break;
    }
    return true;
}

bool check_entry(const char* what, int32_t index, char* error, size_t capacity) {
    const int32_t count = shape_state.catalogue.shape_count;
    if (index >= 0 && index < count) return true;
    if (count == 0) {
        format_text(error, capacity, "%s %d is out of range: the catalogue is empty", what, index);
    } else {
        format_text(error, capacity, "%s %d is out of range 0..%d", what, index, count - 1);
    }
    return false;
}

bool check_between(const char* what, int32_t value, int32_t low, int32_t high, char* error,
                   size_t capacity) {
    if (value >= low && value <= high) return true;
    format_text(error, capacity, "%s %d is outside %d..%d", what, value, low, high);
    return false;
}

bool finish_dump(InspectorOptions& options, const ParseState& state, char* error, size_t capacity) {
    if (!state.positional) {
        format_text(error, capacity, "dump needs an INDEX");
        return false;
    }
    if (!parse_whole_number(state.positional, options.index)) {
        format_text(error, capacity, "INDEX needs a whole number, not '%s'", state.positional);
        return false;
    }
    return check_entry("INDEX", options.index, error, capacity);
}

bool finish_sheet(InspectorOptions& options, const ParseState& state, char* error,
                  size_t capacity) {
    if (!state.positional) {
        format_text(error, capacity, "sheet needs an output FILE.png");
        return false;
    }
    options.sheet_path = state.positional;
    if (shape_state.catalogue.shape_count == 0) {
        format_text(error, capacity, "the catalogue has no entries to draw");
        return false;
    }
    if (!state.last_given) options.last = shape_state.catalogue.shape_count - 1;
    if (!check_entry("--first", options.first, error, capacity)) return false;
    if (!check_entry("--last", options.last, error, capacity)) return false;
    if (options.first > options.last) {
        format_text(error, capacity, "--first %d is after --last %d", options.first, options.last);
        return false;
    }
    if (!check_between("--cell", options.cell, SHEET_MIN_CELL, SHEET_MAX_CELL, error, capacity))
        return false;
    if (!check_between("--columns", options.columns, 1, SHEET_MAX_COLUMNS, error, capacity))
        return false;
    const SheetLayout layout = sheet_layout(options);
    if (layout.width > SHEET_MAX_WIDTH) {
        format_text(error, capacity, "a sheet %d pixels wide is over the %d-pixel limit",
                    layout.width, SHEET_MAX_WIDTH);
        return false;
    }
    return true;
}

double shape_radius(const ShapeMesh& mesh) {
    double largest = 0.0;
    for (int i = 0; i < mesh.vertex_count; ++i) {
        double r2 = 0.0;
        for (int k = 0; k < mesh.dims; ++k)
            r2 += (double)mesh.vertices[i][k] * mesh.vertices[i][k];
        if (r2 > largest) largest = r2;
    }
    return std::sqrt(largest);
}

} // namespace

bool parse_inspector_args(int argc, const char* const* argv, InspectorOptions& options, char* error,
                          size_t error_capacity) {
    options = InspectorOptions{InspectorCommand::help, 0,  nullptr, 0, 0, SHEET_DEFAULT_CELL,
                               SHEET_DEFAULT_COLUMNS,  0.0};
    if (argc < 2) {
        format_text(error, error_capacity, "no command given");
        return false;
    }
    if (!parse_command(argv[1], options.command)) {
        format_text(error, error_capacity, "unknown command '%s'", argv[1]);
        return false;
    }
    if (options.command == InspectorCommand::help) return true;
    ParseState state = {nullptr, false};
    for (int i = 2; i < argc; ++i) {
        const char* arg = argv[i];
        if (strncmp(arg, "--", 2) == 0) {
            const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
            if (!apply_option(options, state, arg, value, error, error_capacity)) return false;
            ++i;
            continue;
        }
        if (state.positional || options.command == InspectorCommand::list) {
            format_text(error, error_capacity, "unexpected argument '%s'", arg);
            return false;
        }
        state.positional = arg;
    }
    if (options.command == InspectorCommand::dump)
        return finish_dump(options, state, error, error_capacity);
    if (options.command == InspectorCommand::sheet)
        return finish_sheet(options, state, error, error_capacity);
    return true;
}

void print_shape_list(FILE* out) {
    for (int32_t i = 0; i < shape_state.catalogue.shape_count; ++i) {
        const ShapeMesh& mesh = shape_state.catalogue.meshes[i];
        print_to(out, "%d %d %d %d %.4f\n", i, mesh.dims, mesh.vertex_count, mesh.edge_count,
                 shape_radius(mesh));
    }
}

void print_shape_dump(FILE* out, int32_t index) {
    if (index < 0 || index >= shape_state.catalogue.shape_count) return;
    const ShapeMesh& mesh = shape_state.catalogue.meshes[index];
    for (int i = 0; i < mesh.vertex_count; ++i) {
        print_to(out, "v");
        for (int k = 0; k < mesh.dims; ++k)
            print_to(out, " %.6f", mesh.vertices[i][k]);
        print_to(out, "\n");
    }
    for (int i = 0; i < mesh.edge_count; ++i) {
        print_to(out, "e %d %d\n", mesh.edges[i][0], mesh.edges[i][1]);
    }
}

SheetLayout sheet_layout(const InspectorOptions& options) {
    SheetLayout layout;
    layout.count = options.last - options.first + 1;
    layout.columns = options.columns < layout.count ? options.columns : layout.count;
    if (layout.columns < 1) layout.columns = 1; // an unchecked empty range still lays out
    layout.rows = (layout.count + layout.columns - 1) / layout.columns;
    layout.cell = options.cell;
    const int32_t label = options.cell / SHEET_LABEL_FRACTION;
    layout.label = label > SHEET_MIN_LABEL ? label : SHEET_MIN_LABEL;
    layout.width = layout.columns * layout.cell;
    layout.height = layout.rows * (layout.cell + layout.label);
    return layout;
}

SheetLabel sheet_label(const SheetLayout& layout, int32_t index) {
    SheetLabel label;
    const int characters = format_text(label.text, sizeof label.text, "%d", index);
    // The ink of n characters: n - 1 advances and one glyph's width, in units of the size.
    const float ink_cells =
        (float)(characters - 1) + (float)GLYPH_GRID_WIDTH / (float)GLYPH_GRID_HEIGHT;
    const float tall = (float)layout.label * SHEET_LABEL_TEXT_FILL;
    const float wide = (float)layout.cell * SHEET_LABEL_WIDTH_FILL / ink_cells;
    label.size = tall < wide ? tall : wide;
    // Whole pixels for the corner keep every label of a sheet on the same pixel grid.
    label.x = std::round(((float)layout.cell - label.size * ink_cells) * 0.5f);
    label.y = std::round(((float)layout.label - label.size) * 0.5f);
    const float line = label.size * SHEET_LABEL_LINE_PER_SIZE;
    label.line_width = line > SHEET_LABEL_MIN_LINE ? line : SHEET_LABEL_MIN_LINE;
    return label;
}

int run_inspector(int argc, const char* const* argv) {
    build_catalogue();
    InspectorOptions options;
    char error[INSPECTOR_ERROR_CAPACITY];
    if (!parse_inspector_args(argc, argv, options, error, sizeof error)) {
        print_to(stderr, "prismfall-shapes: %s\n%s\n", error, INSPECTOR_USAGE);
        return 2;
    }
    // The build poses the figures at 0 s; any other time is asked for explicitly.
    if (options.time != 0.0) refresh_animated_shapes((float)options.time);
    switch (options.command) {
    case InspectorCommand::help:
        print_to(stdout, "%s\n", INSPECTOR_USAGE);
        return 0;
    case InspectorCommand::list:
        print_shape_list(stdout);
        return 0;
    case InspectorCommand::dump:
        print_shape_dump(stdout, options.index);
        return 0;
    case InspectorCommand::sheet:
        return render_shape_sheet(options);
    }
    return 2;
}
