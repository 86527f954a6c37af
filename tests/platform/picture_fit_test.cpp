#include "platform/picture_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::FrameRect;
using platform::PictureFit;
using platform::Sampling;

struct FitCase {
  int width;
  int height;
  int factor;
  FrameRect dest;
  Sampling sampling = Sampling::Nearest;
};

void expectFit(const FitCase& c, const PictureFit& fit) {
  SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
  EXPECT_EQ(fit.factor, c.factor);
  EXPECT_EQ(fit.dest.x, c.dest.x);
  EXPECT_EQ(fit.dest.y, c.dest.y);
  EXPECT_EQ(fit.dest.w, c.dest.w);
  EXPECT_EQ(fit.dest.h, c.dest.h);
  EXPECT_EQ(fit.sampling, c.sampling);
}

TEST(PictureFitTest, AWindowShowsTheLargestWholeFactorCentred) {
  const FitCase cases[] = {
      {640, 480, 1, {0, 0, 640, 480}},
      {800, 600, 1, {80, 60, 640, 480}},
      {1279, 959, 1, {319, 239, 640, 480}},
      {1280, 960, 2, {0, 0, 1280, 960}},
      {1366, 768, 1, {363, 144, 640, 480}},
      {1920, 1080, 2, {320, 60, 1280, 960}},
      {1280, 1024, 2, {0, 32, 1280, 960}},
      {2560, 1440, 3, {320, 0, 1920, 1440}},
      // Smaller than the frame: 1 : 1 from the top-left corner, centred where there is room.
      {600, 400, 1, {0, 0, 640, 480}},
      {300, 1000, 1, {0, 260, 640, 480}},
      {1, 1, 1, {0, 0, 640, 480}},
      {0, 0, 1, {0, 0, 640, 480}},
      {-640, 480, 1, {0, 0, 640, 480}},
  };
  for (const FitCase& c : cases) expectFit(c, platform::fitWindow(c.width, c.height));
}

TEST(PictureFitTest, FullScreenIsAWholeFactorUnlessThatLeavesItMuchSmaller) {
  constexpr Sampling kSharp = Sampling::SharpBilinear;
  const FitCase cases[] = {
      {1920, 1080, 2, {320, 60, 1280, 960}},
      {1280, 1024, 2, {0, 32, 1280, 960}},
      {2560, 1440, 3, {320, 0, 1920, 1440}},
      {3840, 2160, 4, {640, 120, 2560, 1920}},
      {1680, 1050, 2, {200, 45, 1280, 960}},
      {640, 480, 1, {0, 0, 640, 480}},
      // Much smaller: the full height (or width) through the next whole factor up.
      {1366, 768, 2, {171, 0, 1024, 768}, kSharp},
      {800, 600, 2, {0, 0, 800, 600}, kSharp},
      {1920, 1200, 3, {160, 0, 1600, 1200}, kSharp},
      {1024, 768, 2, {0, 0, 1024, 768}, kSharp},
      {1080, 1920, 2, {0, 555, 1080, 810}, kSharp},
      // Either side of the line: 2x keeps 85 % of the height.
      {1505, 1128, 2, {112, 84, 1280, 960}},
      {1512, 1134, 3, {0, 0, 1512, 1134}, kSharp},
      // A screen smaller than the frame gets all of it, scaled down.
      {600, 400, 1, {33, 0, 533, 400}, kSharp},
      {0, 0, 1, {0, 0, 640, 480}},
      {1920, -1, 1, {0, 0, 640, 480}},
  };
  for (const FitCase& c : cases) expectFit(c, platform::fitScreen(c.width, c.height));
}

}  // namespace
