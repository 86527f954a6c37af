#pragma once
#include <cstdint>

#include "gfx/surface.h"

// The video device's values.
struct Display {
  // The composed frame, and the picture last shown on the display.
  Surface backBuffer;
  Surface primarySurface;
  // 1 = full screen, 0 = window. Stored by videoSetMode whatever its outcome.
  uint8_t fullScreen = 1;
  // The area of primarySurface that holds the visible picture.
  Rect windowRect{0, 0, 640, 480};
  // primarySurface lags behind the display until presentedPicture brings it up to date.
  bool primaryBehind = false;
};

extern Display display;

bool videoInit();
bool videoSetMode(bool wantFullScreen);
void videoPresent();
// primarySurface brought up to date with the display; read the presented picture through this.
Surface& presentedPicture();
void updateWindowRect();
void videoShutdown();
