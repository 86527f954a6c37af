/*
 * Draws a number from the Numbers strip, where digit d is the cell starting at d times the digit
 * width, centred on x.
 */
#include <cstdio>

#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"

void drawNumber(int32_t x, int32_t y, int32_t value) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  if (length <= 0) return;
  const int32_t width = skinLayout.numberWidth;
  const int32_t height = skinLayout.numberHeight;
  Surface& strip = skinPicture(SkinPicture::Numbers);
  // Three digits 10 wide centred on x 100 start at 100 - 15 = 85.
  int32_t pen = x - (length * width) / 2;
  for (int i = 0; i < length; ++i, pen += width) {
    const char c = text[i];
    if (c < '0' || c > '9') continue;  // the minus sign takes a cell but has no picture
    const int32_t left = (c - '0') * width;
    strip.Draw(display.backBuffer, pen, y, left, 0, left + width, height);
  }
}
