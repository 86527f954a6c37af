#pragma once
#include <cstdint>

bool startUp();
void shutDown();
void releaseSkinSurfaces();
bool setDisplayMode(uint8_t wantFullScreen);
void changeSkin(uint8_t forward);
int32_t queryDesktopDepth();
int32_t queryDesktopWidth();
void getMoreSkins();
