#include "gfx/video.h"

Surface backBuffer;
Surface primarySurface;
uint8_t fullScreen = 1;
Rect windowRect{0, 0, 640, 480};
bool videoInit() { return true; }
bool videoSetMode(bool wantFullScreen) {
  fullScreen = wantFullScreen ? 1 : 0;
  return true;
}
void videoPresent() {}
void updateWindowRect() {}
void videoShutdown() {}
void debugTrace(const char*) {}
void setTraceSink(TraceSink) {}
