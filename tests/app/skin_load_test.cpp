/*
 * Exercises skin loading against archives placed in a sandboxed Skins folder, and observes the
 * result through global state: skinLayout, currentSkin, skinSurfaces, the two fonts and
 * screenState. The fixture builds three skins: a fall-back Jungle skin that has only pictures, a
 * Space skin that has only font widths, and Mine, which has a Skin.ini and its own Blocks sheet.
 * It then selects Mine. A skin with a Skin.ini takes whatever it lacks from the fall-backs. A skin
 * without one is refused with an error box, and loading then gives way to the previous skin or, at
 * start-up, to the first catalogue entry that loads. The globals outlive each test, so TearDown
 * releases the surfaces and clears both fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/startup.h"
#include "game/cell_sprites.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "platform/bitmap.h"
#include "platform/video_output.h"
#include "skin/file_list.h"
#include "skin/skin_layout.h"
#include "skin/skin_layout_pictures.h"
#include "support/case_name.h"
#include "support/complete_skin.h"
#include "support/error_box_recorder.h"
#include "support/quiet_video_output.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"
#include "support/test_bitmap_file.h"

namespace {

// Listed in SkinPicture order: picture i is expected to carry kPictureNames[i] as its source name.
const char* const kPictureNames[12] = {"BkGrMn.bmp",  "TMN.bmp",      "BkGrnd.bmp", "Blocks.bmp",
                                       "BkStuff.bmp", "Font1.bmp",    "Font2.bmp",  "Numb.bmp",
                                       "Pause.bmp",   "Particle.bmp", "THS.bmp",    "EntName.bmp"};

// A whole fall-back skin: picture i is (i + 1) pixels wide so that each can be recognised.
std::vector<ZipItem> jungleItems() {
  // Widths run from 1 to 12, so Blocks at index 3 is 4 pixels wide and any picture taken from
  // Jungle can be told apart from Mine's 48-pixel Blocks.
  std::vector<ZipItem> items;
  for (int i = 0; i < 12; ++i)
    items.push_back({kPictureNames[i], makeSolidBmp(i + 1, 2, 0x808080)});
  return items;
}

class SkinLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox.addSkin("Jungle.zip", jungleItems());
    // Space holds only the two font width files, which give font1 and font2 first widths of 5 and
    // 6. Mine holds the layout with 24-pixel cells and the one picture it overrides.
    sandbox.addSkin("Space.zip",
                    {{"Font1.fs", fontWidths(95, 5)}, {"Font2.fs", fontWidths(95, 6)}});
    sandbox.addSkin("Mine.zip", {{"Skin.ini", typicalSkinIni(24)},
                                 {"Blocks.bmp", makeSolidBmp(48, 96, 0xFF0000)}});
    sandbox.useSkin("Mine.zip");
  }
  void TearDown() override {
    releaseSkinSurfaces();
    // The fonts are globals that a load fills, so they are cleared for the next test.
    font1 = font2 = BitmapFont{};
  }

  SkinSandbox sandbox;
  ErrorBoxRecorder recorder;
  QuietVideoOutput video;
};

TEST_F(SkinLoading, TakesWhatTheSkinLacksFromTheFallBacks) {
  ASSERT_TRUE(loadSkin());
  EXPECT_EQ(skinLayout.cellSize, 24);
  for (int i = 0; i < 12; ++i) {
    const Surface& surface = skinPicture(static_cast<SkinPicture>(i));
    // Mine's own Blocks wins over Jungle's; every other picture is Jungle's, one pixel wider than
    // its index.
    if (i == static_cast<int>(SkinPicture::Blocks)) {
      EXPECT_EQ(surface.width(), 48);
    } else {
      EXPECT_EQ(surface.width(), i + 1) << kPictureNames[i];
    }
    EXPECT_EQ(surface.sourceName(), kPictureNames[i]);
    // Only the two full-screen backgrounds are drawn without a colour key; every other sheet is
    // keyed.
    bool opaque = i == static_cast<int>(SkinPicture::MenuBackground) ||
                  i == static_cast<int>(SkinPicture::PlayBackground);
    EXPECT_EQ(surface.colourKey(), !opaque) << kPictureNames[i];
  }
  // The two work pictures come at screen size rather than from any archive, and are never keyed.
  for (SkinPicture work : {SkinPicture::OldPicture, SkinPicture::NewPicture}) {
    EXPECT_EQ(skinPicture(work).width(), 640);
    EXPECT_EQ(skinPicture(work).height(), 480);
    EXPECT_FALSE(skinPicture(work).colourKey());
  }
  EXPECT_EQ(font1.width[0], 5);
  EXPECT_EQ(font2.width[0], 6);
  // Files extracted from the archives are gone once loading ends.
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
  EXPECT_TRUE(recorder.boxes.empty());

  // Release leaves every slot null, and a second release over the empty slots must also pass.
  releaseSkinSurfaces();
  for (const auto& surface : skinSurfaces) EXPECT_EQ(surface, nullptr);
  releaseSkinSurfaces();
}

TEST_F(SkinLoading, ChangingTheSkinRebuildsEverythingFromTheNextOne) {
  sandbox.addSkin("Other.zip", {{"Skin.ini", typicalSkinIni(12)}});
  sandbox.useSkin("Mine.zip");
  ASSERT_TRUE(loadSkin());
  // The catalogue runs Other, Mine, Jungle from its first entry (Space is a skin too).
  changeSkin(0);
  EXPECT_EQ(currentSkin->name, "Other.zip");
  EXPECT_EQ(skinLayout.cellSize, 12);
  // Other has only a Skin.ini, so its Blocks is Jungle's: index 3 plus one gives 4 pixels wide.
  EXPECT_EQ(skinPicture(SkinPicture::Blocks).width(), 4);
  changeSkin(1);
  EXPECT_EQ(currentSkin->name, "Mine.zip");
  EXPECT_EQ(skinLayout.cellSize, 24);
  EXPECT_EQ(skinPicture(SkinPicture::Blocks).width(), 48);
  // The cells' animations start again on the new sheet, its own last frame included.
  for (const CellSprite& sprite : gridSprites) {
    // With 24-pixel cells, the last frame sits at (blockFrames - 1) * 24 on the sheet.
    EXPECT_EQ(sprite.lastFrameOffset, (skinLayout.blockFrames - 1) * 24);
    EXPECT_EQ(sprite.frameOffset, 0);
  }
}

TEST_F(SkinLoading, SwitchingToAWindowReloadsTheSkinAndCentresTheWindow) {
  // Each call with mode 0 centres the window once, so two calls count 2 and the call with mode 1
  // adds none. No prior loadSkin is needed, since Mine's Blocks is in place afterwards.
  ASSERT_TRUE(setDisplayMode(0));
  ASSERT_TRUE(setDisplayMode(0));
  EXPECT_EQ(recorder.centreCount, 2);
  ASSERT_TRUE(setDisplayMode(1));
  EXPECT_EQ(recorder.centreCount, 2);
  EXPECT_EQ(skinPicture(SkinPicture::Blocks).width(), 48);
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(SkinLoading, ASwitchDuringTheZoomGoesStraightToTheScreenItWasHeadingFor) {
  ASSERT_TRUE(loadSkin());
  screenState = ScreenState::Transition;
  transitionTarget = ScreenState::Pause;
  // A mode change while the zoom runs leaves Transition and lands on transitionTarget directly.
  ASSERT_TRUE(setDisplayMode(1));
  EXPECT_EQ(screenState, ScreenState::Pause);
  // Restores the menu state so later tests do not start inside the pause screen.
  screenState = ScreenState::Menu;
}

TEST_F(SkinLoading, StartUpLoadsTheSkinAndShutDownReleasesIt) {
  // Window mode is chosen, and clipAtTop is cleared first so the check after startUp shows that
  // startUp sets the flag on every figure sprite.
  fullScreen = 0;
  for (CellSprite& sprite : figureSprites) sprite.clipAtTop = false;
  ASSERT_TRUE(startUp());
  EXPECT_FALSE(skinPicture(SkinPicture::Pause).empty());
  for (const CellSprite& sprite : figureSprites) EXPECT_TRUE(sprite.clipAtTop);
  shutDown();
  // shutDown leaves every skin surface null, as releaseSkinSurfaces does.
  for (const auto& surface : skinSurfaces) EXPECT_EQ(surface, nullptr);
}

// One way an archive can be unusable: label names the instance, items are the archive's contents
// and box is the single error text expected.
struct UnusableSkinCase {
  const char* label;
  std::vector<ZipItem> items;
  const char* box;
};

// Lets gtest print the case by its label instead of dumping its contents.
void PrintTo(const UnusableSkinCase& c, std::ostream* out) {
  *out << c.label;
}

class UnusableSkin : public SkinLoading, public ::testing::WithParamInterface<UnusableSkinCase> {
 protected:
  // Walks the skinList chain from its first entry, matching by name; returns null when no entry
  // matches.
  FileEntry* entryNamed(const char* name) {
    for (FileEntry* entry = skinList.first; entry; entry = entry->next) {
      if (entry->name == name) return entry;
    }
    return nullptr;
  }
};

// The skin in use before a change takes over again, whole, and the player is told what failed.
TEST_P(UnusableSkin, GivesWayToTheSkinInUseBefore) {
  sandbox.addSkin("Broken.zip", GetParam().items);
  sandbox.useSkin("Mine.zip");
  ASSERT_TRUE(loadSkin());
  // With the art released, the checks below can only pass if the fall-back load rebuilds Mine's
  // pictures.
  releaseSkinSurfaces();
  // Broken is made the skin to load, while Mine is passed as the one in use before.
  currentSkin = entryNamed("Broken.zip");
  EXPECT_TRUE(loadSkin(entryNamed("Mine.zip")));
  EXPECT_EQ(currentSkin->name, "Mine.zip");
  EXPECT_EQ(skinLayout.cellSize, 24);
  EXPECT_EQ(skinPicture(SkinPicture::Blocks).width(), 48);
  // Exactly one box, naming the archive that failed.
  EXPECT_EQ(recorder.boxes, std::vector<std::string>{GetParam().box});
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

// At start-up there is no skin before: the first of the catalogue that loads is used.
TEST_P(UnusableSkin, AtTheStartGivesWayToTheFirstSkinThatLoads) {
  sandbox.addSkin("Broken.zip", GetParam().items);
  sandbox.useSkin("Broken.zip");
  // The catalogue runs Space (no Skin.ini), Mine, Jungle (no Skin.ini), Broken from its first.
  EXPECT_TRUE(loadSkin());
  EXPECT_EQ(currentSkin->name, "Mine.zip");
  EXPECT_EQ(skinLayout.cellSize, 24);
  EXPECT_EQ(recorder.boxes, std::vector<std::string>{GetParam().box});
}

// The folder case shows that Skin.ini must sit at the archive's root; a Skin.ini one folder down
// is reported as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableSkin,
    ::testing::Values(UnusableSkinCase{"no Skin.ini",
                                       {{"Blocks.bmp", makeSolidBmp(8, 8, 0)}},
                                       "Can't load Skin.ini from Skins/Broken.zip"},
                      UnusableSkinCase{"files inside a folder",
                                       {{"Broken/Skin.ini", typicalSkinIni(12)}},
                                       "Can't load Skin.ini from Skins/Broken.zip"},
                      UnusableSkinCase{"only a note inside",
                                       {{"Readme.txt", "a skin, soon"}},
                                       "Can't load Skin.ini from Skins/Broken.zip"}),
    LabelName());

TEST_F(SkinLoading, WhenNoSkinLoadsTheGameEndsWithOneBox) {
  // Mine is replaced by an archive without a Skin.ini, and neither fall-back has one, so every
  // catalogue entry is refused.
  sandbox.addSkin("Mine.zip", {{"Readme.txt", "no longer a skin"}});
  sandbox.useSkin("Mine.zip");
  EXPECT_FALSE(loadSkin());
  // The refusal of the chosen skin is reported once, after the fatal message.
  EXPECT_EQ(recorder.boxes, std::vector<std::string>{
                                "No skin can be loaded. Can't load Skin.ini from Skins/Mine.zip"});
  // currentSkin keeps pointing at the chosen entry even though nothing loaded.
  EXPECT_EQ(currentSkin->name, "Mine.zip");
  for (const auto& surface : skinSurfaces) EXPECT_EQ(surface, nullptr);
}

// Twelve run-length pictures of 4096 x 4096 and a few bytes each, with the fall-back skin's own
// Skin.ini: decoded as they state, they would take 768 MiB.
TEST(RunLengthSkin, LoadsTheFallBackPicturesWithinTheBudget) {
  SkinSandbox sandbox;
  ErrorBoxRecorder recorder;
  QuietVideoOutput video;
  // Jungle and Space are both complete, so any picture RunLength cannot keep has to come from
  // them.
  const std::vector<ZipItem> jungle = completeSkinItems();
  sandbox.addSkin("Jungle.zip", jungle);
  sandbox.addSkin("Space.zip", jungle);
  // The run-length skin reuses Jungle's Skin.ini, which must be the first item.
  ASSERT_EQ(jungle.front().name, "Skin.ini");
  std::vector<ZipItem> runLength{jungle.front()};
  for (const char* name : kPictureNames) {
    // 4096 * 4096 * 4 bytes is 64 MiB per picture, or 768 MiB for all twelve.
    runLength.push_back({name, makeRunLengthBmp(4096, 4096, 0xFF0000)});
  }
  sandbox.addSkin("RunLength.zip", runLength);
  sandbox.useSkin("RunLength.zip");

  ASSERT_TRUE(loadSkin());
  // The run-length skin is still accepted as current; only its pictures are replaced.
  ASSERT_EQ(currentSkin->name, "RunLength.zip");
  uint64_t jungleBytes = 0;
  for (int i = 0; i < 12; ++i) {
    const auto item = std::find_if(jungle.begin(), jungle.end(),
                                   [&](const ZipItem& z) { return z.name == kPictureNames[i]; });
    ASSERT_NE(item, jungle.end());
    platform::Bitmap expected;
    // Decodes Jungle's own bitmap with default options to learn the size the loaded picture must
    // have.
    ASSERT_TRUE(platform::decodeBitmap(reinterpret_cast<const uint8_t*>(item->data.data()),
                                       item->data.size(), {}, expected));
    const Surface& picture = skinPicture(static_cast<SkinPicture>(i));
    EXPECT_EQ(picture.width(), expected.width) << kPictureNames[i];
    EXPECT_EQ(picture.height(), expected.height) << kPictureNames[i];
    jungleBytes +=
        static_cast<uint64_t>(expected.width) * static_cast<uint64_t>(expected.height) * 4;
  }
  // The budget counts 4 bytes per pixel of each kept picture, so it holds exactly Jungle's twelve
  // and nothing of the run-length ones.
  EXPECT_EQ(pictureBudget.bytesUsed, jungleBytes);
  EXPECT_LE(pictureBudget.bytesUsed, kSkinPictureBudget);
  EXPECT_TRUE(recorder.boxes.empty());
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

}  // namespace
