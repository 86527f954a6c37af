#pragma once
#include <cstdint>

// The positions, sizes and frame counts read from the skin's "Skin.ini". Absent keys read 0.
// Each value is held to a range when read: sizes, widths, heights, frame counts and steps to 0 to
// 4096, positions to -4096 to 4096; the block size and the game area's right and bottom edges
// then have clamps of their own.
struct SkinLayout {
  int32_t blockFrames = 0;
  uint8_t blockAnimation = 0;  // 0 forward once at 50 ms, 1 forth and back at 150 ms
  int32_t cellSize = 20;       // 10 to 25 once a skin is loaded
  int32_t gameLeft = 0;
  int32_t gameTop = 0;
  int32_t gameRight = 0;   // gameLeft + 12 x cellSize
  int32_t gameBottom = 0;  // gameTop + 18 x cellSize
  int32_t newFigureX = 0;
  int32_t newFigureY = 0;
  int32_t backStuffWidth = 0;
  int32_t backStuffHeight = 0;
  int32_t backStuffFramesX = 0;
  int32_t backStuffFramesY = 0;
  int32_t menuTitleX = 0;  // [MainMenu] TextX, TextY
  int32_t menuTitleY = 0;
  int32_t menuX = 0;
  int32_t menuY = 0;
  int32_t menuStep = 0;
  int32_t numberWidth = 0;
  int32_t numberHeight = 0;
  int32_t levelX = 0;
  int32_t levelY = 0;
  int32_t linesX = 0;
  int32_t linesY = 0;
  int32_t scoreX = 0;
  int32_t scoreY = 0;
  int32_t pauseX = 0;
  int32_t pauseY = 0;
  int32_t particleWidth = 0;
  int32_t particleHeight = 0;
  int32_t particleFramesX = 0;
  int32_t particleFramesY = 0;
  int32_t enterNameX = 0;
  int32_t enterNameY = 0;
  int32_t enterNameTextX = 0;
  int32_t enterNameTextY = 0;
  int32_t highScoresX = 0;
  int32_t highScoresY = 0;
  int32_t highScoresNamesX = 0;
  int32_t highScoresScoresX = 0;
  int32_t highScoresLevelsX = 0;
  int32_t highScoresStep = 0;
  int32_t gameTypeX = 0;
  int32_t gameTypeY = 0;
};

extern SkinLayout skinLayout;

// Reads "Skin.ini" of the current skin into skinLayout, with the clamps and derived edges. False
// when the skin has no "Skin.ini" (noted as the skin load's failure); every value then reads as
// absent.
bool loadSkinLayout();
// Fills a layout from the text the Skin.ini reader holds.
void readSkinLayout(SkinLayout& layout);
