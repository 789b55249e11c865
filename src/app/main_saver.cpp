// prismfall-saver: the screensaver. "/c" shows where its settings come from, "/p" ends at once,
// every other command line covers the primary monitor until the first input.
#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    switch (choose_launch_action(argc, argv)) {
    case LaunchAction::configure:
        show_configuration_message();
        return 0;
    case LaunchAction::preview:
        return 0;
    case LaunchAction::screensaver:
        break;
    }
    screensaver_mode = 1;
    return run_program();
}
