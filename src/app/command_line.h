// The command-line rules of the two programs.
//
// The screensaver answers a command line of exactly "--help" or "--version" as the application
// does (usage or version on standard output, status 0; Windows never passes either). Otherwise it
// reads only its first argument: "/c" or "-c" (any case, anything after the
// letter ignored) shows the configuration message, "/p" or "-p" ends at once, everything else,
// none included, runs the screensaver.
//
// The application runs with no argument at all; "--help" (or "-h") and "--version" print to
// standard output and end with status 0, and any other argument is a usage error (the usage on
// standard error, status 2), so a mistyped option never opens the window.
#pragma once

enum class LaunchAction {
    configure,   // show the configuration message, exit 0
    preview,     // exit 0 at once; no preview is drawn
    screensaver, // run full screen until the first input
};

LaunchAction choose_launch_action(int argc, const char* const* argv);

// The configuration message: five lines joined by line feeds, no line feed at the end.
inline constexpr const char* CONFIGURATION_MESSAGE =
    "Prismfall screensaver.\n"
    "\n"
    "It uses the settings saved by the Prismfall app, stored in\n"
    "%USERPROFILE%\\.prismfall -- run prismfall.exe to change the\n"
    "speed, density, colors, glow, render distance, and so on.";

inline constexpr const char* CONFIGURATION_CAPTION = "Prismfall";

// Shows the configuration message: an information box on Windows, standard output elsewhere.
void show_configuration_message();

enum class AppAction {
    run,         // no argument: open the window
    help,        // print APP_USAGE on standard output, exit 0
    version,     // print the version line on standard output, exit 0
    usage_error, // an argument it does not know: message and APP_USAGE on standard error, exit 2
};

// Every argument must be one of the application's options; the first one that is not makes a
// usage error, and its text is stored in unknown (when given). Otherwise help wins over version.
AppAction choose_app_action(int argc, const char* const* argv, const char** unknown = nullptr);

inline constexpr int APP_USAGE_STATUS = 2; // exit status of a usage error

inline constexpr const char* APP_USAGE =
    "usage: prismfall [--help | --version]\n"
    "\n"
    "Opens a window onto a field of glowing wire-frame bodies. Every setting can be\n"
    "changed from the keyboard while it runs (the keys are printed at start-up and\n"
    "shown on screen); Esc or closing the window saves them in $HOME/.prismfall,\n"
    "which prismfall-saver reads.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n";

// "prismfall VERSION" and a line feed, VERSION being the project's version.
extern const char* const APP_VERSION_LINE;

// "prismfall-saver VERSION" and a line feed.
extern const char* const SAVER_VERSION_LINE;

// The screensaver's answer to its whole command line: help for exactly "--help", version for
// exactly "--version", run for every other one, which the first-argument rule then reads.
AppAction choose_saver_answer(int argc, const char* const* argv);

// Prints the answer to an option that ends the application before its window opens (help,
// version or a usage error) and returns its exit status; unknown is the argument a usage error
// names.
int answer_app_option(AppAction action, const char* unknown);
