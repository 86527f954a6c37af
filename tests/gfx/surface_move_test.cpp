/*
 * Tests Surface's move: the surface moved to gets the picture, size and clip, and the one moved
 * from is left empty and draws nothing. A frame that tracks changes must also redraw whole a
 * background that was replaced by a move.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/surface.h"

namespace {

std::vector<uint32_t> pixelsOf(const Surface& surface) {
  const uint32_t* p = surface.pixels();
  // Copies width * height pixels in row-major order.
  return std::vector<uint32_t>(p, p + surface.width() * surface.height());
}

Surface solid(int32_t width, int32_t height, uint32_t colour) {
  Surface surface;
  // assignPixels alone gives the surface its size, without Create.
  surface.assignPixels(width, height, std::vector<uint32_t>(width * height, colour));
  return surface;
}

TEST(SurfaceMove, HandsThePictureOverAndLeavesAnEmptySurfaceThatDrawsNothing) {
  Surface from = solid(4, 3, 0x112233);
  from.SetClip(1, 1, 3, 2);
  Surface to = std::move(from);
  EXPECT_EQ(to.width(), 4);
  EXPECT_EQ(to.height(), 3);
  EXPECT_EQ(to.clip().right, 3);
  EXPECT_EQ(pixelsOf(to), std::vector<uint32_t>(12, 0x112233));
  EXPECT_TRUE(from.empty());
  EXPECT_EQ(from.width(), 0);

  Surface target = solid(4, 3, 0);
  // The emptied surface leaves the target black.
  from.Draw(target, 0, 0, 0, 0, 4, 3);
  EXPECT_EQ(pixelsOf(target), std::vector<uint32_t>(12, 0));
  to.Draw(target, 0, 0, 0, 0, 4, 3);
  EXPECT_EQ(pixelsOf(target), std::vector<uint32_t>(12, 0x112233));
}

// The frame restores only the tiles drawn on since its background was last copied whole; a
// background moved away must not be taken for the one the frame remembers.
TEST(SurfaceMove, AFrameRedrawsAMovedBackgroundWhole) {
  Surface frame = solid(640, 480, 0);
  frame.trackChanges();
  Surface background = solid(640, 480, 0x000040);
  Surface sprite = solid(8, 8, 0xFFFFFF);

  background.Draw(frame, 0, 0, 0, 0, 640, 480);
  sprite.Draw(frame, 100, 100, 0, 0, 8, 8);
  Surface other = solid(640, 480, 0x400000);
  // Same variable, different picture: the frame must not treat this as the background it already
  // holds.
  background = std::move(other);
  background.Draw(frame, 0, 0, 0, 0, 640, 480);
  EXPECT_EQ(pixelsOf(frame), std::vector<uint32_t>(640 * 480, 0x400000));

  Surface movedFrame = std::move(frame);
  // After its own move, the frame must still clear the sprite when the background is restored.
  sprite.Draw(movedFrame, 300, 200, 0, 0, 8, 8);
  background.Draw(movedFrame, 0, 0, 0, 0, 640, 480);
  EXPECT_EQ(pixelsOf(movedFrame), std::vector<uint32_t>(640 * 480, 0x400000));
}

}  // namespace
