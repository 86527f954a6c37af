/*
 * Tests the Skin.ini reader and the layout built from it. skinIniLoadText loads text from memory
 * and skinIniGetInt looks a value up by section and key, reading 0 when nothing is found.
 * readSkinLayout copies every key into a SkinLayout, holding each to its range and adding the
 * game's clamps. loadSkinLayout does the same from the current skin's archive. Each fixture
 * unloads in TearDown, so one case's text never answers the next case's lookups.
 */
#include "skin/skin_ini.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "skin/archive.h"
#include "skin/skin_layout.h"
#include "support/case_name.h"
#include "support/error_box_recorder.h"
#include "support/every_key_skin_ini.h"
#include "support/skin_sandbox.h"

namespace {

// One lookup: the loaded text, the section and key asked for, and the value the reader must
// return.
struct LookupCase {
  const char* label;
  std::string text;
  const char* section;
  const char* key;
  int32_t expected;
};

// gtest prints the parameter through this, so a failing case shows its label instead of up to a
// megabyte of text.
void PrintTo(const LookupCase& c, std::ostream* out) {
  *out << c.label;
}

class SkinIniLookup : public ::testing::TestWithParam<LookupCase> {
 protected:
  // Unloads after each case, so a lookup in the next case cannot read this case's text.
  void TearDown() override { skinIniUnload(); }
};

TEST_P(SkinIniLookup, ReadsTheValue) {
  const LookupCase& c = GetParam();
  // Loads from memory with an explicit size, so the text needs no terminator and may end mid-line.
  skinIniLoadText(c.text.data(), c.text.size());
  EXPECT_EQ(skinIniGetInt(c.section, c.key), c.expected) << c.label;
}

// 100 KB of letters on one line with no '=', to show that line length limits neither the search
// for a key nor for a section.
const std::string kLongLine(100 * 1024, 'a');

// The rules the cases pin down: a key is a candidate only at a line start or straight after an
// '=', and it counts only if '=' follows at once. The first candidate that merely starts with the
// key ends the search with 0, as Xoff does before X=7. Only the first section of a name is
// searched, and it ends at the next '['. Spaces after the '=' are skipped, digits are read up to
// the first non-digit, and too many digits stick at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinIniLookup,
    ::testing::Values(
        LookupCase{"names without regard to case", "[block]\nsize=18\n", "Block", "Size", 18},
        LookupCase{"a key found by its prefix", "[MainMenu]\nXoff=3\nX=7\n", "MainMenu", "X", 0},
        LookupCase{"a longer key with its own separator", "[A]\nXX=3\n", "A", "X", 0},
        LookupCase{"space before the separator", "[Number]\nWidth = 5\n", "Number", "Width", 0},
        LookupCase{"space after the separator", "[Number]\nWidth= 5\n", "Number", "Width", 5},
        LookupCase{"words after the number", "[Number]\nWidth=5 pixels\n", "Number", "Width", 5},
        LookupCase{"not a number", "[Number]\nWidth=five\n", "Number", "Width", 0},
        LookupCase{"a negative value", "[Game Area]\nX=-40\n", "Game Area", "X", -40},
        LookupCase{"CR LF line ends", "[A]\r\nB=1\r\nC=22\r\n", "A", "C", 22},
        LookupCase{"the second section of a name is never searched", "[A]\nB=1\n[A]\nC=2\n", "A",
                   "C", 0},
        LookupCase{"a [ inside the section hides later keys", "[A]\nB=1 [note]\nC=2\n", "A", "C",
                   0},
        LookupCase{"a section that is absent", "[A]\nB=1\n", "Z", "B", 0},
        LookupCase{"a header without ]", "[A\nB=1\n", "A", "B", 0},
        LookupCase{"a section starts at any [", "x=1 [A]B=4\n", "A", "B", 4},
        LookupCase{"a candidate after each =", "[A]\nQ=B=9\n", "A", "B", 9},
        LookupCase{"the value ends at the line feed", "[A]\nB=\n18\n", "A", "B", 0},
        LookupCase{"a key at the very end", "[A]\nB", "A", "B", 0},
        LookupCase{"no line end at all", "[A]\nB=12", "A", "B", 12},
        LookupCase{"an out-of-range number sticks to the limit", "[A]\nB=99999999999\n", "A", "B",
                   2147483647},
        LookupCase{"a 100 KB line before the key", "[A]\n" + kLongLine + "\nB=3\n", "A", "B", 3},
        LookupCase{"a 100 KB value of digits", "[A]\nB=" + std::string(100 * 1024, '7'), "A", "B",
                   2147483647},
        LookupCase{"a megabyte of [ without ]", std::string(1 << 20, '['), "A", "B", 0},
        LookupCase{"a 100 KB section name", "[" + kLongLine + "]\nB=1\n[A]\nB=2", "A", "B", 2}),
    LabelName());

// Without loaded text every lookup reads 0. A load of a missing file reports false and adds no
// text.
TEST(SkinIniReader, HoldsNothingBeforeALoadOrAfterAFailedOne) {
  skinIniUnload();
  EXPECT_EQ(skinIniGetInt("Block", "Size"), 0);
  EXPECT_FALSE(skinIniLoad("/nonexistent/Skin.ini"));
  EXPECT_EQ(skinIniGetInt("Block", "Size"), 0);
}

struct LayoutCase {
  const char* label;
  std::string text;
  int32_t cellSize;
  int32_t gameLeft;
  int32_t gameTop;
  uint8_t animation;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.label;
}

class SkinLayoutClamps : public ::testing::TestWithParam<LayoutCase> {
 protected:
  void TearDown() override { skinIniUnload(); }
};

// The playfield is 12 cells wide and 18 tall, so its right and bottom edges follow from the cell
// size and the top-left corner.
TEST_P(SkinLayoutClamps, ClampsAndDerives) {
  const LayoutCase& c = GetParam();
  skinIniLoadText(c.text.data(), c.text.size());
  SkinLayout layout;
  readSkinLayout(layout);
  EXPECT_EQ(layout.cellSize, c.cellSize) << c.label;
  EXPECT_EQ(layout.gameLeft, c.gameLeft) << c.label;
  EXPECT_EQ(layout.gameTop, c.gameTop) << c.label;
  EXPECT_EQ(layout.gameRight, c.gameLeft + 12 * c.cellSize) << c.label;
  EXPECT_EQ(layout.gameBottom, c.gameTop + 18 * c.cellSize) << c.label;
  EXPECT_EQ(layout.blockAnimation, c.animation) << c.label;
}

// Size is held to 10..25, and reads 10 when missing. X and Y are pulled back so the playfield ends
// inside 640 x 480: with Size 25, X 400 becomes 640 - 300 = 340 and Y 100 becomes 480 - 450 = 30.
// With Size 20 the limits are 400 and 120, and the largest int must reach them without
// overflowing. Animation keeps its low byte and stores any nonzero byte as 1: 2 gives 1, 256 gives
// 0, -1 gives 255 and so 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinLayoutClamps,
    ::testing::Values(
        LayoutCase{"Size above 25", "[Block]\nSize=30\n", 25, 0, 0, 0},
        LayoutCase{"Size below 10", "[Block]\nSize=5\n", 10, 0, 0, 0},
        LayoutCase{"Size missing", "[Block]\nFrames=3\n", 10, 0, 0, 0},
        LayoutCase{"a playfield pushed back onto the screen",
                   "[Block]\nSize=25\n[Game Area]\nX=400\nY=100\n", 25, 340, 30, 0},
        LayoutCase{"no lower clamp", "[Block]\nSize=20\n[Game Area]\nX=-50\nY=-7\n", 20, -50, -7,
                   0},
        LayoutCase{"huge positions do not overflow",
                   "[Block]\nSize=20\n[Game Area]\nX=2147483647\nY=2147483647\n", 20, 400, 120, 0},
        LayoutCase{"Animation 2 is stored as 1", "[Block]\nAnimation=2\n", 10, 0, 0, 1},
        LayoutCase{"Animation keeps only its low byte", "[Block]\nAnimation=256\n", 10, 0, 0, 0},
        LayoutCase{"Animation -1 has a low byte of 255", "[Block]\nAnimation=-1\n", 10, 0, 0, 1}),
    LabelName());

// Checks one value from each group of keys, so a key read into the wrong field, or under the wrong
// name, shows as a wrong number.
TEST(SkinLayoutFields, EveryKeyLandsInItsField) {
  std::string text = typicalSkinIni(22);
  skinIniLoadText(text.data(), text.size());
  SkinLayout layout;
  readSkinLayout(layout);
  skinIniUnload();
  EXPECT_EQ(layout.blockFrames, 4);
  EXPECT_EQ(layout.newFigureX, 500);
  EXPECT_EQ(layout.backStuffFramesY, 8);
  EXPECT_EQ(layout.menuTitleX, 120);
  EXPECT_EQ(layout.menuTitleY, 20);
  // "TextX=120" comes first in [MainMenu], but X is matched only from a line start or an '='.
  EXPECT_EQ(layout.menuX, 320);
  EXPECT_EQ(layout.menuStep, 4);
  EXPECT_EQ(layout.numberWidth, 16);
  EXPECT_EQ(layout.scoreY, 320);
  EXPECT_EQ(layout.particleFramesX, 2);
  EXPECT_EQ(layout.enterNameTextY, 230);
  EXPECT_EQ(layout.highScoresNamesX, 120);
  EXPECT_EQ(layout.highScoresStep, 6);
  EXPECT_EQ(layout.gameTypeY, 80);
}

struct BoundsCase {
  const char* label;
  const char* sizes;
  const char* positions;
  int32_t size;
  int32_t position;
  uint8_t animation;
};

void PrintTo(const BoundsCase& c, std::ostream* out) {
  *out << c.label;
}

class SkinLayoutBounds : public ::testing::TestWithParam<BoundsCase> {
 protected:
  void TearDown() override { skinIniUnload(); }
};

// Gives every size key one value and every position key another, so a field held to the wrong
// range, or skipped, shows up.
TEST_P(SkinLayoutBounds, EveryValueIsHeldToItsRange) {
  const BoundsCase& c = GetParam();
  const std::string text = everyKeySkinIni(c.sizes, c.positions);
  skinIniLoadText(text.data(), text.size());
  SkinLayout layout;
  readSkinLayout(layout);
  using Field = int32_t SkinLayout::*;
  const Field sizes[] = {
      &SkinLayout::blockFrames,      &SkinLayout::backStuffWidth,   &SkinLayout::backStuffHeight,
      &SkinLayout::backStuffFramesX, &SkinLayout::backStuffFramesY, &SkinLayout::numberWidth,
      &SkinLayout::numberHeight,     &SkinLayout::particleWidth,    &SkinLayout::particleHeight,
      &SkinLayout::particleFramesX,  &SkinLayout::particleFramesY};
  // The line steps may be negative, to pull the lines closer than a font picture's height.
  const Field positions[] = {&SkinLayout::menuStep,
                             &SkinLayout::highScoresStep,
                             &SkinLayout::newFigureX,
                             &SkinLayout::newFigureY,
                             &SkinLayout::menuTitleX,
                             &SkinLayout::menuTitleY,
                             &SkinLayout::menuX,
                             &SkinLayout::menuY,
                             &SkinLayout::levelX,
                             &SkinLayout::levelY,
                             &SkinLayout::linesX,
                             &SkinLayout::linesY,
                             &SkinLayout::scoreX,
                             &SkinLayout::scoreY,
                             &SkinLayout::pauseX,
                             &SkinLayout::pauseY,
                             &SkinLayout::enterNameX,
                             &SkinLayout::enterNameY,
                             &SkinLayout::enterNameTextX,
                             &SkinLayout::enterNameTextY,
                             &SkinLayout::highScoresX,
                             &SkinLayout::highScoresY,
                             &SkinLayout::highScoresNamesX,
                             &SkinLayout::highScoresScoresX,
                             &SkinLayout::highScoresLevelsX,
                             &SkinLayout::gameTypeX,
                             &SkinLayout::gameTypeY};
  for (Field field : sizes) EXPECT_EQ(layout.*field, c.size);
  for (Field field : positions) EXPECT_EQ(layout.*field, c.position);
  // The game's own clamps come on top of the ranges.
  const int32_t cell = std::clamp(c.size, 10, 25);
  EXPECT_EQ(layout.cellSize, cell);
  EXPECT_EQ(layout.gameLeft, std::min(c.position, 640 - 12 * cell));
  EXPECT_EQ(layout.gameTop, std::min(c.position, 480 - 18 * cell));
  EXPECT_EQ(layout.blockAnimation, c.animation);
}

// The cases show sizes held to 0..4096 and positions to -4096..4096. 4097 becomes 4096, and -4097
// becomes 0 as a size but -4096 as a position. Ten digits either way end at the same limits. A
// size of 0 still gives a cell of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinLayoutBounds,
    ::testing::Values(BoundsCase{"inside the ranges", "37", "-123", 37, -123, 1},
                      BoundsCase{"zero", "0", "0", 0, 0, 0},
                      BoundsCase{"the edges of the ranges", "4096", "-4096", 4096, -4096, 0},
                      BoundsCase{"just past the ranges", "4097", "4097", 4096, 4096, 0},
                      BoundsCase{"just below the ranges", "-4097", "-4097", 0, -4096, 1},
                      BoundsCase{"ten digits", "9999999999", "9999999999", 4096, 4096, 0},
                      BoundsCase{"ten negative digits", "-9999999999", "-9999999999", 0, -4096, 0},
                      BoundsCase{"below the range, low byte set", "-1", "-1", 0, -1, 1}),
    LabelName());

TEST(SkinLayoutLoad, ReadsTheCurrentSkinAndLeavesNoFileBehind) {
  SkinSandbox sandbox;
  sandbox.addSkin("Mine.zip", {{"Skin.ini", typicalSkinIni(18)}});
  sandbox.useSkin("Mine.zip");
  // Reset first, so the values checked can only have come from this load.
  skinLayout = SkinLayout{};
  // Reads Skin.ini out of the current skin's archive. An empty extraction folder afterwards shows
  // the load removed whatever it unpacked.
  EXPECT_TRUE(loadSkinLayout());
  EXPECT_EQ(skinLayout.cellSize, 18);
  EXPECT_EQ(skinLayout.gameLeft, 200);
  EXPECT_EQ(skinLayout.gameBottom, 40 + 18 * 18);
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

TEST(SkinLayoutLoad, WithoutSkinIniEveryValueReadsAbsentAndTheSkinIsUnusable) {
  SkinSandbox sandbox;
  ErrorBoxRecorder recorder;
  sandbox.addSkin("NoIni.zip", {{"Readme.txt", "hello"}});
  sandbox.useSkin("NoIni.zip");
  skinLayout.cellSize = 22;
  skinLayout.menuX = 99;
  // Cleared first, so the failure text checked below comes from this load alone.
  clearSkinLoadFailure();
  // The load fails with a message and no error box, yet the layout is still rebuilt as if every
  // key were absent. The earlier 22 and 99 are overwritten, the cell falls to its floor of 10, and
  // gameRight becomes 0 + 12 * 10 = 120.
  EXPECT_FALSE(loadSkinLayout());
  EXPECT_EQ(skinLoadFailure(), "Can't load Skin.ini from Skins/NoIni.zip");
  EXPECT_EQ(skinLayout.cellSize, 10);
  EXPECT_EQ(skinLayout.menuX, 0);
  EXPECT_EQ(skinLayout.gameRight, 120);
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
  EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
