// The layer-shell window of a build without the Wayland libraries (or for Windows): never
// offered, so the screensaver opens its X or Win32 window as it always does.
#include "app/wl_window.h"

LayerOpen open_layer_window() {
    return LayerOpen::not_offered;
}

double layer_time() {
    return 0.0;
}

void layer_framebuffer_size(int& width, int& height) {
    width = 0;
    height = 0;
}

bool layer_should_close() {
    return true;
}

float layer_content_scale() {
    return 1.0f;
}

void layer_swap_interval(int) {}
void layer_swap() {}
void layer_poll() {}

GlProcLookup layer_proc_lookup() {
    return nullptr;
}

int close_layer_window() {
    return 0;
}

int layer_output_count() {
    return 0;
}
