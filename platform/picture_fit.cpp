#include "platform/picture_fit.h"

#include <algorithm>

namespace platform {
namespace {

// Black bars up to 15 % of the screen's height (or width) buy pixels that are all exactly the
// same size: 1920 x 1080 keeps 2x (89 %), 3840 x 2160 keeps 4x (89 %), 1680 x 1050 keeps 2x
// (91 %). Below that the picture reads as a stamp in a black frame and filling the screen is worth
// a blended edge on each pixel: 1366 x 768 would be 1x (62 %), 1600 x 900 and 1440 x 900 1x
// (53 %), 1920 x 1200 2x (80 %), 800 x 600 1x (80 %).
constexpr int kWholeShareNumerator = 17;
constexpr int kWholeShareDenominator = 20;

int wholeFactor(int width, int height) {
  return std::min(width / kFrameWidth, height / kFrameHeight);
}

FrameRect centred(int width, int height, int pictureWidth, int pictureHeight) {
  return FrameRect{std::max((width - pictureWidth) / 2, 0),
                   std::max((height - pictureHeight) / 2, 0), pictureWidth, pictureHeight};
}

}  // namespace

PictureFit fitWindow(int width, int height) {
  PictureFit fit;
  if (width <= 0 || height <= 0) return fit;
  fit.factor = std::max(wholeFactor(width, height), 1);
  fit.dest = centred(width, height, kFrameWidth * fit.factor, kFrameHeight * fit.factor);
  return fit;
}

PictureFit fitScreen(int width, int height) {
  if (width <= 0 || height <= 0) return PictureFit{};
  // The largest picture of the frame's shape that fits, in 64-bit: a 4:3 cut of the screen.
  const bool wide = int64_t{width} * kFrameHeight >= int64_t{height} * kFrameWidth;
  const int fullWidth =
      wide ? static_cast<int>(int64_t{height} * kFrameWidth / kFrameHeight) : width;
  const int fullHeight =
      wide ? height : static_cast<int>(int64_t{width} * kFrameHeight / kFrameWidth);
  const int whole = wholeFactor(width, height);
  if (whole >= 1 && int64_t{whole} * kFrameWidth * kWholeShareDenominator >=
                        int64_t{fullWidth} * kWholeShareNumerator) {
    return fitWindow(width, height);
  }
  PictureFit fit;
  fit.sampling = Sampling::SharpBilinear;
  // The smallest whole factor at least as large as the picture, so that the linear step only
  // ever shrinks.
  fit.factor = std::max((fullWidth + kFrameWidth - 1) / kFrameWidth, 1);
  fit.dest = centred(width, height, fullWidth, fullHeight);
  return fit;
}

}  // namespace platform
