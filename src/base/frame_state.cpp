// The frame state's storage, at its values before the first frame.
#include "base/frame_state.h"

double now = 0.0;
float dt = 0.0f;
float max_line_width = DEFAULT_MAX_LINE_WIDTH;
uint32_t frame_drawn = 0;
uint32_t frame_batches = 0;
uint32_t frame_verts = 0;
int frame_width = 0;
int frame_height = 1;
double field_height = 0.0;
