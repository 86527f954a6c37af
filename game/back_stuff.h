#pragma once
#include <array>
#include <cstdint>

#include "gfx/surface.h"

struct BackStuff {
  int32_t x = 0;  // top-left
  int32_t y = 0;
  int32_t variantOffset = 0;  // source x in "BkStuff.bmp"
  int32_t frameOffset = 0;    // source y
  uint8_t dx = 0;             // 1 to 3 pixels left per step
  uint8_t dy = 0;             // 1 to 3 pixels down per step
  uint8_t frameDelay = 0;     // steps per frame, minus one
  uint8_t frameCounter = 0;
};

constexpr int kBackStuffCount = 17;

void scatterBackStuff();
// Moves and draws the background sprites inside the area (game area or whole picture).
void backStuffStep(const Rect& area);
