// The screensaver program's command-line rule: configure, preview, or run.
//
// Only the first argument is read: "/c" or "-c" (any case, anything after the letter ignored)
// shows the configuration message, "/p" or "-p" ends at once, everything else, none included,
// runs the screensaver.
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
