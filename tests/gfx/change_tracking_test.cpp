#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "gfx/surface.h"

namespace {

std::vector<uint32_t> noise(std::mt19937& random, int32_t width, int32_t height, bool holes) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (uint32_t& pixel : pixels) {
    pixel = random() & 0xFFFFFFu;
    if (holes && random() % 3 == 0) pixel = 0;
  }
  return pixels;
}

// The frame that remembers its touched tiles must always hold exactly what a plain frame drawn
// the same way holds, and a screen updated only with the reported tiles must match it too: a
// tile missed on either count would leave a stale picture on the display.
TEST(ChangeTracking, RestoredAndReportedTilesMatchAFullRedraw) {
  std::mt19937 random(7);
  Surface background;
  background.assignPixels(640, 480, noise(random, 640, 480, false));
  Surface otherBackground;
  otherBackground.assignPixels(640, 480, noise(random, 640, 480, false));
  Surface sprite;
  sprite.Create(48, 40, true);
  sprite.assignPixels(48, 40, noise(random, 48, 40, true));
  ASSERT_TRUE(sprite.colourKey());

  Surface tracked;
  tracked.Create(640, 480, false);
  tracked.trackChanges();
  Surface plain;
  plain.Create(640, 480, false);
  std::vector<uint32_t> screen(640 * 480, 0u);
  std::vector<Rect> changed;

  for (int frame = 0; frame < 60; ++frame) {
    Surface& base = frame % 17 == 16 ? otherBackground : background;
    if (frame == 30) background.pixels()[1000] ^= 0x00FF00u;  // the background itself changes
    base.Draw(tracked, 0, 0, 0, 0, 640, 480);
    base.Draw(plain, 0, 0, 0, 0, 640, 480);
    for (int i = 0; i < 6; ++i) {
      const auto x = static_cast<int32_t>(random() % 700) - 30;
      const auto y = static_cast<int32_t>(random() % 540) - 30;
      sprite.DrawClipped(tracked, x, y, 0, 0, 48, 40);
      sprite.DrawClipped(plain, x, y, 0, 0, 48, 40);
    }
    const Rect stretchedTo{static_cast<int32_t>(random() % 500), 100, 0, 300};
    const Rect to{stretchedTo.left, stretchedTo.top, stretchedTo.left + 100, stretchedTo.bottom};
    sprite.DrawStretched(tracked, to, Rect{0, 0, 48, 40});
    sprite.DrawStretched(plain, to, Rect{0, 0, 48, 40});

    const Surface& trackedView = tracked;
    const Surface& plainView = plain;
    ASSERT_TRUE(
        std::equal(trackedView.pixels(), trackedView.pixels() + 640 * 480, plainView.pixels()))
        << "frame " << frame;
    ASSERT_TRUE(tracked.takeChangedTiles(changed));
    for (const Rect& r : changed) {
      for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) {
          screen[static_cast<size_t>(y * 640 + x)] = trackedView.pixels()[y * 640 + x];
        }
      }
    }
    ASSERT_TRUE(std::equal(screen.begin(), screen.end(), plainView.pixels())) << "frame " << frame;
  }
  // After a frame that only restores what it drew, far less than the frame is reported.
  background.Draw(tracked, 0, 0, 0, 0, 640, 480);
  sprite.Draw(tracked, 100, 100, 0, 0, 48, 40);
  tracked.takeChangedTiles(changed);
  background.Draw(tracked, 0, 0, 0, 0, 640, 480);
  sprite.Draw(tracked, 100, 100, 0, 0, 48, 40);
  ASSERT_TRUE(tracked.takeChangedTiles(changed));
  int64_t area = 0;
  for (const Rect& r : changed) area += int64_t{r.right - r.left} * (r.bottom - r.top);
  EXPECT_EQ(area, 4 * 32 * 32);  // 48 x 40 at (100, 100) lies on 2 x 2 tiles
}

TEST(ChangeTracking, OnlyTheFrameSizeIsTrackedAndDirectWritesCountAsAll) {
  Surface small;
  small.Create(64, 64, false);
  small.trackChanges();
  std::vector<Rect> changed;
  EXPECT_FALSE(small.takeChangedTiles(changed));

  Surface frame;
  frame.Create(640, 480, false);
  frame.trackChanges();
  ASSERT_TRUE(frame.takeChangedTiles(changed));
  ASSERT_EQ(changed.size(), 15u);  // one run per tile row, all of it
  ASSERT_TRUE(frame.takeChangedTiles(changed));
  EXPECT_TRUE(changed.empty());
  frame.pixels()[0] = 1;
  ASSERT_TRUE(frame.takeChangedTiles(changed));
  EXPECT_EQ(changed.size(), 15u);
}

}  // namespace
