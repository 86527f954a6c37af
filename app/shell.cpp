#include "app/shell.h"

#include <cstdio>

#include "app/game_folders.h"
#include "app/hotkeys.h"
#include "app/screen_state.h"
#include "app/startup.h"
#include "audio/music.h"
#include "core/report.h"
#include "core/shared_state.h"
#include "core/state_records.h"
#include "gfx/video.h"
#include "input/keyboard.h"
#include "input/pad.h"
#include "persist/config.h"
#include "persist/name_entry.h"
#include "platform/exit_hook.h"
#include "platform/game_folders.h"
#include "skin/file_list.h"

ShellState shell;

namespace {

RegisteredRecord<ShellState> registration{shell};

constexpr const char* kWindowTitle = "Quarvent v1.0";
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
// The game's own wording, kept as it has always read.
constexpr const char* kPaletteDesktopText = "This program is not work at 256-colors mode";

platform::WindowSystem& windows() {
  return platform::windowSystem();
}

// The shell's fatal-error report: the box, and when it is dismissed the normal end of the
// program. One box per end: what else fails on the way out goes to stderr alone.
void reportFatalError(const char* text) {
  const bool first = shell.exitCode == 0 && !shell.ending;
  shell.exitCode = 1;
  if (!first) {
    std::fprintf(stderr, "Quarvent: %s\n", text != nullptr ? text : "");
    return;
  }
  windows().showErrorBox(text);
  destroyMainWindow();
}

// The end of the process without the destruction path: the display server went away (its
// library ends the process) or the program is otherwise made to exit. The session's options are
// still saved.
void saveOnAbruptExit() {
  if (shell.windowOpen && !shell.ending) saveConfig();
}

// Installed for the life of runGame; the report before it comes back afterwards.
class FatalErrorReport {
 public:
  FatalErrorReport() : previous_(setFatalErrorSink(reportFatalError)) {}
  ~FatalErrorReport() { setFatalErrorSink(previous_); }
  FatalErrorReport(const FatalErrorReport&) = delete;
  FatalErrorReport& operator=(const FatalErrorReport&) = delete;

 private:
  FatalErrorSink previous_;
};

// The music holds while the game is paused or out of sight, and goes on with it.
void updateMusicPause() {
  Music::setPaused(shell.active == 0 || shared.screenState == ScreenState::Pause);
}

void updateCursor() {
  ShellState& s = shell;
  if (!s.windowOpen) {
    return;
  }
  const int hide = (s.active != 0 && display.fullScreen != 0 && s.initialised == 1) ? 1 : 0;
  if (hide != s.cursorHidden) {
    s.cursorHidden = hide;
    windows().setCursorHidden(hide != 0);
  }
}

// A repaint request: in a window the current screen is drawn again at once; in full screen the
// loop redraws everything anyway.
void repaint() {
  if (shell.initialised == 1 && display.fullScreen == 0 && shell.windowOpen) {
    runFrame();
  }
}

// The player may change the desktop while the game sits in the background; the windowed
// picture is built for the desktop's format, so it is rebuilt when that changed.
void recheckDesktop() {
  const int32_t depth = windows().desktopDepth();
  const int32_t width = windows().desktopWidth();
  if (depth == shell.desktopDepth && width == shell.desktopWidth) {
    return;
  }
  setDisplayMode(0);
  shell.desktopDepth = depth;
  shell.desktopWidth = width;
  if (depth == 8) {
    showFatalError(kPaletteDesktopText);
  }
}

void typeCharacter(uint32_t character, bool repeat) {
  if (shared.screenState != ScreenState::EnterName) {
    shell.typingArmed = false;
    return;
  }
  if (!repeat) {
    shell.typingArmed = true;
  }
  if (!shell.typingArmed) {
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
  Pad::close();
  if (shell.windowOpen) {
    shell.windowOpen = false;
    windows().destroyWindow();
  }
}

// The player has gone (another application took the focus, the pad was pulled out): a game in
// progress waits for them, and so does the zoom into a new one.
void pauseRunningGame() {
  if (shared.screenState == ScreenState::Play) {
    shared.screenState = ScreenState::Pause;
  }
  if (shared.screenState == ScreenState::Transition &&
      transition.transitionTarget == ScreenState::Play) {
    transition.transitionTarget = ScreenState::Pause;
  }
}

void runMessageLoop() {
  platform::Event event{};
  while (!shell.quitting) {
    if (windows().pollEvent(event)) {
      handleEvent(event);
      continue;
    }
    if (shell.active != 0 && shell.initialised == 1) {
      Music::poll();
      runFrame();
      pollHotkeys();
      if (Pad::takeUnplugged() > 0) pauseRunningGame();
      if (shared.screenState != ScreenState::EnterName) {
        shell.typingArmed = false;
      }
      updateCursor();
      updateMusicPause();
      continue;
    }
    windows().waitEvent();
  }
}
}  // namespace

int runGame() {
  ShellState& s = shell;
  s.active = 0;
  s.initialised = 0;
  s.quitting = false;
  s.windowOpen = false;
  s.cursorHidden = -1;
  s.typingArmed = false;
  s.ending = false;
  s.exitCode = 0;
  const FatalErrorReport report;
  platform::setExitHook(saveOnAbruptExit);

  useGameFolders(platform::executablePath());
  scanSkins();
  scanMusic();
  loadConfig();
  // A fatal box before the window exists ("Skin not found") has already ended the program; going
  // on would only open a window to show a second box about the same missing skin.
  if (s.quitting) {
    return s.exitCode != 0 ? s.exitCode : 1;
  }

  if (!windows().createWindow(kWindowTitle, kClientWidth, kClientHeight)) {
    std::fputs(
        "Quarvent: no display could be opened. The game needs a graphical desktop "
        "(X11 or Wayland); check that DISPLAY or WAYLAND_DISPLAY is set.\n",
        stderr);
    return 1;
  }
  s.windowOpen = true;
  windows().setTextInput(true);

  s.desktopDepth = windows().desktopDepth();
  s.desktopWidth = windows().desktopWidth();
  if (s.desktopDepth == 8) {
    showFatalError(kPaletteDesktopText);
    return 1;
  }
  if (!videoInit()) {
    abandonWindow();
    return 1;
  }
  if (!startUp()) {
    abandonWindow();
    return 1;
  }
  s.initialised = 1;
  updateCursor();

  runMessageLoop();
  Keyboard::close();
  Pad::close();
  return s.exitCode;
}

void handleEvent(const platform::Event& event) {
  using platform::EventType;
  switch (event.type) {
    case EventType::Deactivated:
      shell.active = 0;
      pauseRunningGame();
      repaint();
      break;
    case EventType::Activated:
      shell.active = 1;
      if (display.fullScreen == 0 && shell.initialised == 1) {
        recheckDesktop();
      }
      break;
    case EventType::Minimised:
      shell.active = 0;
      updateWindowRect();
      break;
    case EventType::Restored:
      shell.active = 1;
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
  if (shell.initialised == 1 && shell.windowOpen) updateMusicPause();
}

void destroyMainWindow() {
  ShellState& s = shell;
  // The close button and the session's quit request both arrive; the path runs once. Before the
  // window exists there is nothing to save or release, but the program still ends.
  if (!s.windowOpen) {
    s.quitting = true;
    return;
  }
  s.ending = true;
  s.windowOpen = false;
  enterNameOnClose();
  saveConfig();
  shutDown();
  videoShutdown();
  windows().destroyWindow();
  s.quitting = true;
}

bool quitRequested() {
  return shell.quitting;
}
