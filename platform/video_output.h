#pragma once
#include <cstdint>

namespace platform {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

// Shows finished 640 x 480 frames. Windowed, the frame is scaled by the largest whole factor the
// window holds (1 : 1 in a window of the frame's size), centred on black; full screen, it is scaled
// up sharply to the desktop, aspect kept. Either way a present is paced to the display's refresh,
// so the frame loop never spins a core.
// A rectangle of the frame: left, top, width, height.
struct FrameRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

class VideoOutput {
 public:
  virtual ~VideoOutput() = default;
  virtual bool setMode(bool fullScreen) = 0;
  // pixels: 640 x 480 32-bit XRGB, pitch in pixels. False when the frame could not be shown.
  virtual bool present(const uint32_t* pixels, int pitch) = 0;
  virtual void shutdown() = 0;
  // Like present, for a frame that differs from the one presented last only inside the given
  // rectangles; an output that cannot use that shows the whole frame.
  virtual bool presentChanged(const uint32_t* pixels, int pitch, const FrameRect* /*changed*/,
                              int /*count*/) {
    return present(pixels, pitch);
  }
  // True when the picture presented last can still be read back whole (a window's own surface
  // keeps it); the game then copies it only when it needs it instead of at every present.
  virtual bool keepsLastPicture() const { return false; }
  // Copies the picture presented last into pixels (pitch in pixels); false when it is gone.
  virtual bool copyLastPicture(uint32_t* /*pixels*/, int /*pitch*/) { return false; }
};

VideoOutput& videoOutput();
// Installs another implementation (tests); nullptr restores the SDL one.
void setVideoOutput(VideoOutput* output);

}  // namespace platform
