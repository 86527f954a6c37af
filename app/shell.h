#pragma once
#include <array>
#include <cstdint>

#include "platform/window_system.h"

// One held flag per hotkey (see hotkeys.cpp); ESC's flag is the menu's.
constexpr int kHotkeyCount = 11;

// The application shell's flags.
struct ShellState {
  // 1 while the application is active and not minimised.
  int32_t active = 0;
  uint8_t initialised = 0;
  int32_t desktopDepth = 0;
  int32_t desktopWidth = 0;
  bool windowOpen = false;
  // Set by the first key newly pressed while the name box is open. Until then the auto-repeat of
  // a key held from the game (fast fall on Space, say) is not typing: it would fill the name.
  bool typingArmed = false;
  // True once the destruction path has run: the message loop ends.
  bool quitting = false;
  // True from the start of the destruction path: whatever fails from then on is only logged.
  bool ending = false;
  // What the process returns: 1 once anything fatal was reported.
  int exitCode = 0;
  // -1 until the first decision, so the first one always reaches the window system.
  int cursorHidden = -1;
  std::array<uint8_t, kHotkeyCount> hotkeyHeld{};
};

extern ShellState shell;

// The entry point's work; returns the process exit code.
int runGame();
// One window-system event, as the old window procedure handled its messages.
void handleEvent(const platform::Event& event);
// The destruction path: saves the options, shuts everything down, ends the loop.
void destroyMainWindow();
// True once the destruction path has run.
bool quitRequested();
