#pragma once
#include <array>
#include <cstdint>

#include "game/playfield.h"

struct CellSprite {
  int32_t x = 0;
  int32_t y = 0;
  int32_t frameOffset = 0;
  int32_t colourOffset = 0;
  int32_t frameStep = 0;
  uint32_t lastTick = 0;
  uint8_t trigger = 0;  // 50 while the animation plays
  int32_t lastFrameOffset = 0;
  bool clipAtTop = false;
};

void placeSprite(CellSprite& sprite, int32_t x, int32_t y, CellValue colour);
void resetSpriteAnimation(CellSprite& sprite);
// Applies resetSpriteAnimation to every sprite of the three sets.
void resetAllSprites();
void drawCellSprite(CellSprite& sprite);
