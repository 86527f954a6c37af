/*
 * Tests parseFontWidths, which reads comma-separated glyph widths into a BitmapFont's width array
 * and fills the offset array by packing the glyphs from the left. It also tests drawText and
 * drawTextCentred, which lay out glyphs using the global font1 and font2, and loadFonts, which
 * reads Font1.fs and Font2.fs from the chosen skin archive and falls back to Space. The fixtures
 * reset the global fonts in SetUp and TearDown so no test inherits another's widths.
 */
#include "gfx/font.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "skin/archive.h"
#include "skin/file_list.h"
#include "support/case_name.h"
#include "support/error_box_recorder.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

namespace {

// The reinterpret_cast passes the bytes unchanged, so "\xFF" reaches the parser as 0xFF.
bool parse(const std::string& text, BitmapFont& font) {
  return parseFontWidths(reinterpret_cast<const uint8_t*>(text.data()), text.size(), font);
}

// Counts the fields in head as commas plus one, then appends ",9" until total fields exist;
// "4,3,5" with a total of 94 gets 91 more.
std::string widthsAfter(const std::string& head, int total) {
  std::string text = head;
  int given = 1;
  for (char c : head) given += c == ',' ? 1 : 0;
  for (int i = given; i < total; ++i) text += ",9";
  return text;
}

TEST(FontWidths, OffsetsArePackedFromTheLeft) {
  BitmapFont font;
  // Offsets are running sums of the widths: 0, 4, 4 + 3 = 7, 7 + 5 = 12.
  EXPECT_TRUE(parse(widthsAfter("4,3,5", 94), font));
  EXPECT_EQ(font.width[0], 4);
  EXPECT_EQ(font.width[2], 5);
  EXPECT_EQ(font.offset[0], 0);
  EXPECT_EQ(font.offset[1], 4);
  EXPECT_EQ(font.offset[2], 7);
  EXPECT_EQ(font.offset[3], 12);
}

// width0 and width1 are the expected first two widths, and they are checked even when the parse
// fails.
struct ParseCase {
  const char* label;
  std::string text;
  bool valid;
  int32_t width0;
  int32_t width1;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << c.label;
}

class FontWidthCases : public ::testing::TestWithParam<ParseCase> {};

// A refused text can still leave the widths it read: in the 93-number case the widths stay 5 and
// 5.
TEST_P(FontWidthCases, Parse) {
  const ParseCase& c = GetParam();
  BitmapFont font;
  EXPECT_EQ(parse(c.text, font), c.valid) << c.label;
  EXPECT_EQ(font.width[0], c.width0) << c.label;
  EXPECT_EQ(font.width[1], c.width1) << c.label;
}

// Cases that skip an entry are padded to 95 fields so that 94 positions remain. 'A' folds in as
// 'A' - '0' = 17, and '!' as 33 - 48 = -15. Spaces and line breaks inside a number are ignored, so
// "1 2" reads as 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontWidthCases,
    ::testing::Values(
        ParseCase{"a zero takes no position", widthsAfter("10,0,6", 95), true, 10, 6},
        ParseCase{"an empty field takes no position", widthsAfter("10,,6", 95), true, 10, 6},
        ParseCase{"spaces and line breaks inside a number", widthsAfter("1 2,\r\n3", 94), true, 12,
                  3},
        ParseCase{"other characters fold in as digits", widthsAfter("A,1", 94), true, 17, 1},
        ParseCase{"a width past 4096 is held to it", widthsAfter("4097,3", 95), true, 4096, 3},
        ParseCase{"ten digits wrap, then are held", widthsAfter("9999999999,3", 95), true, 4096, 3},
        ParseCase{"a negative width takes its place but no room", widthsAfter("!,3", 95), true, 0,
                  3},
        ParseCase{"93 numbers are too few", fontWidths(93, 5), false, 5, 5},
        ParseCase{"0xFF ends the file", fontWidths(50, 5) + "\xFF," + fontWidths(50, 5), false, 5,
                  5},
        ParseCase{"an empty file", "", false, 0, 0}),
    LabelName());

TEST(FontWidths, ExactlyNinetyFourKeepsTheTilde) {
  // Glyph 94 is preset so the test can show that 94 widths leave its width and offset untouched.
  BitmapFont font;
  font.width[94] = 7;
  font.offset[94] = 1234;
  EXPECT_TRUE(parse(fontWidths(94, 3), font));
  EXPECT_EQ(font.width[93], 3);
  EXPECT_EQ(font.width[94], 7);
  EXPECT_EQ(font.offset[94], 1234);
}

TEST(FontWidths, ReadingStopsAfterNinetyFive) {
  BitmapFont font;
  // The two extra fields past 95 are ignored; glyph 94's offset is the sum of the 94 widths before
  // it, 94 * 3 = 282.
  EXPECT_TRUE(parse(fontWidths(95, 3) + ",99,99", font));
  EXPECT_EQ(font.width[94], 3);
  EXPECT_EQ(font.offset[94], 94 * 3);
}

TEST(FontWidths, HeldWidthsPackTheirOffsets) {
  std::string text = "9999999999";
  // Every later width folds to -15 and takes no room, so all offsets after glyph 0 stay at the
  // held 4096.
  for (int i = 1; i < kGlyphCount; ++i) text += ",!";  // "!" folds in as -15
  BitmapFont font;
  EXPECT_TRUE(parse(text, font));
  EXPECT_EQ(font.width[0], 4096);
  EXPECT_EQ(font.offset[94], 4096);
}

TEST(FontWidths, GarbageNeverBreaksAnything) {
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::vector<uint8_t> bytes(4096);
    // Values stay below 0xFF, so the parser reads all 4096 bytes; the test only requires that
    // parsing and drawing complete.
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % 255);  // no 0xFF: read it all
    BitmapFont font;
    parseFontWidths(bytes.data(), bytes.size(), font);
    // Drawing with whatever widths came out must stay harmless too.
    font1 = font;
    std::string text(bytes.begin(), bytes.begin() + 300);
    drawText(630, 470, text.c_str(), static_cast<int32_t>(text.size()), true);
    // Drawing near the bottom-right corner and at an extreme x checks that any parsed widths stay
    // harmless however the text lands.
    drawTextCentred(-2147483647, 0, text.c_str(), static_cast<int32_t>(text.size()), true);
  }
  // Resets the global font so later tests don't draw with garbage widths.
  font1 = BitmapFont{};
}

class TextDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    font2 = BitmapFont{};
    for (int g = 0; g < kGlyphCount; ++g) {
      // Glyph g is g + 1 wide at offset 0 + 1 + ... + g = g(g + 1) / 2, so the glyphs sit side by
      // side with no gaps.
      font2.width[g] = g + 1;
      font2.offset[g] = g * (g + 1) / 2;
    }
  }
  void TearDown() override { font2 = BitmapFont{}; }
};

TEST_F(TextDrawing, AdvancesByTheGlyphWidths) {
  // ' ' is 1 wide, '!' 2, 'A' (glyph 33) 34.
  EXPECT_EQ(drawText(0, 0, " !A", 3, false), 1 + 2 + 34);
  // A count of zero or less draws nothing; a count of 50 on " !" stops at the terminator and
  // advances 1 + 2.
  EXPECT_EQ(drawText(0, 0, " !A", 0, false), 0);
  EXPECT_EQ(drawText(0, 0, " !A", -5, false), 0);
  EXPECT_EQ(drawText(0, 0, " !", 50, false), 3);
  EXPECT_EQ(drawText(0, 0, nullptr, 5, false), 0);
}

TEST_F(TextDrawing, CharactersOutsideThePrintableRangeTakeNoSpace) {
  // 0x7F, 0x1F, 0xE9 and 0x80 fall outside ' '..'~', so only ' ' and '!' add width.
  const char text[] = {' ', '\x7F', '\x1F', '\xE9', '\x80', '!', '\0'};
  EXPECT_EQ(drawText(0, 0, text, 6, false), 1 + 2);
  EXPECT_EQ(drawTextCentred(100, 0, text, 6, false), 1 + 2);
}

TEST_F(TextDrawing, CentredTextStartsHalfItsWidthToTheLeft) {
  // One glyph 41 wide: "A" with a font picture that is white where the glyph is.
  font2.width[33] = 41;
  font2.offset[33] = 0;
  auto picture = std::make_unique<Surface>();
  picture->assignPixels(41, 4, std::vector<uint32_t>(41 * 4, 0xFFFFFF));
  skinSurfaces[static_cast<int>(SkinPicture::Font2)] = std::move(picture);
  ASSERT_TRUE(backBuffer.Create(640, 480, false));
  std::fill(backBuffer.pixels(), backBuffer.pixels() + 640 * 480, 0u);

  // Centring 41 pixels on x = 100 starts at 100 - 41 / 2 = 80, so the glyph covers columns 80 to
  // 120.
  EXPECT_EQ(drawTextCentred(100, 10, "A", 1, false), 41);
  const uint32_t* row = backBuffer.pixels() + 10 * 640;
  EXPECT_EQ(row[79], 0u);
  EXPECT_EQ(row[80], 0xFFFFFFu);
  EXPECT_EQ(row[120], 0xFFFFFFu);
  EXPECT_EQ(row[121], 0u);

  // Clears the global picture and the back buffer so later tests start without them.
  skinSurfaces[static_cast<int>(SkinPicture::Font2)].reset();
  backBuffer.Destroy();
}

class FontLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    font1 = BitmapFont{};
    font2 = BitmapFont{};
  }
  void TearDown() override {
    font1 = BitmapFont{};
    font2 = BitmapFont{};
  }
  // Holds the skins that each test adds and selects.
  SkinSandbox sandbox;
};

TEST_F(FontLoading, ReadsBothFontsFromTheSkin) {
  sandbox.addSkin("Mine.zip", {{"Font1.fs", fontWidths(95, 6)}, {"Font2.fs", fontWidths(95, 4)}});
  sandbox.useSkin("Mine.zip");
  loadFonts();
  EXPECT_EQ(font1.width[10], 6);
  EXPECT_EQ(font2.width[10], 4);
  // An empty extraction folder shows that loading leaves no extracted files behind.
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

TEST_F(FontLoading, AMissingOrShortFileComesFromSpace) {
  sandbox.addSkin("Space.zip",
                  {{"Font1.fs", fontWidths(95, 11)}, {"Font2.fs", fontWidths(95, 12)}});
  // Font1.fs has too few widths and Font2.fs is only 0xFF, so both fonts come from Space.zip, and
  // no error box is shown.
  sandbox.addSkin("Mine.zip", {{"Font1.fs", fontWidths(93, 6)}, {"Font2.fs", "\xFF"}});
  sandbox.useSkin("Mine.zip");
  ErrorBoxRecorder recorder;
  loadFonts();
  EXPECT_EQ(font1.width[10], 11);
  EXPECT_EQ(font2.width[10], 12);
  EXPECT_TRUE(recorder.boxes.empty());
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

TEST_F(FontLoading, MissingEverywhereMakesTheSkinUnusable) {
  sandbox.addSkin("space.zip", {{"Font2.fs", fontWidths(95, 12)}});
  sandbox.addSkin("Mine.zip", {{"Font1.fs", "garbage"}});
  sandbox.useSkin("Mine.zip");
  ErrorBoxRecorder recorder;
  // Clears any failure left by an earlier test, so the message checked below comes from this load.
  clearSkinLoadFailure();
  loadFonts();
  // The fall-back archive is found whatever the case of its name.
  EXPECT_EQ(font2.width[10], 12);
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
  EXPECT_EQ(skinLoadFailure(), "Can't load Font1.fs from Skins/Mine.zip");
  EXPECT_TRUE(recorder.boxes.empty()) << "the skin load decides what the player is told";
}

}  // namespace
