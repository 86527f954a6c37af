/*
 * Tests how drawHighScoreView colours and spaces the table rows, and that an empty entered name is
 * stored empty. The fixture builds two block fonts, Font1 30 pixels high in kHighlight and Font2
 * 20 high in kNormal. It fills every entry with name "AB", score 500 and level 1. Reading pixel
 * colours back shows which font each row used and where each row begins, and markedRow selects the
 * row drawn in the tall highlight font.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "frontend/high_score_screens.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "persist/high_scores.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/state_names.h"

namespace {

constexpr uint32_t kHighlight = 0xFF0000;
constexpr uint32_t kNormal = 0x00FF00;
constexpr int32_t kGlyphWidth = 4;

// Fonts whose every glyph is a solid block of one colour, the highlight one taller than the
// normal one, so the rows' colours and positions can be read back from the frame.
class HighScoreViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeFont(SkinPicture::Font1, font1, 30, kHighlight);
    makeFont(SkinPicture::Font2, font2, 20, kNormal);
    backBuffer.assignPixels(640, 480, std::vector<uint32_t>(640 * 480, 0));
    skinLayout = SkinLayout{};
    skinLayout.highScoresX = 10;
    skinLayout.highScoresY = 100;
    skinLayout.highScoresNamesX = 100;
    skinLayout.highScoresScoresX = 300;
    skinLayout.highScoresLevelsX = 500;
    // The step is the gap between rows, added to each row's own font height.
    skinLayout.highScoresStep = 2;
    difficulty = 0;
    for (HighScoreEntry& entry : highScores) {
      entry = HighScoreEntry{};
      std::strcpy(entry.name.data(), "AB");
      entry.score = 500;
      entry.level = 1;
    }
  }
  void TearDown() override {
    skinSurfaces[static_cast<int>(SkinPicture::Font1)].reset();
    skinSurfaces[static_cast<int>(SkinPicture::Font2)].reset();
    font1 = font2 = BitmapFont{};
    skinLayout = SkinLayout{};
    // markedRow is global, so it is set back for the tests that follow.
    markedRow = 0;
  }

  static void makeFont(SkinPicture picture, BitmapFont& font, int32_t height, uint32_t colour) {
    auto surface = std::make_unique<Surface>();
    const int32_t width = kGlyphCount * kGlyphWidth;
    surface->assignPixels(width, height, std::vector<uint32_t>(width * height, colour));
    skinSurfaces[static_cast<int>(picture)] = std::move(surface);
    for (int g = 0; g < kGlyphCount; ++g) {
      font.width[g] = kGlyphWidth;
      font.offset[g] = g * kGlyphWidth;
    }
  }

  // This fails if Font1 is not the fixture's 30-high picture or if text does not draw at all.
  bool drawingReady() {
    return skinPicture(SkinPicture::Font1).height() == 30 && drawText(0, 0, "A", 1, false) > 0;
  }

  // The mask drops the top byte so only the RGB part is compared.
  uint32_t pixel(int32_t x, int32_t y) { return backBuffer.pixels()[y * 640 + x] & 0xFFFFFF; }
};

TEST_F(HighScoreViewTest, MarkedRowIsHighlightedAndRowsFollowTheirOwnFontHeight) {
  ASSERT_TRUE(drawingReady()) << "the fixture fonts do not draw";
  markedRow = 3;
  drawHighScoreView();
  // Rows 0 to 2 are 20 + 2 apart; the marked row is 30 high, so row 4 starts at 166 + 32.
  EXPECT_EQ(pixel(10, 100), kNormal);
  // Row 2 starts at 100 + 2 * 22 = 144.
  EXPECT_EQ(pixel(10, 144), kNormal);
  EXPECT_EQ(pixel(10, 166), kHighlight);
  EXPECT_EQ(pixel(10, 195), kHighlight);
  // Rows 196 and 197 are the two-pixel gap after the 30-high marked row.
  EXPECT_EQ(pixel(10, 197), 0u);
  EXPECT_EQ(pixel(10, 198), kNormal);
  EXPECT_EQ(pixel(100, 166), kHighlight);  // the name, in the row's font
  EXPECT_EQ(pixel(500, 166), kHighlight);  // the level
}

TEST_F(HighScoreViewTest, FreshlyLoadedTableHighlightsTheTopRow) {
  ASSERT_TRUE(drawingReady()) << "the fixture fonts do not draw";
  markedRow = 0;
  drawHighScoreView();
  EXPECT_EQ(pixel(10, 100), kHighlight);
  // A highlighted row 0 is 30 high, so row 1 starts at 100 + 30 + 2 = 132.
  EXPECT_EQ(pixel(10, 132), kNormal);
}

TEST_F(HighScoreViewTest, UnterminatedNameEndsWithItsField) {
  ASSERT_TRUE(drawingReady()) << "the fixture fonts do not draw";
  markedRow = 9;
  // The whole name field is filled with no terminating zero.
  std::memset(highScores[0].name.data(), 'W', highScores[0].name.size());
  highScores[0].level = 'W';  // what an over-read would draw next
  drawHighScoreView();
  // The name draws 16 glyphs, the last ending at x = 163, and nothing at 164 shows the level was
  // not read as part of the name.
  EXPECT_EQ(pixel(100 + 16 * kGlyphWidth - 1, 100), kNormal);
  EXPECT_EQ(pixel(100 + 16 * kGlyphWidth, 100), 0u);
}

TEST(NameCommitTest, EmptyNameIsStoredEmpty) {
  resetHighScores();
  // resetHighScores leaves 1000 as the top score, so 950 ranks second.
  ASSERT_EQ(highScores[0].score, 1000);
  resetNameEntry();
  // After resetNameEntry the name buffer holds an empty string.
  insertHighScore(950, 2, nameBuffer.text.data());
  EXPECT_EQ(markedRow, 1);
  EXPECT_STREQ(highScores[1].name.data(), "");
  EXPECT_EQ(highScores[1].score, 950);
}

}  // namespace
