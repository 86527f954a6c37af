#include "platform/window_system.h"

#include <SDL.h>

#include <cstdio>
#include <deque>

#include "platform/hang_up.h"
#include "platform/open_url.h"
#include "platform/sdl_window.h"
#include "platform/utf8.h"
#include "platform/x11_depth.h"

namespace platform {
namespace {

class SdlWindowSystem final : public WindowSystem {
 public:
  bool createWindow(const char* title, int width, int height) override {
    if (window_ != nullptr) {
      return true;
    }
    // Video starts with the window and stops with it, so a run that never opens a window (the
    // tests, a machine without a display) never touches the display server.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
      return false;
    }
    if (!showsAnything()) {
      std::fprintf(stderr, "SDL video: only the invisible \"%s\" driver is available\n",
                   SDL_GetCurrentVideoDriver());
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    // Made hidden and shown once the display mode is set: a full-screen switch of a window that
    // is already on screen waits for the window manager's answer (up to 100 ms with none), and a
    // hidden one never flashes up at the wrong size first.
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    catchHangUp();
    if (window_ == nullptr) {
      std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    // Smaller, the picture would be cut off.
    SDL_SetWindowMinimumSize(window_, width, height);
    return true;
  }

  void destroyWindow() override {
    if (window_ == nullptr) {
      return;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    pending_.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool windowExists() const override { return window_ != nullptr; }

  bool pollEvent(Event& event) override {
    if (window_ != nullptr && takeHangUp()) {
      push(EventType::Close);
    }
    while (pending_.empty()) {
      if (window_ == nullptr) {
        return false;
      }
      SDL_Event sdlEvent;
      if (SDL_PollEvent(&sdlEvent) == 0) {
        return false;
      }
      translate(sdlEvent);
    }
    event = pending_.front();
    pending_.pop_front();
    return true;
  }

  void waitEvent() override {
    if (!pending_.empty() || window_ == nullptr || hangUpPending()) {
      return;
    }
    // Leaves the event queued; the loop's next poll takes it. A hang-up signal does not wake the
    // wait, so it is looked at again a few times a second.
    SDL_WaitEventTimeout(nullptr, 250);
  }

  int desktopDepth() override {
    SDL_DisplayMode mode;
    if (!desktopMode(mode)) {
      return 0;
    }
    if (SDL_ISPIXELFORMAT_INDEXED(mode.format)) {
      return 8;
    }
    // SDL names no format for an 8-bit palette X screen nor for a 30-bit one; the X server
    // itself tells them apart. Other desktops without a format have no palette.
    if (mode.format == SDL_PIXELFORMAT_UNKNOWN) {
      return x11DesktopDepth(window_);
    }
    return static_cast<int>(SDL_BITSPERPIXEL(mode.format));
  }

  int desktopWidth() override {
    SDL_DisplayMode mode;
    return desktopMode(mode) ? mode.w : 0;
  }

  void showErrorBox(const char* text) override {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", text, window_) != 0) {
      std::fprintf(stderr, "Error: %s\n", text);
    }
  }

  void centreWindow() override {
    // A maximised window already has the place the player chose for it.
    if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) == 0) {
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }

  void clientOrigin(int& x, int& y) override {
    x = 0;
    y = 0;
    if (window_ != nullptr) {
      SDL_GetWindowPosition(window_, &x, &y);
    }
  }

  void setCursorHidden(bool hidden) override {
    if (window_ != nullptr) {
      SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
    }
  }

  // Not SDL_OpenURL: it reports success even when no opener could be started.
  bool openUrl(const char* url) override { return openUrlOnDesktop(url); }

  void setTextInput(bool enabled) override {
    if (window_ == nullptr) {
      return;
    }
    if (enabled) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }

  SDL_Window* window() const { return window_; }

 private:
  // Without any display SDL falls back to drivers that draw into memory; the game would then run
  // unseen. They count only when asked for by name (the tests do).
  static bool showsAnything() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
      return false;
    }
    const bool invisible = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return !invisible || (requested != nullptr && SDL_strcasecmp(requested, driver) == 0);
  }

  bool desktopMode(SDL_DisplayMode& mode) const {
    if (window_ == nullptr) {
      return false;
    }
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0) {
      display = 0;
    }
    return SDL_GetDesktopDisplayMode(display, &mode) == 0;
  }

  void push(EventType type, uint32_t character = 0, bool repeat = false) {
    pending_.push_back(Event{type, character, repeat});
  }

  void translateWindowEvent(const SDL_WindowEvent& windowEvent) {
    switch (windowEvent.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        push(EventType::Deactivated);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        push(EventType::Activated);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        push(EventType::Minimised);
        break;
      // A window manager may show the window without ever giving it the focus; being shown is
      // enough to run frames, as a restored window is.
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        push(EventType::Restored);
        break;
      case SDL_WINDOWEVENT_MOVED:
        push(EventType::Moved);
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        push(EventType::Exposed);
        break;
      case SDL_WINDOWEVENT_CLOSE:
        push(EventType::Close);
        break;
      default:
        break;
    }
  }

  void translate(const SDL_Event& sdlEvent) {
    switch (sdlEvent.type) {
      case SDL_QUIT:
        push(EventType::Close);
        break;
      case SDL_WINDOWEVENT:
        translateWindowEvent(sdlEvent.window);
        break;
      case SDL_TEXTINPUT:
        // The text of a key press follows that key's own key event, which says whether it
        // came from the auto-repeat.
        for (uint32_t character : decodeUtf8(sdlEvent.text.text)) {
          push(EventType::Character, character, lastKeyRepeated_);
        }
        break;
      case SDL_KEYDOWN:
        lastKeyRepeated_ = sdlEvent.key.repeat != 0;
        // Text input carries no backspace; the key itself stands for it, repeats included.
        if (sdlEvent.key.keysym.sym == SDLK_BACKSPACE) {
          push(EventType::Character, 8, lastKeyRepeated_);
        }
        break;
      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  bool lastKeyRepeated_ = false;
  // One text-input event can hold several characters; they wait here for the next polls.
  std::deque<Event> pending_;
};

SdlWindowSystem sdlWindowSystem;
WindowSystem* installed = nullptr;
}  // namespace

WindowSystem& windowSystem() {
  return installed ? *installed : sdlWindowSystem;
}
void setWindowSystem(WindowSystem* system) {
  installed = system;
}

SDL_Window* mainSdlWindow() {
  return sdlWindowSystem.window();
}

}  // namespace platform
