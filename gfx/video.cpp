#include "gfx/video.h"

#include <algorithm>
#include <vector>

#include "core/report.h"
#include "core/state_records.h"
#include "platform/video_output.h"

// The picture on the display is whatever was presented last, so it is kept in primarySurface.
// That makes windowRect the whole frame, {0, 0, 640, 480}, in both modes, and the snapshot at the
// start of a screen transition is exactly what the player saw. A window keeps its last picture
// itself; then the copy is made only when presentedPicture asks for it, not at every present (a
// whole-frame copy at 60 frames a second is a good part of the game's processor time).
Display display;

namespace {
RegisteredRecord<Display> registration{display};
constexpr Rect kFrameRect{0, 0, platform::kFrameWidth, platform::kFrameHeight};
}  // namespace

bool videoInit() {
  Display& d = display;
  d.primaryBehind = false;
  d.primarySurface.Destroy();
  d.primarySurface.SetClip(0, 0, 640, 480);
  d.backBuffer.Destroy();
  d.backBuffer.SetClip(0, 0, 640, 480);
  return true;
}

bool videoSetMode(bool wantFullScreen) {
  Display& d = display;
  d.fullScreen = wantFullScreen ? 1 : 0;
  d.primaryBehind = false;
  d.backBuffer.Destroy();
  d.primarySurface.Destroy();
  if (!platform::videoOutput().setMode(wantFullScreen)) {
    debugTrace(wantFullScreen ? "Error SetDisplayMode\n" : "Error SetCooperativeLevel\n");
    return false;
  }
  d.windowRect = kFrameRect;
  // A failed back buffer shows the fatal box inside Create; the switch itself still succeeds.
  d.backBuffer.Create(platform::kFrameWidth, platform::kFrameHeight, false);
  d.backBuffer.trackChanges();
  if (!d.primarySurface.Create(platform::kFrameWidth, platform::kFrameHeight, false)) {
    debugTrace("Error CreateSurface primarySurface\n");
    return false;
  }
  return true;
}

void videoPresent() {
  Display& d = display;
  if (d.backBuffer.empty()) return;
  platform::VideoOutput& output = platform::videoOutput();
  const Surface& frame = d.backBuffer;
  static std::vector<Rect> changedTiles;
  static std::vector<platform::FrameRect> changedRects;
  // A refused present loses that frame only; the next frame is composed anew.
  if (d.backBuffer.takeChangedTiles(changedTiles)) {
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
  d.primaryBehind = !d.primarySurface.empty() && output.keepsLastPicture();
  if (!d.primarySurface.empty() && !d.primaryBehind) {
    std::copy_n(frame.pixels(), platform::kFrameWidth * platform::kFrameHeight,
                d.primarySurface.pixels());
  }
}

Surface& presentedPicture() {
  Display& d = display;
  if (d.primaryBehind) {
    d.primaryBehind = false;
    // Should the window have lost it meanwhile, the frame composed last is the best stand-in.
    if (!platform::videoOutput().copyLastPicture(d.primarySurface.pixels(),
                                                 d.primarySurface.width()) &&
        !d.backBuffer.empty()) {
      const Surface& frame = d.backBuffer;
      std::copy_n(frame.pixels(), platform::kFrameWidth * platform::kFrameHeight,
                  d.primarySurface.pixels());
    }
  }
  return d.primarySurface;
}

// The present always fills the whole frame of primarySurface, wherever the window is.
void updateWindowRect() {
  display.windowRect = kFrameRect;
}

void videoShutdown() {
  Display& d = display;
  d.primaryBehind = false;
  d.backBuffer.Destroy();
  d.primarySurface.Destroy();
  platform::videoOutput().shutdown();
}
