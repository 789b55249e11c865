// The frame state's storage, at its values before the first frame.
#include "base/frame_state.h"

namespace prismfall {

FrameState frame_state = {};

} // namespace prismfall
