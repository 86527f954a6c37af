#include "app/shell.h"

#include <cstdio>

#include "app/hotkeys.h"
#include "app/screen_state.h"
#include "app/startup.h"
#include "audio/music.h"
#include "gfx/video.h"
#include "input/keyboard.h"
#include "persist/config.h"
#include "persist/name_entry.h"
#include "skin/file_list.h"

int32_t active = 0;
uint8_t initialised = 0;
int32_t desktopDepth = 0;
int32_t desktopWidth = 0;

namespace {
constexpr const char* kWindowTitle = "Quarvent v1.0";
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
// The game's own wording, kept as it has always read.
constexpr const char* kPaletteDesktopText = "This program is not work at 256-colors mode";

bool windowOpen = false;
// Set by the first key newly pressed while the name box is open. Until then the auto-repeat of a
// key held from the game (fast fall on Space, say) is not typing: it would fill the name.
bool typingArmed = false;
bool quitting = false;
// -1 until the first decision, so the first one always reaches the window system.
int cursorHidden = -1;

platform::WindowSystem& windows() {
  return platform::windowSystem();
}

void updateCursor() {
  if (!windowOpen) {
    return;
  }
  const int hide = (active != 0 && fullScreen != 0 && initialised == 1) ? 1 : 0;
  if (hide != cursorHidden) {
    cursorHidden = hide;
    windows().setCursorHidden(hide != 0);
  }
}

// A repaint request: in a window the current screen is drawn again at once; in full screen the
// loop redraws everything anyway.
void repaint() {
  if (initialised == 1 && fullScreen == 0 && windowOpen) {
    runFrame();
  }
}

// The player may change the desktop while the game sits in the background; the windowed
// picture is built for the desktop's format, so it is rebuilt when that changed.
void recheckDesktop() {
  const int32_t depth = windows().desktopDepth();
  const int32_t width = windows().desktopWidth();
  if (depth == desktopDepth && width == desktopWidth) {
    return;
  }
  setDisplayMode(0);
  desktopDepth = depth;
  desktopWidth = width;
  if (depth == 8) {
    showFatalError(kPaletteDesktopText);
  }
}

void typeCharacter(uint32_t character, bool repeat) {
  if (screenState != ScreenState::EnterName) {
    typingArmed = false;
    return;
  }
  if (!repeat) {
    typingArmed = true;
  }
  if (!typingArmed) {
    return;
  }
  if (character == 8) {
    nameEntryBackspace();
  } else if (character >= 32 && character <= 126) {
    nameEntryAddChar(character);
  }
}

// A failed start after the window exists ends the program without the destruction path: nothing
// worth saving has happened yet.
void abandonWindow() {
  Keyboard::close();
  if (windowOpen) {
    windowOpen = false;
    windows().destroyWindow();
  }
}

void runMessageLoop() {
  platform::Event event{};
  while (!quitting) {
    if (windows().pollEvent(event)) {
      handleEvent(event);
      continue;
    }
    if (active != 0 && initialised == 1) {
      Music::poll();
      runFrame();
      pollHotkeys();
      if (screenState != ScreenState::EnterName) {
        typingArmed = false;
      }
      updateCursor();
      continue;
    }
    windows().waitEvent();
  }
}
}  // namespace

int runGame() {
  active = 0;
  initialised = 0;
  quitting = false;
  windowOpen = false;
  cursorHidden = -1;
  typingArmed = false;

  scanSkins();
  scanMusic();
  loadConfig();
  // A fatal box before the window exists ("Skin not found") has already ended the program; going
  // on would only open a window to show a second box about the same missing skin.
  if (quitting) {
    return 0;
  }

  if (!windows().createWindow(kWindowTitle, kClientWidth, kClientHeight)) {
    std::fputs(
        "Quarvent: no display could be opened. The game needs a graphical desktop "
        "(X11 or Wayland); check that DISPLAY or WAYLAND_DISPLAY is set.\n",
        stderr);
    return 1;
  }
  windowOpen = true;
  windows().setTextInput(true);

  desktopDepth = windows().desktopDepth();
  desktopWidth = windows().desktopWidth();
  if (desktopDepth == 8) {
    showFatalError(kPaletteDesktopText);
    return 0;
  }
  if (!videoInit()) {
    abandonWindow();
    return 0;
  }
  if (!startUp()) {
    abandonWindow();
    return 0;
  }
  initialised = 1;
  updateCursor();

  runMessageLoop();
  Keyboard::close();
  return 0;
}

void handleEvent(const platform::Event& event) {
  using platform::EventType;
  switch (event.type) {
    case EventType::Deactivated:
      active = 0;
      if (screenState == ScreenState::Play) {
        screenState = ScreenState::Pause;
      }
      repaint();
      break;
    case EventType::Activated:
      active = 1;
      if (fullScreen == 0 && initialised == 1) {
        recheckDesktop();
      }
      break;
    case EventType::Minimised:
      active = 0;
      updateWindowRect();
      break;
    case EventType::Restored:
      active = 1;
      updateWindowRect();
      break;
    case EventType::Moved:
      updateWindowRect();
      break;
    case EventType::Exposed:
      repaint();
      break;
    case EventType::Character:
      typeCharacter(event.character, event.repeat);
      break;
    case EventType::Close:
      destroyMainWindow();
      break;
  }
  updateCursor();
}

void showFatalError(const char* text) {
  windows().showErrorBox(text);
  destroyMainWindow();
}

void destroyMainWindow() {
  // The close button and the session's quit request both arrive; the path runs once. Before the
  // window exists there is nothing to save or release, but the program still ends.
  if (!windowOpen) {
    quitting = true;
    return;
  }
  windowOpen = false;
  saveConfig();
  shutDown();
  videoShutdown();
  windows().destroyWindow();
  quitting = true;
}

bool quitRequested() {
  return quitting;
}
