/*
 * Checks that the controls menu page fills the empty line under its title when a pad is connected.
 * The fixture swaps in block fonts whose glyphs are solid 4-pixel-wide, 10-pixel-high green
 * strips. It then draws the page into a cleared back buffer and samples the middle pixel row of
 * each of the first ten lines for any lit pixel. The resulting on/off pattern is compared with and
 * without padState.connected set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frontend/menu.h"
#include "frontend/menu_pages.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "input/pad.h"
#include "skin/skin_layout.h"
#include "support/state_names.h"

namespace {

// kText is the colour of every font pixel, kLineHeight the glyph height, and kStep the menu's gap
// between lines.
constexpr uint32_t kText = 0x00FF00;
constexpr int32_t kLineHeight = 10;
constexpr int32_t kStep = 4;

// The controls page drawn with block fonts: which of its lines hold text can be read back.
class ControlsPadNote : public ::testing::Test {
 protected:
  void SetUp() override {
    for (SkinPicture picture : {SkinPicture::Font1, SkinPicture::Font2}) {
      auto surface = std::make_unique<Surface>();
      surface->assignPixels(kGlyphCount * 4, kLineHeight,
                            std::vector<uint32_t>(kGlyphCount * 4 * kLineHeight, kText));
      skinSurfaces[static_cast<int>(picture)] = std::move(surface);
    }
    for (BitmapFont* font : {&font1, &font2}) {
      for (int g = 0; g < kGlyphCount; ++g) {
        font->width[g] = 4;
        // Glyph g starts at x = g * 4 in the font strip, so every character draws a 4-wide solid
        // block.
        font->offset[g] = g * 4;
      }
    }
    skinLayout = SkinLayout{};
    skinLayout.menuX = 50;
    skinLayout.menuY = 20;
    skinLayout.menuStep = kStep;
    resetMenu();
    menuPage = 2;
  }
  void TearDown() override {
    skinSurfaces[static_cast<int>(SkinPicture::Font1)].reset();
    skinSurfaces[static_cast<int>(SkinPicture::Font2)].reset();
    font1 = font2 = BitmapFont{};
    skinLayout = SkinLayout{};
  }

  // Which of the page's first ten lines hold any text.
  std::vector<bool> linesWithText() {
    backBuffer.assignPixels(640, 480, std::vector<uint32_t>(640 * 480, 0));
    drawControlsPage();
    std::vector<bool> lines;
    for (int line = 0; line < 10; ++line) {
      const int32_t y = skinLayout.menuY + line * (kLineHeight + kStep) + kLineHeight / 2;
      bool text = false;
      for (int32_t x = 0; x < 640; ++x) text = text || backBuffer.pixels()[y * 640 + x] != 0;
      lines.push_back(text);
    }
    return lines;
  }
};

TEST_F(ControlsPadNote, APluggedInPadIsToldOnTheEmptyLineUnderTheTitle) {
  // One glyph must draw 4 pixels wide, or the fonts did not load and the line pattern means
  // nothing.
  ASSERT_EQ(drawText(0, 0, "A", 1, false), 4) << "the block fonts are not in place";
  const std::vector<bool> title{true, false, true, true, true, true, true, true, true, false};
  EXPECT_EQ(linesWithText(), title);
  padState.connected = 2;
  std::vector<bool> withNote = title;
  withNote[1] = true;
  EXPECT_EQ(linesWithText(), withNote);
}

}  // namespace
