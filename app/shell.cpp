#include "app/shell.h"

int32_t active = 0;
uint8_t initialised = 0;
int32_t desktopDepth = 0;
int32_t desktopWidth = 0;
int runGame() { return 0; }
void handleEvent(const platform::Event&) {}
void showFatalError(const char*) {}
void destroyMainWindow() {}
bool quitRequested() { return false; }
