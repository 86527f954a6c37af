#pragma once
// The pages of the menu, driven by menu.cpp: each draws itself and performs its lines' actions.
#include <cstdint>

// Last selectable index of the current page.
int32_t menuLastIndex();
// Draws a text on a menu line (0 at the "MainMenu" X, Y) starting at x; returns its width.
int32_t drawMenuText(int32_t x, int line, const char* text, bool highlight);
void playClick();

void drawMainPage();
// False when the action ends the menu's pass ("Play").
bool mainPageReturn();
void mainPageSide(uint8_t right);

void drawOptionsPage();
void optionsPageReturn();
void optionsPageSide(uint8_t right);

void drawControlsPage();
void controlsPageReturn();
// Takes the lowest key code held as the binding being captured; true when one was taken.
bool captureKey();
