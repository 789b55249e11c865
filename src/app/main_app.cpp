// prismfall: the application. Opens its window, shows the key list, lets every setting be
// changed from the keyboard and saves the settings file when it closes. "--help" and
// "--version" answer without opening anything; any other argument is a usage error.
#include "app/app.h"
#include "app/app_state.h"
#include "app/command_line.h"
#include "app/window_icon.h"
#include "base/file.h"

using prismfall::app_state;

int main(int argc, char** argv) {
    fill_closed_standard_descriptors();
    const char* unknown = nullptr;
    const AppAction action = choose_app_action(argc, argv, &unknown);
    if (action != AppAction::run) return answer_app_option(action, unknown);
    app_state.screensaver_mode = 0;
    app_state.window_icon = drawn_window_icon();
    return run_program();
}
