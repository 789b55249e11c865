// The screensaver's own options: the values users tune most, given on the command line (as
// XScreenSaver's dialog writes them from prismfall-saver.xml) to override the settings file for
// one run.
//
// Each number option takes the next argument as its value ("-speed 60"); each switch has an
// "-no-" form that turns it off ("-multicolor", "-no-multicolor"); all of them may also be
// written with two dashes. A value goes through the settings file's own line reading and limits,
// so "-density 12.9" gives 12 and "-speed 250" gives 100, exactly as in the file; nothing given
// here is ever saved. A wrong option or a value that is not a number leaves a one-line message
// for standard error and the settings file's value in effect. The window options of hack mode
// (-window-id ID, -root) and a Windows-style first argument ("/s") are known and pass silently.
//
// "-delay N", XScreenSaver's frame-rate control, is no settings key and stands apart from the
// table: N microseconds of sleep after each frame, 0 (the default) leaving the pace to vsync.
#pragma once

#include "settings/saved_keys.h"
#include "settings/settings.h"

#include <array>
#include <cstdio>

// What one option sets.
enum class SaverOptionKind {
    number, // a settings key, its value the next argument
    flag,   // a 0-or-1 settings key: the option sets 1, its "-no-" form 0
    fps,    // the performance HUD over the screensaver's field (XScreenSaver's -fps)
};

// One option: its name without the dash, and the settings key it stands for (none for fps).
struct SaverOption {
    const char* name;
    SaverOptionKind kind;
    const char* key;
};

// The options: the saved keys that have one, in the settings file's order, then -fps.
inline constexpr int SAVER_OPTION_COUNT = saved_option_count() + 1;

constexpr std::array<SaverOption, SAVER_OPTION_COUNT> saver_option_table() {
    std::array<SaverOption, SAVER_OPTION_COUNT> options = {};
    int next = 0;
    for (const SavedKey& row : SAVED_KEYS) {
        if (!row.option) continue;
        const SaverOptionKind kind =
            row.kind == SavedKind::Flag ? SaverOptionKind::flag : SaverOptionKind::number;
        options[next++] = {row.option, kind, row.key};
    }
    options[next] = {"fps", SaverOptionKind::fps, nullptr};
    return options;
}

inline constexpr std::array<SaverOption, SAVER_OPTION_COUNT> SAVER_OPTIONS = saver_option_table();

inline constexpr const char* FRAME_DELAY_OPTION = "delay"; // its name without the dash
// The longest sleep after a frame, microseconds (a second); a longer -delay sleeps this long.
inline constexpr long FRAME_DELAY_MAX_US = 1000000;

inline constexpr int SAVER_MESSAGE_CAPACITY = 160; // bytes of one message, terminator included
inline constexpr int SAVER_MESSAGE_LIMIT = 8;      // messages kept; later ones are counted only

// The options of one command line: the last good value of each option, and what was wrong.
struct SaverOptions {
    int given[SAVER_OPTION_COUNT];    // 1 when the option (row of SAVER_OPTIONS) was given
    double value[SAVER_OPTION_COUNT]; // its value: the number, or 0 or 1 for a switch
    long frame_delay_us;              // -delay, 0..FRAME_DELAY_MAX_US; 0: none given
    int message_count;                // wrong options and values, all of them
    char messages[SAVER_MESSAGE_LIMIT][SAVER_MESSAGE_CAPACITY]; // the first of them, one line each
};

// Reads every argument after the program name. Known and passed silently: the window options
// (-window-id with its value, -root) and a first argument that begins with '/' or is a single
// letter after '-' (the Windows rule's "/s", "-s").
SaverOptions read_saver_options(int argc, const char* const* argv);

// Puts the given values into the block (after the settings file was read) and applies the
// settings limits.
void apply_saver_options(Settings& block, const SaverOptions& options);

// True when the options ask for the performance HUD.
bool saver_options_show_fps(const SaverOptions& options);

// Prints the screensaver's usage: its command line and every option it reads.
void print_saver_usage(FILE* stream);

// Prints each message on its own line to the stream, "prismfall-saver: " first.
void print_saver_option_messages(const SaverOptions& options, FILE* stream);
