#pragma once

struct SDL_Window;

namespace platform {

// Makes a window that was asked to be full screen really cover its display. A window manager
// does that on its own; on an X screen without one the request goes unanswered and the window
// keeps its size while SDL draws for the whole display, so the game moves and sizes it itself.
// True when the window covers the display (always, away from X); false when it could not be
// made to.
bool x11CoverDisplay(SDL_Window* window);

}  // namespace platform
