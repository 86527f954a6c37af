#pragma once

struct SDL_Window;

namespace platform {

// Bits per pixel of the X screen the window is on, 8 for any palette screen; 24 when the window
// is not on X (no other desktop the game runs on has a palette).
int x11DesktopDepth(SDL_Window* window);

}  // namespace platform
