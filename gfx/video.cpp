#include "gfx/video.h"

#include <algorithm>

#include "platform/video_output.h"

Surface backBuffer;
// There is no visible platform surface to read back on this platform: the picture on the display
// is whatever was presented last, so it is kept here at every present. That makes windowRect the
// whole frame, {0, 0, 640, 480}, in both modes, and the snapshot at the start of a screen
// transition is exactly what the player saw.
Surface primarySurface;
uint8_t fullScreen = 1;
Rect windowRect{0, 0, 640, 480};

namespace {
TraceSink traceSink = nullptr;
constexpr Rect kFrameRect{0, 0, platform::kFrameWidth, platform::kFrameHeight};
}  // namespace

void debugTrace(const char* line) {
  if (traceSink != nullptr && line != nullptr) traceSink(line);
}

void setTraceSink(TraceSink sink) {
  traceSink = sink;
}

bool videoInit() {
  primarySurface.Destroy();
  primarySurface.SetClip(0, 0, 640, 480);
  backBuffer.Destroy();
  backBuffer.SetClip(0, 0, 640, 480);
  return true;
}

bool videoSetMode(bool wantFullScreen) {
  fullScreen = wantFullScreen ? 1 : 0;
  backBuffer.Destroy();
  primarySurface.Destroy();
  if (!platform::videoOutput().setMode(wantFullScreen)) {
    debugTrace(wantFullScreen ? "Error SetDisplayMode\n" : "Error SetCooperativeLevel\n");
    return false;
  }
  windowRect = kFrameRect;
  // A failed back buffer shows the fatal box inside Create; the switch itself still succeeds.
  backBuffer.Create(platform::kFrameWidth, platform::kFrameHeight, false);
  if (!primarySurface.Create(platform::kFrameWidth, platform::kFrameHeight, false)) {
    debugTrace("Error CreateSurface primarySurface\n");
    return false;
  }
  return true;
}

void videoPresent() {
  if (backBuffer.empty()) return;
  if (!primarySurface.empty()) {
    std::copy_n(backBuffer.pixels(), platform::kFrameWidth * platform::kFrameHeight,
                primarySurface.pixels());
  }
  // A refused present loses that frame only; the next frame is composed anew.
  platform::videoOutput().present(backBuffer.pixels(), backBuffer.width());
}

// The present always fills the whole frame of primarySurface, wherever the window is.
void updateWindowRect() {
  windowRect = kFrameRect;
}

void videoShutdown() {
  backBuffer.Destroy();
  primarySurface.Destroy();
  platform::videoOutput().shutdown();
}
