#pragma once
// Shared inside platform/ only: the one SDL window, created by the window system and used by the
// video output to present frames.
#include <SDL.h>

namespace platform {

// nullptr while no window exists.
SDL_Window* mainSdlWindow();

}  // namespace platform
