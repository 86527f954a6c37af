#include "platform/x11_full_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

// How long a window manager gets to answer the request before the game steps in; one that
// answers at all does so within a few frames.
constexpr Uint32 kManagerAnswerMs = 500;
constexpr Uint32 kPollMs = 10;

int ignoreXError(Display*, XErrorEvent*) {
  return 0;
}

Window windowProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  Window value = None;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &left, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
    value = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return value;
}

// A running window manager names a window of its own on the root window, and that window names
// itself; one that has ended may leave the root's property behind, pointing nowhere.
bool managerRunning(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  XSync(display, False);
  XErrorHandler previous = XSetErrorHandler(ignoreXError);
  const Window manager = windowProperty(display, DefaultRootWindow(display), check);
  const bool running = manager != None && windowProperty(display, manager, check) == manager;
  XSync(display, False);
  XSetErrorHandler(previous);
  return running;
}

bool covers(Display* display, Window window, const SDL_Rect& bounds) {
  XSync(display, False);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  int x = 0;
  int y = 0;
  Window child = None;
  if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child)) return false;
  return x == bounds.x && y == bounds.y && attributes.width == bounds.w &&
         attributes.height == bounds.h;
}

bool waitUntilCovers(Display* display, Window window, const SDL_Rect& bounds, Uint32 ms) {
  const Uint64 end = SDL_GetTicks64() + ms;
  while (!covers(display, window, bounds)) {
    if (SDL_GetTicks64() >= end) return false;
    SDL_Delay(kPollMs);
  }
  return true;
}

}  // namespace

bool x11CoverDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr) {
    return true;
  }
  Display* display = info.info.x11.display;
  const Window xWindow = info.info.x11.window;
  SDL_Rect bounds{};
  const int index = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0) return true;
  if (managerRunning(display) && waitUntilCovers(display, xWindow, bounds, kManagerAnswerMs)) {
    return true;
  }
  if (covers(display, xWindow, bounds)) return true;
  XMoveResizeWindow(display, xWindow, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                    static_cast<unsigned>(bounds.h));
  XRaiseWindow(display, xWindow);
  return waitUntilCovers(display, xWindow, bounds, kPollMs * 10);
}

}  // namespace platform
