#include "gfx/video.h"

#include <algorithm>
#include <vector>

#include "platform/video_output.h"

Surface backBuffer;
// The picture on the display is whatever was presented last, so it is kept here. That makes
// windowRect the whole frame, {0, 0, 640, 480}, in both modes, and the snapshot at the start of a
// screen transition is exactly what the player saw. A window keeps its last picture itself; then
// the copy is made only when presentedPicture asks for it, not at every present (a whole-frame
// copy at 60 frames a second is a good part of the game's processor time).
Surface primarySurface;
uint8_t fullScreen = 1;
Rect windowRect{0, 0, 640, 480};

namespace {
TraceSink traceSink = nullptr;
// primarySurface lags behind the display until presentedPicture brings it up to date.
bool primaryBehind = false;
constexpr Rect kFrameRect{0, 0, platform::kFrameWidth, platform::kFrameHeight};
}  // namespace

void debugTrace(const char* line) {
  if (traceSink != nullptr && line != nullptr) traceSink(line);
}

void setTraceSink(TraceSink sink) {
  traceSink = sink;
}

bool videoInit() {
  primaryBehind = false;
  primarySurface.Destroy();
  primarySurface.SetClip(0, 0, 640, 480);
  backBuffer.Destroy();
  backBuffer.SetClip(0, 0, 640, 480);
  return true;
}

bool videoSetMode(bool wantFullScreen) {
  fullScreen = wantFullScreen ? 1 : 0;
  primaryBehind = false;
  backBuffer.Destroy();
  primarySurface.Destroy();
  if (!platform::videoOutput().setMode(wantFullScreen)) {
    debugTrace(wantFullScreen ? "Error SetDisplayMode\n" : "Error SetCooperativeLevel\n");
    return false;
  }
  windowRect = kFrameRect;
  // A failed back buffer shows the fatal box inside Create; the switch itself still succeeds.
  backBuffer.Create(platform::kFrameWidth, platform::kFrameHeight, false);
  backBuffer.trackChanges();
  if (!primarySurface.Create(platform::kFrameWidth, platform::kFrameHeight, false)) {
    debugTrace("Error CreateSurface primarySurface\n");
    return false;
  }
  return true;
}

void videoPresent() {
  if (backBuffer.empty()) return;
  platform::VideoOutput& output = platform::videoOutput();
  const Surface& frame = backBuffer;
  static std::vector<Rect> changedTiles;
  static std::vector<platform::FrameRect> changedRects;
  // A refused present loses that frame only; the next frame is composed anew.
  if (backBuffer.takeChangedTiles(changedTiles)) {
    changedRects.clear();
    for (const Rect& r : changedTiles) {
      changedRects.push_back(
          platform::FrameRect{r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    output.presentChanged(frame.pixels(), frame.width(), changedRects.data(),
                          static_cast<int>(changedRects.size()));
  } else {
    output.present(frame.pixels(), frame.width());
  }
  primaryBehind = !primarySurface.empty() && output.keepsLastPicture();
  if (!primarySurface.empty() && !primaryBehind) {
    std::copy_n(frame.pixels(), platform::kFrameWidth * platform::kFrameHeight,
                primarySurface.pixels());
  }
}

Surface& presentedPicture() {
  if (primaryBehind) {
    primaryBehind = false;
    // Should the window have lost it meanwhile, the frame composed last is the best stand-in.
    if (!platform::videoOutput().copyLastPicture(primarySurface.pixels(), primarySurface.width()) &&
        !backBuffer.empty()) {
      const Surface& frame = backBuffer;
      std::copy_n(frame.pixels(), platform::kFrameWidth * platform::kFrameHeight,
                  primarySurface.pixels());
    }
  }
  return primarySurface;
}

// The present always fills the whole frame of primarySurface, wherever the window is.
void updateWindowRect() {
  windowRect = kFrameRect;
}

void videoShutdown() {
  primaryBehind = false;
  backBuffer.Destroy();
  primarySurface.Destroy();
  platform::videoOutput().shutdown();
}
