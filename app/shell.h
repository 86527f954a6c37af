#pragma once
#include <cstdint>

#include "platform/window_system.h"

// 1 while the application is active and not minimised.
extern int32_t active;
extern uint8_t initialised;
extern int32_t desktopDepth;
extern int32_t desktopWidth;

// The entry point's work; returns the process exit code.
int runGame();
// One window-system event, as the old window procedure handled its messages.
void handleEvent(const platform::Event& event);
// The error box; when it is dismissed the main window is destroyed and the program ends.
void showFatalError(const char* text);
// The destruction path: saves the options, shuts everything down, ends the loop.
void destroyMainWindow();
// True once the destruction path has run.
bool quitRequested();
