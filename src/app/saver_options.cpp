// The screensaver's options: reading a command line into SaverOptions, and putting its values
// into the settings block through the settings file's own line reading.
#include "app/saver_options.h"

#include "base/print.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* NEGATION = "no-";               // the prefix that turns a switch off
constexpr const char* WINDOW_ID_OPTION = "window-id"; // hack mode's window, with a value
constexpr const char* ROOT_OPTION = "root";           // hack mode's root window
constexpr const char* SAVER_USAGE_HEAD =
    "usage: prismfall-saver [/s | /c | /p] [OPTION...]\n"
    "       prismfall-saver --help | --version\n"
    "\n"
    "The screensaver: the field the application saved in $HOME/.prismfall, full screen on\n"
    "the primary monitor until the first key, mouse button or mouse movement. /c prints where\n"
    "its settings come from, /p ends at once. Given a window it draws there until SIGTERM or\n"
    "SIGINT. The options override the settings file for this run only, through its limits:\n"
    "\n";
constexpr const char* SAVER_USAGE_TAIL =
    "  -delay USEC       microseconds of sleep after each frame (0: vsync alone)\n"
    "  -window-id ID     draw into the window ID (else $XSCREENSAVER_WINDOW)\n"
    "  -root             draw into the root window\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n";

// A settings line built from one option: "key=value", well within the settings line buffer.
constexpr int OPTION_LINE_CAPACITY = 64;

// The option's name after its one dash or two; null when the argument is no option.
const char* option_name(const char* arg) {
    if (arg[0] != '-') return nullptr;
    return arg[1] == '-' ? arg + 2 : arg + 1;
}

int find_option(const char* name) {
    for (int i = 0; i < SAVER_OPTION_COUNT; i++) {
        if (strcmp(SAVER_OPTIONS[i].name, name) == 0) return i;
    }
    return -1;
}

// A whole number text, and a finite one: "12", "-30", "1.5", "2e2"; not "", "fast", "20abc",
// "nan", "inf".
bool read_number(const char* text, double& value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const double read = strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(read)) return false;
    value = read;
    return true;
}

void add_message(SaverOptions& options, const char* format, const char* a, const char* b,
                 const char* c = "") {
    if (options.message_count < SAVER_MESSAGE_LIMIT)
        format_text(options.messages[options.message_count], SAVER_MESSAGE_CAPACITY, format, a, b,
                    c);
    options.message_count += 1;
}

// The Windows rule reads the first argument: "/s", "/x", "-s" belong to it.
bool windows_rule_argument(const char* arg) {
    return arg[0] == '/' || (arg[0] == '-' && arg[1] != '\0' && arg[2] == '\0');
}

// True when the argument is one a number option would rather not swallow as a bad value: the
// next option of the line.
bool looks_like_option(const char* arg) {
    return arg[0] == '-' || arg[0] == '/';
}

// Takes the value after the number option at argv[i] and moves i past it; false, with a message
// that ends in outcome, when it is no number (a following option is then left to be read).
bool take_number(SaverOptions& options, int argc, const char* const* argv, int& i, double& value,
                 const char* outcome) {
    const char* arg = argv[i];
    const char* text = i + 1 < argc ? argv[i + 1] : nullptr;
    if (read_number(text, value)) {
        i += 1;
        return true;
    }
    if (text && !looks_like_option(text)) i += 1;
    add_message(options, "%.64s needs a number, not '%.48s'%s", arg, text ? text : "", outcome);
    return false;
}

// A -delay value in whole microseconds within 0..FRAME_DELAY_MAX_US.
long frame_delay_from(double microseconds) {
    if (!(microseconds > 0.0)) return 0;
    if (microseconds >= (double)FRAME_DELAY_MAX_US) return FRAME_DELAY_MAX_US;
    return (long)microseconds;
}

// Reads the settings option named at argv[i] (the name without its dashes).
void read_settings_option(SaverOptions& options, int argc, const char* const* argv, int& i,
                          const char* name) {
    const bool negated = strncmp(name, NEGATION, strlen(NEGATION)) == 0;
    const int row = find_option(negated ? name + strlen(NEGATION) : name);
    const SaverOptionKind kind = row >= 0 ? SAVER_OPTIONS[row].kind : SaverOptionKind::number;
    if (row < 0 || (negated && kind == SaverOptionKind::number)) {
        add_message(options, "unknown option '%.64s'%s", argv[i], "; it is ignored");
        return;
    }
    double value = negated ? 0.0 : 1.0;
    if (kind == SaverOptionKind::number &&
        !take_number(options, argc, argv, i, value, "; the settings file's value stays"))
        return;
    options.given[row] = 1;
    options.value[row] = value;
}

} // namespace

SaverOptions read_saver_options(int argc, const char* const* argv) {
    SaverOptions options = {};
    for (int i = 1; i < argc && argv[i]; i++) {
        const char* arg = argv[i];
        if (i == 1 && windows_rule_argument(arg)) continue;
        const char* name = option_name(arg);
        if (!name) {
            add_message(options, "unknown argument '%.64s'%s", arg, "; it is ignored");
            continue;
        }
        if (strcmp(name, ROOT_OPTION) == 0) continue;
        if (strcmp(name, WINDOW_ID_OPTION) == 0) {
            i += 1; // its value is hack mode's to judge
            continue;
        }
        double delay = 0.0;
        if (strcmp(name, FRAME_DELAY_OPTION) != 0)
            read_settings_option(options, argc, argv, i, name);
        else if (take_number(options, argc, argv, i, delay, "; it is ignored"))
            options.frame_delay_us = frame_delay_from(delay);
    }
    return options;
}

void apply_saver_options(Settings& block, const SaverOptions& options) {
    bool any = false;
    for (int row = 0; row < SAVER_OPTION_COUNT; row++)
        any = any || (options.given[row] && SAVER_OPTIONS[row].key);
    if (!any) return; // the settings as the file left them, limits and all
    for (int row = 0; row < SAVER_OPTION_COUNT; row++) {
        const SaverOption& option = SAVER_OPTIONS[row];
        if (!options.given[row] || !option.key) continue;
        // The file's own reading turns the value into the field, so a number means here exactly
        // what it means in the settings file.
        char line[OPTION_LINE_CAPACITY];
        format_text(line, sizeof line, "%s=%.17g\n", option.key, options.value[row]);
        apply_settings_line(block, line);
    }
    apply_settings_limits(block);
}

bool saver_options_show_fps(const SaverOptions& options) {
    for (int row = 0; row < SAVER_OPTION_COUNT; row++) {
        if (SAVER_OPTIONS[row].kind == SaverOptionKind::fps)
            return options.given[row] && options.value[row] != 0.0;
    }
    return false;
}

void print_saver_usage(FILE* stream) {
    print_to(stream, "%s", SAVER_USAGE_HEAD);
    for (const SaverOption& option : SAVER_OPTIONS) {
        char form[OPTION_LINE_CAPACITY];
        if (option.kind == SaverOptionKind::number)
            format_text(form, sizeof form, "-%s N", option.name);
        else if (option.kind == SaverOptionKind::flag)
            format_text(form, sizeof form, "-%s, -no-%s", option.name, option.name);
        else
            format_text(form, sizeof form, "-%s", option.name);
        if (option.kind == SaverOptionKind::fps)
            print_to(stream, "  %-17s the performance display\n", form);
        else
            print_to(stream, "  %-17s as %s= in the settings file\n", form, option.key);
    }
    print_to(stream, "%s", SAVER_USAGE_TAIL);
}

void print_saver_option_messages(const SaverOptions& options, FILE* stream) {
    const int kept =
        options.message_count < SAVER_MESSAGE_LIMIT ? options.message_count : SAVER_MESSAGE_LIMIT;
    for (int i = 0; i < kept; i++)
        print_to(stream, "prismfall-saver: %s\n", options.messages[i]);
    if (options.message_count > kept)
        print_to(stream, "prismfall-saver: %d more wrong options\n", options.message_count - kept);
}
