#pragma once
#include "platform/video_output.h"

namespace platform {

// The shipped implementation: presents into the window made by the window system.
VideoOutput& sdlVideoOutput();

}  // namespace platform
