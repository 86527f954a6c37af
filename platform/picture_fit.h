#pragma once
#include <cstdint>

#include "platform/video_output.h"

namespace platform {

enum class Sampling : uint8_t {
  // Every frame pixel becomes a factor x factor block.
  Nearest,
  // Blocks of factor x factor (a whole factor above the destination), then linear down to the
  // destination: every frame pixel comes out the same size, give or take one blended pixel.
  SharpBilinear,
};

// Where and how the 640 x 480 frame is shown in an area of width x height pixels.
struct PictureFit {
  int factor = 1;
  // The picture in the area's pixels; its part outside the area (a window smaller than the
  // frame) is cut off.
  FrameRect dest{0, 0, kFrameWidth, kFrameHeight};
  Sampling sampling = Sampling::Nearest;
};

// The largest whole factor that fits, at least 1, centred. A window smaller than the frame shows
// the frame's top-left part 1 : 1 rather than a picture too small to play on.
PictureFit fitWindow(int width, int height);

// The largest whole factor too, unless its picture would be much smaller than the screen; then
// sharp-bilinear up to the screen's full height (or width), aspect kept, centred. A screen
// smaller than the frame gets it scaled down.
PictureFit fitScreen(int width, int height);

}  // namespace platform
