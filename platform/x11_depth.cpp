/*
 * Reads the window's X display through SDL and reports the default screen's depth, with every
 * palette visual class reported as 8 and kNoPalette whenever the window is absent or not on X.
 */
#include "platform/x11_depth.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {

int x11DesktopDepth(SDL_Window* window) {
  constexpr int kNoPalette = 24;
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in before it is called.
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr) {
    return kNoPalette;
  }
  Display* display = info.info.x11.display;
  const int screen = DefaultScreen(display);
  const Visual* visual = DefaultVisual(display, screen);
  // The visual's class, not its depth, says whether colours go through a palette.
  switch (visual->c_class) {
    case PseudoColor:
    case StaticColor:
    case GrayScale:
    case StaticGray:
      // The value is 8 whatever the screen's real depth.
      return 8;
    default:
      return DefaultDepth(display, screen);
  }
}

}  // namespace platform
