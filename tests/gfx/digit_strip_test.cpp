#include <gtest/gtest.h>

#include <vector>

#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"
#include "support/fixture_skin.h"
#include "support/state_names.h"

namespace {

class DigitStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    removeFixtureSkin();
    skinLayout.numberWidth = 16;
    skinLayout.numberHeight = 2;
    // Digit d is one flat colour d + 1 (never black), so every cell tells its digit.
    std::vector<uint32_t> pixels(160 * 2);
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<uint32_t>((i % 160) / 16 + 1);
    auto strip = std::make_unique<Surface>();
    strip->Create(160, 2, true);
    strip->assignPixels(160, 2, pixels);
    skinSurfaces[static_cast<size_t>(SkinPicture::Numbers)] = std::move(strip);
    std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
  }
  void TearDown() override { removeFixtureSkin(); }

  // The digit drawn in each 16-pixel cell of row y from x = start on; -1 for nothing.
  std::vector<int> cells(int32_t start, int count, int32_t y = 10) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
      const uint32_t p = backBuffer.pixels()[y * 640 + start + i * 16];
      out.push_back(static_cast<int>(p) - 1);
    }
    return out;
  }
};

TEST_F(DigitStrip, NumbersAreCentredOnX) {
  drawNumber(320, 10, 1234);
  EXPECT_EQ(cells(288, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(backBuffer.pixels()[10 * 640 + 287], 0u);
  EXPECT_EQ(backBuffer.pixels()[10 * 640 + 352], 0u);
}

TEST_F(DigitStrip, ZeroTakesOneCellAndTheMinusSignOnlyItsPlace) {
  drawNumber(100, 10, 0);
  EXPECT_EQ(cells(92, 1), (std::vector<int>{0}));
  drawNumber(300, 20, -5);  // "-5": starts at 300 - 16, the minus cell stays empty
  EXPECT_EQ(cells(284, 2, 20), (std::vector<int>{-1, 5}));
}

}  // namespace
