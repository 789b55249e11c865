// prismfall-saver: the screensaver. "--help" and "--version" alone answer as the application's
// do; otherwise "/c" shows where its settings come from, "/p" ends at once, every other command
// line covers the primary monitor (on a Wayland compositor with the layer shell, every output)
// until the first input, or, given a window (-window-id ID, XSCREENSAVER_WINDOW, -root), draws
// into that window until SIGTERM or SIGINT.
#include "app/app.h"
#include "app/app_state.h"
#include "app/command_line.h"
#include "app/foreign_window.h"
#include "app/saver_options.h"
#include "app/window.h"
#include "app/window_icon.h"
#include "base/file.h"
#include "base/print.h"

#include <cstdio>
#include <cstdlib>

using prismfall::app_state;

int main(int argc, char** argv) {
    fill_closed_standard_descriptors();
    switch (choose_saver_answer(argc, argv)) {
    case AppAction::help:
        print_saver_usage(stdout);
        return 0;
    case AppAction::version:
        print_out("%s", SAVER_VERSION_LINE);
        return 0;
    default:
        break;
    }
    switch (choose_launch_action(argc, argv)) {
    case LaunchAction::configure:
        show_configuration_message();
        return 0;
    case LaunchAction::preview:
        return 0;
    case LaunchAction::screensaver:
        break;
    }
    // Options override the settings file for this run; what is wrong in them is said once.
    app_state.saver_options = read_saver_options(argc, argv);
    print_saver_option_messages(app_state.saver_options, stderr);
    // A window given by the daemon (or the root window) is drawn into instead of a window of
    // the saver's own.
    app_state.hack_target = find_hack_target(argc, argv, getenv(HACK_WINDOW_VARIABLE));
    if (app_state.hack_target.kind != HackTargetKind::none) watch_stop_signals();
    app_state.screensaver_mode = 1;
    app_state.window_icon = drawn_window_icon();
    return run_program();
}
