#pragma once
#include <cstdint>

// The menu's values: its page and selection, a key capture under way, and one held flag per
// key it watches.
struct MenuState {
  uint8_t menuPage = 0;  // 0 main, 1 options, 2 controls
  int32_t menuCursor = 0;
  // Shared with the ESC hotkey, so the press that leaves a game does not also act in the menu.
  uint8_t escapeHeld = 0;
  uint8_t returnHeld = 0;
  uint8_t upHeld = 0;
  uint8_t downHeld = 0;
  uint8_t leftHeld = 0;
  uint8_t rightHeld = 0;
  // 1 while the controls page waits for the key of the binding captureIndex.
  uint8_t capturing = 0;
  uint8_t captureIndex = 0;
};

extern MenuState menu;

// Marks the menu keys that are down now as held. Called when a game or the high-score view is
// left for the menu, so a play key still held from there (an arrow, RETURN) waits for a new
// press instead of moving the selection or starting a game as the menu opens.
void latchHeldMenuKeys();

void menuFrame();
void drawMenu();
void menuInput();

// The menu's own held flags, the shared ESC flag and a pending key capture all cleared, the first
// page selected (tests, a fresh start).
void resetMenu();
