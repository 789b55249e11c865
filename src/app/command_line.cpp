// Command-line rules of the two programs and the screensaver's configuration message.
#include "app/command_line.h"

#include "base/print.h"
#include "base/win32.h"

#include <cctype>
#include <cstring>

LaunchAction choose_launch_action(int argc, const char* const* argv) {
    if (argc < 2 || !argv[1]) return LaunchAction::screensaver;
    const char* arg = argv[1];
    if (arg[0] != '/' && arg[0] != '-') return LaunchAction::screensaver;
    const int option = tolower((unsigned char)arg[1]);
    if (option == 'c') return LaunchAction::configure;
    if (option == 'p') return LaunchAction::preview;
    return LaunchAction::screensaver;
}

#ifndef PRISMFALL_VERSION
#error "the build defines PRISMFALL_VERSION, the project's version"
#endif

const char* const APP_VERSION_LINE = "prismfall " PRISMFALL_VERSION "\n";
const char* const SAVER_VERSION_LINE = "prismfall-saver " PRISMFALL_VERSION "\n";

AppAction choose_saver_answer(int argc, const char* const* argv) {
    if (argc != 2 || !argv[1]) return AppAction::run;
    if (strcmp(argv[1], "--help") == 0) return AppAction::help;
    if (strcmp(argv[1], "--version") == 0) return AppAction::version;
    return AppAction::run;
}

AppAction choose_app_action(int argc, const char* const* argv, const char** unknown) {
    AppAction action = AppAction::run;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const char* arg = argv[i];
        if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
            action = AppAction::help;
        } else if (strcmp(arg, "--version") == 0) {
            if (action == AppAction::run) action = AppAction::version;
        } else {
            if (unknown) *unknown = arg;
            return AppAction::usage_error;
        }
    }
    return action;
}

int answer_app_option(AppAction action, const char* unknown) {
    switch (action) {
    case AppAction::run:
        return 0;
    case AppAction::help:
        print_out("%s", APP_USAGE);
        return 0;
    case AppAction::version:
        print_out("%s", APP_VERSION_LINE);
        return 0;
    case AppAction::usage_error:
        print_to(stderr, "prismfall: unknown option '%s'\n%s", unknown ? unknown : "", APP_USAGE);
        return APP_USAGE_STATUS;
    }
    return 0;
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
