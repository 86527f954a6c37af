#pragma once
#include <cstdint>

bool startUp();
void shutDown();
// Loads the whole current skin: its layout, pictures and fonts, then starts the sprites afresh
// and loads its sounds. False only when a transition picture cannot be created.
bool loadSkin();
bool setDisplayMode(uint8_t wantFullScreen);
void changeSkin(uint8_t forward);
int32_t queryDesktopDepth();
int32_t queryDesktopWidth();
void getMoreSkins();
