#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"
#include "skin/archive.h"
#include "skin/skin_layout.h"
#include "skin/skin_layout_pictures.h"
#include "support/case_name.h"
#include "support/error_box_recorder.h"
#include "support/skin_sandbox.h"
#include "support/test_bitmap_file.h"

namespace {

constexpr const char* kPictureNames[] = {
    "BkGrMn.bmp", "TMN.bmp",  "BkGrnd.bmp", "Blocks.bmp",   "BkStuff.bmp", "Font1.bmp",
    "Font2.bmp",  "Numb.bmp", "Pause.bmp",  "Particle.bmp", "THS.bmp",     "EntName.bmp"};

// The fall-back skin's pictures are all 3 x 2, so a picture taken from it is plain to see.
class SkinPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<ZipItem> jungle;
    for (const char* name : kPictureNames) jungle.push_back({name, makeSolidBmp(3, 2, 0x00FF00)});
    sandbox.addSkin("Jungle.zip", jungle);
  }

  // Loads the picture as the skin's own after installing it as Mine.zip; the width it came with.
  int32_t loadedWidth(const char* entryName, const std::string& picture) {
    sandbox.addSkin("Mine.zip", {{entryName, picture}});
    sandbox.useSkin("Mine.zip");
    platform::Bitmap bitmap;
    EXPECT_TRUE(loadSkinBitmap(entryName, bitmap));
    return bitmap.width;
  }

  SkinSandbox sandbox;
  ErrorBoxRecorder recorder;
};

struct RoleCase {
  const char* label;
  const char* entryName;
  int32_t width;
  int32_t height;
  bool fromTheSkin;
};

void PrintTo(const RoleCase& c, std::ostream* out) {
  *out << c.label;
}

class PictureRoles : public SkinPictureTest, public ::testing::WithParamInterface<RoleCase> {};

// Every sheet of this layout reaches past the screen in one direction at least.
TEST_P(PictureRoles, BoundWhatAPictureMayBe) {
  SkinLayout& l = skinLayout;
  l.cellSize = 20;
  l.blockFrames = 200;  // 4000 wide; its 7 rows of 20 stay inside the screen's height
  l.backStuffWidth = 100;
  l.backStuffFramesX = 9;  // 10 variants: 1000 wide
  l.backStuffHeight = 100;
  l.backStuffFramesY = 7;  // 700 high
  l.particleWidth = 50;
  l.particleFramesX = 19;
  l.particleHeight = 60;
  l.particleFramesY = 10;
  l.numberWidth = 90;
  l.numberHeight = 500;
  const RoleCase& c = GetParam();
  const int32_t width = loadedWidth(c.entryName, makeRunLengthBmp(c.width, c.height, 0xFF0000));
  EXPECT_EQ(width, c.fromTheSkin ? c.width : 3);
  EXPECT_TRUE(recorder.boxes.empty());
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureRoles,
    ::testing::Values(
        RoleCase{"a screen of the screen's size", "BkGrnd.bmp", 640, 480, true},
        RoleCase{"a screen one column wider", "BkGrMn.bmp", 641, 480, false},
        RoleCase{"a title one row taller than the screen", "THS.bmp", 640, 481, false},
        RoleCase{"a name box larger than the screen", "EntName.bmp", 4096, 4096, false},
        RoleCase{"blocks as wide as their frames reach", "Blocks.bmp", 4000, 480, true},
        RoleCase{"blocks one column wider", "Blocks.bmp", 4001, 480, false},
        RoleCase{"blocks taller than the screen", "Blocks.bmp", 640, 481, false},
        RoleCase{"sprites as far as their frames reach", "BkStuff.bmp", 1000, 700, true},
        RoleCase{"sprites one row past their frames", "BkStuff.bmp", 1000, 701, false},
        RoleCase{"particles one column past their variants", "Particle.bmp", 1001, 600, false},
        RoleCase{"digits as far as ten of them reach", "Numb.bmp", 900, 500, true},
        RoleCase{"digits one column past ten", "Numb.bmp", 901, 500, false},
        RoleCase{"a font 4096 wide", "Font1.bmp", 4096, 480, true},
        RoleCase{"a font taller than the screen", "Font2.bmp", 1000, 481, false}),
    LabelName());

TEST_F(SkinPictureTest, SheetsWithinTheScreenLoadWhateverTheirFramesReach) {
  // No frames at all: nothing of the sheets is used, yet a sheet of the screen's size is fine.
  skinLayout = SkinLayout{};
  for (const char* sheet : {"Blocks.bmp", "BkStuff.bmp", "Particle.bmp", "Numb.bmp"}) {
    EXPECT_EQ(loadedWidth(sheet, makeRunLengthBmp(640, 480, 0xFF0000)), 640) << sheet;
    EXPECT_EQ(loadedWidth(sheet, makeRunLengthBmp(641, 480, 0xFF0000)), 3) << sheet;
  }
}

TEST_F(SkinPictureTest, TheSkinsOwnPicturesLeaveRoomForTheFallBacksOfTheRest) {
  // Sprites and particles could address pictures of any size a bitmap may have.
  skinLayout.backStuffWidth = skinLayout.particleWidth = 4096;
  skinLayout.backStuffHeight = skinLayout.particleHeight = 4096;
  skinLayout.backStuffFramesY = skinLayout.particleFramesY = 1;
  skinLayout.numberWidth = 410;
  skinLayout.numberHeight = 4096;
  constexpr uint64_t MiB = 1 << 20;
  sandbox.addSkin("Mine.zip", {{"BkStuff.bmp", makeRunLengthBmp(4096, 2048, 0xFF0000)},
                               {"Particle.bmp", makeRunLengthBmp(4096, 1536, 0xFF0000)},
                               {"Numb.bmp", makeRunLengthBmp(4096, 1024, 0xFF0000)}});
  sandbox.useSkin("Mine.zip");
  beginSkinPictures(3);
  platform::Bitmap bitmap;
  // 32 MiB would be the whole budget, and the two pictures after it need room.
  ASSERT_TRUE(loadSkinBitmap("BkStuff.bmp", bitmap));
  EXPECT_EQ(bitmap.width, 3);
  // 24 MiB leaves more than a screen's worth for the last one.
  ASSERT_TRUE(loadSkinBitmap("Particle.bmp", bitmap));
  EXPECT_EQ(bitmap.width, 4096);
  // 16 MiB more would pass the budget; the fall-back takes part of what is left.
  ASSERT_TRUE(loadSkinBitmap("Numb.bmp", bitmap));
  EXPECT_EQ(bitmap.width, 3);
  EXPECT_EQ(pictureBudget.bytesUsed, 24 * MiB + 2 * 3 * 2 * 4);
  EXPECT_LE(pictureBudget.bytesUsed, kSkinPictureBudget);
  EXPECT_EQ(pictureBudget.picturesToCome, 0);
  EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
