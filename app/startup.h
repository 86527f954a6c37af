#pragma once
#include <cstdint>

bool startUp();
void shutDown();
struct FileEntry;

// Loads the whole current skin: its layout, pictures and fonts, then starts the sprites afresh
// and loads its sounds. A skin that cannot be used is replaced by `previous` (the skin in use
// before a change) or else the first skin of the catalogue that loads, with a box naming the
// entry and archive at fault. False, after the fatal box, when no skin loads or the transition
// pictures cannot be made.
bool loadSkin(FileEntry* previous = nullptr);
// A mode the platform refuses falls back to the other one; false (after the fatal box) when
// neither can be set.
bool setDisplayMode(uint8_t wantFullScreen);
void changeSkin(uint8_t forward);
int32_t queryDesktopDepth();
int32_t queryDesktopWidth();
void getMoreSkins();
