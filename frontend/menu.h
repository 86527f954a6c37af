#pragma once
#include <cstdint>

extern uint8_t menuPage;  // 0 main, 1 options, 2 controls
extern int32_t menuCursor;
// Shared with the ESC hotkey, so the press that leaves a game does not also act in the menu.
extern uint8_t escapeHeld;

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
