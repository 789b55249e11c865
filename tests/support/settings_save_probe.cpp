// The application's settings round trip without its window: load the file as both programs do,
// change one value (glow, to 77) so that the new text tells itself from any old one, and save
// it as the application does at exit, message and all. The save tests run it as a process of
// its own, so that a file size limit, another identity or a tracer's injected failure applies
// to it alone.
#include "settings/settings.h"

using prismfall::settings;

int main() {
    load_settings();
    settings.glow = 77.0f;
    save_settings();
    return 0;
}
