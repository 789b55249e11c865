// Command-line rule of the screensaver program and its configuration message.
#include "app/command_line.h"

#include "app/print.h"

#include <cctype>

#ifdef _WIN32
#include <windows.h>
#endif

LaunchAction choose_launch_action(int argc, const char* const* argv) {
    if (argc < 2 || !argv[1]) return LaunchAction::screensaver;
    const char* arg = argv[1];
    if (arg[0] != '/' && arg[0] != '-') return LaunchAction::screensaver;
    const int option = tolower((unsigned char)arg[1]);
    if (option == 'c') return LaunchAction::configure;
    if (option == 'p') return LaunchAction::preview;
    return LaunchAction::screensaver;
}

void show_configuration_message() {
#ifdef _WIN32
    MessageBoxA(nullptr, CONFIGURATION_MESSAGE, CONFIGURATION_CAPTION, MB_OK | MB_ICONINFORMATION);
#else
    // The message has no line feed of its own; a terminal wants one after it.
    print_out("%s\n", CONFIGURATION_MESSAGE);
    fflush(stdout);
#endif
}
