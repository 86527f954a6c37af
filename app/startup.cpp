#include "app/startup.h"

bool startUp() { return true; }
void shutDown() {}
void releaseSkinSurfaces() {}
bool setDisplayMode(uint8_t) { return true; }
void changeSkin(uint8_t) {}
int32_t queryDesktopDepth() { return 32; }
int32_t queryDesktopWidth() { return 640; }
