/*
 * Tests the scaler, which copies a frame of 32-bit pixels, kFrameWidth by kFrameHeight, into a
 * PixelTarget at an integer factor and offset. Each frame pixel becomes a factor-by-factor block,
 * and each call returns the rectangle it wrote. numberedFrame gives every pixel a distinct value
 * and Canvas prefills kUntouched, so a misplaced read or a stray write both show up. The tests
 * cover whole frames, parts clipped at the target's edges, change-only redraws that update the
 * shown copy, filling the border and reading a frame back.
 */
#include "platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::FrameRect;
using platform::kFrameHeight;
using platform::kFrameWidth;
using platform::PixelTarget;

// Canvas fill value: any pixel still holding it was never written.
constexpr uint32_t kUntouched = 0xDEADBEEFu;

// Every pixel of the frame its own colour, so a pixel from the wrong place shows.
std::vector<uint32_t> numberedFrame() {
  std::vector<uint32_t> frame(kFrameWidth * kFrameHeight);
  // The +1 keeps every frame pixel nonzero, which the border test relies on when it reads 0 as
  // border.
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint32_t>(i) + 1;
  return frame;
}

uint32_t framePixel(int x, int y) {
  // Inverse of numberedFrame: pixel (x, y) holds y * kFrameWidth + x + 1.
  return static_cast<uint32_t>(y * kFrameWidth + x) + 1;
}

struct Canvas {
  Canvas(int width, int height)
      : pixels(static_cast<size_t>(width) * static_cast<size_t>(height), kUntouched),
        target{pixels.data(), width, width, height} {}
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * target.pitch + x)]; }
  std::vector<uint32_t> pixels;
  PixelTarget target;
};

void expectRect(const FrameRect& actual, const FrameRect& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.w, expected.w);
  EXPECT_EQ(actual.h, expected.h);
}

TEST(FrameScalerTest, EveryFramePixelBecomesAnExactBlockAndNothingAroundIsTouched) {
  const std::vector<uint32_t> frame = numberedFrame();
  for (int factor : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "factor " << factor);
    const int left = 5;
    const int top = 7;
    // The extra 11 columns and 13 rows, together with the offset of 5 and 7, leave a margin on
    // every side that must stay kUntouched.
    Canvas canvas(kFrameWidth * factor + 11, kFrameHeight * factor + 13);
    const FrameRect drawn =
        platform::scaleFramePart(frame.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight},
                                 factor, left, top, canvas.target);
    expectRect(drawn, {left, top, kFrameWidth * factor, kFrameHeight * factor});
    int wrong = 0;
    for (int y = 0; y < canvas.target.height; ++y) {
      for (int x = 0; x < canvas.target.width; ++x) {
        const bool inside =
            x >= drawn.x && x < drawn.x + drawn.w && y >= drawn.y && y < drawn.y + drawn.h;
        // At factor 3 with left 5, canvas columns 5, 6 and 7 all map to frame column 0.
        const uint32_t expected =
            inside ? framePixel((x - left) / factor, (y - top) / factor) : kUntouched;
        // Counts every wrong pixel but reports only the first three.
        if (canvas.at(x, y) != expected && ++wrong <= 3) {
          ADD_FAILURE() << "pixel " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(FrameScalerTest, APartIsDrawnInItsPlaceAndCutAtTheTargetsEdges) {
  const std::vector<uint32_t> frame = numberedFrame();
  // A tile in the middle at 3x: exactly its blocks.
  Canvas middle(kFrameWidth * 3, kFrameHeight * 3);
  expectRect(
      platform::scaleFramePart(frame.data(), kFrameWidth, {32, 64, 32, 32}, 3, 0, 0, middle.target),
      {96, 192, 96, 96});
  // Column 95 is just left of the block.
  EXPECT_EQ(middle.at(95, 200), kUntouched);
  EXPECT_EQ(middle.at(96, 192), framePixel(32, 64));
  // The last block pixel is at 96 + 95 = 191 and 192 + 95 = 287, which is frame pixel (32 + 31, 64
  // + 31).
  EXPECT_EQ(middle.at(191, 287), framePixel(63, 95));
  EXPECT_EQ(middle.at(192, 287), kUntouched);
  EXPECT_EQ(middle.at(191, 288), kUntouched);

  // A target smaller than the picture, which starts above and left of it: blocks cut in half.
  Canvas small(20, 10);
  // At offset -4 and factor 3, frame column 0 covers target columns -4 to -2, so column 1's block
  // is cut to target columns 0 and 1. At offset -2, row 0's block shows only its last line, at
  // target row 0. The rectangle returned is clipped to the target.
  expectRect(platform::scaleFramePart(frame.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight},
                                      3, -4, -2, small.target),
             {0, 0, 20, 10});
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      ASSERT_EQ(small.at(x, y), framePixel((x + 4) / 3, (y + 2) / 3)) << x << ", " << y;
    }
  }

  // Parts that miss the target or the frame draw nothing.
  Canvas none(64, 48);
  // The first part lands at (200, 200) at factor 2, past the 64 by 48 target. The second lies
  // wholly left of frame column 0, the third has zero height and the fourth starts at column 640.
  for (const FrameRect& part : {FrameRect{100, 100, 32, 32}, FrameRect{-40, 0, 32, 32},
                                FrameRect{0, 470, 32, 0}, FrameRect{640, 0, 32, 32}}) {
    const FrameRect drawn =
        platform::scaleFramePart(frame.data(), kFrameWidth, part, 2, 0, 0, none.target);
    // A miss may return any empty rectangle, so only its emptiness is checked.
    EXPECT_TRUE(drawn.w <= 0 || drawn.h <= 0);
  }
  for (uint32_t pixel : none.pixels) ASSERT_EQ(pixel, kUntouched);
}

TEST(FrameScalerTest, OnlyTheSpansThatDifferAreDrawnAgain) {
  const int factor = 2;
  const int left = 10;
  const int top = 6;
  std::vector<uint32_t> frame = numberedFrame();
  // shown is the copy of the last frame drawn; scaleFrameChanges compares against it and updates
  // it.
  std::vector<uint32_t> shown = frame;
  // The window's picture of the frame last shown, here all unmarked so any redraw is visible.
  Canvas canvas(kFrameWidth * factor + 20, kFrameHeight * factor + 12);
  frame[50 * kFrameWidth + 100] = 7;
  frame[50 * kFrameWidth + 120] = 8;
  frame[80 * kFrameWidth + 70] = 9;
  // Column 300 lies outside columns 64 to 159 of the part.
  frame[50 * kFrameWidth + 300] = 10;  // outside the part asked for

  const FrameRect drawn = platform::scaleFrameChanges(
      frame.data(), kFrameWidth, shown.data(), {64, 32, 96, 64}, factor, left, top, canvas.target);
  // The changes span columns 70 to 120 and rows 50 to 80, so the result is 51 by 31 frame pixels
  // scaled by 2, placed at the offset.
  expectRect(drawn, {left + 70 * factor, top + 50 * factor, 51 * factor, 31 * factor});
  for (int y = 0; y < canvas.target.height; ++y) {
    for (int x = 0; x < canvas.target.width; ++x) {
      const int frameX = (x - left) / factor;
      const int frameY = (y - top) / factor;
      const bool redrawn =
          x >= left && y >= top &&
          ((frameY == 50 && frameX >= 100 && frameX <= 120) || (frameY == 80 && frameX == 70));
      const uint32_t expected =
          redrawn ? frame[static_cast<size_t>(frameY * kFrameWidth + frameX)] : kUntouched;
      ASSERT_EQ(canvas.at(x, y), expected) << x << ", " << y;
    }
  }
  // What was drawn is now the shown frame; the change outside the part waits for its turn.
  EXPECT_EQ(shown[50 * kFrameWidth + 120], 8u);
  EXPECT_EQ(shown[80 * kFrameWidth + 70], 9u);
  EXPECT_EQ(shown[50 * kFrameWidth + 300], framePixel(300, 50));

  // Nothing differs any more: nothing is drawn.
  const FrameRect again = platform::scaleFrameChanges(
      frame.data(), kFrameWidth, shown.data(), {64, 32, 96, 64}, factor, left, top, canvas.target);
  // A second call on the same data finds nothing that differs.
  EXPECT_TRUE(again.w <= 0 || again.h <= 0);
}

TEST(FrameScalerTest, TheBorderIsFilledAndTheFrameReadsBackFromItsBlocks) {
  const std::vector<uint32_t> frame = numberedFrame();
  // With the picture at (4, 2), this size leaves 4 columns left, 5 right, and 2 rows above and
  // below.
  Canvas canvas(kFrameWidth * 2 + 9, kFrameHeight * 2 + 4);
  const FrameRect picture{4, 2, kFrameWidth * 2, kFrameHeight * 2};
  // Fills every canvas pixel outside picture with 0.
  platform::fillAround(canvas.target, picture, 0);
  platform::scaleFramePart(frame.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight}, 2,
                           picture.x, picture.y, canvas.target);
  for (int y = 0; y < canvas.target.height; ++y) {
    for (int x = 0; x < canvas.target.width; ++x) {
      const bool inside = x >= 4 && x < 4 + picture.w && y >= 2 && y < 2 + picture.h;
      // This relies on frame pixels never being 0.
      ASSERT_EQ(canvas.at(x, y) == 0, !inside) << x << ", " << y;
    }
  }

  std::vector<uint32_t> readBack(kFrameWidth * kFrameHeight, 0);
  // Reads one pixel per 2-by-2 block starting at (4, 2); equality shows the scaling lost nothing.
  ASSERT_TRUE(platform::readScaledFrame(canvas.target, 2, 4, 2, readBack.data(), kFrameWidth));
  EXPECT_EQ(readBack, frame);
  // A picture that does not lie whole in the target cannot be read back.
  EXPECT_FALSE(platform::readScaledFrame(canvas.target, 2, 10, 2, readBack.data(), kFrameWidth));
  // At factor 3 the picture is wider than this canvas, which is only twice the frame width plus 9.
  EXPECT_FALSE(platform::readScaledFrame(canvas.target, 3, 0, 0, readBack.data(), kFrameWidth));
}

}  // namespace
