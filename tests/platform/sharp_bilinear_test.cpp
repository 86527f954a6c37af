#include "platform/sharp_bilinear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using platform::FrameRect;
using platform::kFrameHeight;
using platform::kFrameWidth;
using platform::PixelTarget;
using platform::SharpBilinear;

struct Picture {
  Picture(int width, int height)
      : pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0u),
        target{pixels.data(), width, width, height} {}
  double level(int x, int y) const {
    return (pixels[static_cast<size_t>(y * target.pitch + x)] & 0xFFu) / 255.0;
  }
  std::vector<uint32_t> pixels;
  PixelTarget target;
};

struct SizeCase {
  int width;
  int height;
  int factor;
};

// The screens that get sharp-bilinear, and one that is scaled down.
const SizeCase kSizes[] = {
    {1024, 768, 2}, {800, 600, 2}, {1600, 1200, 3}, {1440, 1080, 3}, {1080, 810, 2}, {533, 400, 1},
};

// The width a one-pixel white line on black comes out at: the sum of the levels of the pixels
// whose centres lie from halfway to the line before to halfway to the one after (lines are three
// pixels apart), and how many of them it lights.
struct LineWidth {
  double width = 0;
  int lit = 0;
};

LineWidth lineWidth(const Picture& picture, int line, double scale, bool across) {
  const int size = across ? picture.target.width : picture.target.height;
  const int from = std::max(static_cast<int>(std::ceil((line - 1.5) * scale - 0.5)), 0);
  const int to = std::min(static_cast<int>(std::floor((line + 1.5) * scale - 0.5)), size - 1);
  LineWidth result;
  for (int i = from; i <= to; ++i) {
    const double level = across ? picture.level(i, picture.target.height / 2)
                                : picture.level(picture.target.width / 2, i);
    result.width += level;
    result.lit += level > 0.01 ? 1 : 0;
  }
  return result;
}

// Every frame pixel must come out as wide as the scale, within a fifth of a pixel wherever it
// lies, and, scaled up, light no more pixels than it touches. Nearest sampling makes such lines a
// whole pixel wider or narrower by turns; plain bilinear spreads them over a pixel more.
TEST(SharpBilinearTest, EveryFramePixelComesOutTheSameSize) {
  std::vector<uint32_t> columns(kFrameWidth * kFrameHeight, 0u);
  std::vector<uint32_t> rows(kFrameWidth * kFrameHeight, 0u);
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      if (x % 3 == 1) columns[static_cast<size_t>(y * kFrameWidth + x)] = 0xFFFFFFu;
      if (y % 3 == 1) rows[static_cast<size_t>(y * kFrameWidth + x)] = 0xFFFFFFu;
    }
  }
  for (const SizeCase& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    const SharpBilinear sharp(size.width, size.height, size.factor);
    Picture across(size.width, size.height);
    Picture down(size.width, size.height);
    sharp.draw(columns.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight}, across.target);
    sharp.draw(rows.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight}, down.target);
    const double scale = size.width / static_cast<double>(kFrameWidth);
    for (int line = 1; line < kFrameWidth - 1; line += 3) {
      const LineWidth column = lineWidth(across, line, scale, true);
      ASSERT_NEAR(column.width, scale, 0.2) << "column " << line;
      if (scale >= 1) {
        ASSERT_LE(column.lit, static_cast<int>(scale) + 2) << "column " << line;
      }
    }
    for (int line = 1; line < kFrameHeight - 1; line += 3) {
      const LineWidth row = lineWidth(down, line, scale, false);
      ASSERT_NEAR(row.width, scale, 0.2) << "row " << line;
      if (scale >= 1) {
        ASSERT_LE(row.lit, static_cast<int>(scale) + 2) << "row " << line;
      }
    }
  }
}

// Drawing only the picture of a changed part must give what drawing it all gives: the part's
// picture reaches every output pixel that blends one of its pixels.
TEST(SharpBilinearTest, RedrawingAChangedPartMatchesAWholeRedraw) {
  std::vector<uint32_t> frame(kFrameWidth * kFrameHeight);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint32_t>(i * 2654435761u);
  const FrameRect parts[] = {{0, 0, 1, 1},      {37, 5, 1, 9},     {100, 200, 32, 32},
                             {639, 479, 1, 1},  {600, 0, 40, 480}, {0, 470, 640, 10},
                             {-10, -10, 20, 20}};
  for (const SizeCase& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    const SharpBilinear sharp(size.width, size.height, size.factor);
    Picture partly(size.width, size.height);
    sharp.draw(frame.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight}, partly.target);
    std::vector<uint32_t> changed = frame;
    for (const FrameRect& part : parts) {
      for (int y = std::max(part.y, 0); y < part.y + part.h; ++y) {
        for (int x = std::max(part.x, 0); x < part.x + part.w; ++x) {
          changed[static_cast<size_t>(y * kFrameWidth + x)] ^= 0x00A5C3E1u;
        }
      }
      const FrameRect drawn = sharp.draw(changed.data(), kFrameWidth, part, partly.target);
      EXPECT_GT(drawn.w, 0);
      EXPECT_LE(drawn.x + drawn.w, size.width);
      EXPECT_LE(drawn.y + drawn.h, size.height);
    }
    Picture whole(size.width, size.height);
    sharp.draw(changed.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight}, whole.target);
    EXPECT_EQ(partly.pixels, whole.pixels);
  }
}

TEST(SharpBilinearTest, PartsOutsideTheFrameOrTheTargetDrawNothing) {
  const std::vector<uint32_t> frame(kFrameWidth * kFrameHeight, 0x00FFFFFFu);
  const SharpBilinear sharp(1024, 768, 2);
  Picture picture(1024, 768);
  for (const FrameRect& part :
       {FrameRect{640, 0, 10, 10}, FrameRect{0, -20, 10, 10}, FrameRect{5, 5, 0, 3}}) {
    const FrameRect drawn = sharp.draw(frame.data(), kFrameWidth, part, picture.target);
    EXPECT_TRUE(drawn.w <= 0 || drawn.h <= 0);
  }
  // A target smaller than the picture keeps only what fits in it.
  Picture small(100, 50);
  const FrameRect drawn =
      sharp.draw(frame.data(), kFrameWidth, {0, 0, kFrameWidth, kFrameHeight}, small.target);
  EXPECT_EQ(drawn.w, 100);
  EXPECT_EQ(drawn.h, 50);
  EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                          [](uint32_t pixel) { return pixel == 0; }));
}

}  // namespace
