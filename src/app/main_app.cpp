// prismfall: the application. Opens its window, shows the key list, lets every setting be
// changed from the keyboard and saves the settings file when it closes.
#include "app/app.h"

int main() {
    screensaver_mode = 0;
    return run_program();
}
