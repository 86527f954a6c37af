/*
 * Loads each archive of the game's Skins folder as the only skin in a sandbox and checks that it
 * is complete by itself. There must be no error box, all twelve pictures must be non-empty, every
 * glyph of both fonts must have a positive width, and the two fonts must differ. Four sounds must
 * be live, and every layout value must be positive. The archives are listed in sorted order, and
 * each instance is named after its file's stem. TearDown releases the surfaces, closes sound and
 * clears the fonts, since all of them are globals that a load fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "audio/sound.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "platform/video_output.h"
#include "skin/file_list.h"
#include "skin/skin_layout.h"
#include "support/error_box_recorder.h"
#include "support/quiet_video_output.h"
#include "support/recording_audio.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> generatedSkins() {
  std::vector<fs::path> archives;
  for (const auto& entry : fs::directory_iterator(fs::path(QUARVENT_GAME_DIR) / "Skins"))
    if (entry.path().extension() == ".zip") archives.push_back(entry.path());
  // Sorting fixes the instance order, since directory iteration order is unspecified.
  std::sort(archives.begin(), archives.end());
  return archives;
}

// Each archive sits alone in the sandbox under a name of its own, so a fall-back to
// "Jungle.zip" or "Space.zip" finds nothing and raises its fatal box instead of hiding a gap.
class GeneratedSkinLoading : public ::testing::TestWithParam<fs::path> {
 protected:
  void TearDown() override {
    releaseSkinSurfaces();
    Sound::close();
    font1 = font2 = BitmapFont{};
  }

  SkinSandbox sandbox;
  ErrorBoxRecorder recorder;
  QuietVideoOutput video;
  RecordingAudio audio;
};

TEST_P(GeneratedSkinLoading, LoadsCompletelyWithoutAFallBack) {
  // The archive is copied under a name that no fall-back search looks for.
  fs::copy_file(GetParam(), sandbox.root() / "Skins" / "Under test.zip");
  sandbox.useSkin("Under test.zip");
  ASSERT_NE(currentSkin, nullptr);
  ASSERT_EQ(currentSkin->name, "Under test.zip");
  // The audio device is opened before loading so the skin's sounds are loaded too; four of them
  // are expected live afterwards.
  ASSERT_TRUE(Sound::openDevice());

  ASSERT_TRUE(loadSkin());
  // gtest evaluates the streamed message only on failure, when the vector is non-empty, so front()
  // is called only when there is a box to show.
  EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes.front();
  for (int i = 0; i < 12; ++i) {
    const Surface& picture = skinPicture(static_cast<SkinPicture>(i));
    EXPECT_FALSE(picture.empty()) << picture.sourceName();
    EXPECT_GT(picture.width(), 0) << picture.sourceName();
    EXPECT_GT(picture.height(), 0) << picture.sourceName();
  }
  for (const BitmapFont* font : {&font1, &font2}) {
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) EXPECT_GT(font->width[glyph], 0) << glyph;
  }
  // The fonts must differ, or the marked line of a menu would not stand out.
  EXPECT_NE(font1.width, font2.width);
  EXPECT_EQ(audio.live.size(), 4u);

  // Each cell needs at least six animation frames.
  EXPECT_GE(skinLayout.blockFrames, 6);
  EXPECT_GT(skinLayout.gameLeft, 0);
  EXPECT_GT(skinLayout.gameTop, 0);
  for (int32_t value : {skinLayout.newFigureX,
                        skinLayout.newFigureY,
                        skinLayout.backStuffWidth,
                        skinLayout.backStuffHeight,
                        skinLayout.backStuffFramesX,
                        skinLayout.backStuffFramesY,
                        skinLayout.menuX,
                        skinLayout.menuY,
                        skinLayout.menuStep,
                        skinLayout.numberWidth,
                        skinLayout.numberHeight,
                        skinLayout.levelX,
                        skinLayout.levelY,
                        skinLayout.linesX,
                        skinLayout.linesY,
                        skinLayout.scoreX,
                        skinLayout.scoreY,
                        skinLayout.pauseX,
                        skinLayout.pauseY,
                        skinLayout.particleWidth,
                        skinLayout.particleHeight,
                        skinLayout.particleFramesX,
                        skinLayout.particleFramesY,
                        skinLayout.enterNameX,
                        skinLayout.enterNameY,
                        skinLayout.enterNameTextX,
                        skinLayout.enterNameTextY,
                        skinLayout.highScoresX,
                        skinLayout.highScoresY,
                        skinLayout.highScoresNamesX,
                        skinLayout.highScoresScoresX,
                        skinLayout.highScoresLevelsX,
                        skinLayout.highScoresStep,
                        skinLayout.gameTypeX,
                        skinLayout.gameTypeY})
    EXPECT_GT(value, 0);
  // Extracted files are removed once loading ends.
  EXPECT_TRUE(sandbox.extractionFolderContents().empty());
}

std::string skinName(const ::testing::TestParamInfo<fs::path>& skin) {
  // Names each instance by the archive's stem, for example "Jungle" for Jungle.zip.
  return skin.param.stem().string();
}

// ValuesIn reads the folder when the suite is instantiated, before any test runs.
INSTANTIATE_TEST_SUITE_P(EveryArchive, GeneratedSkinLoading, ::testing::ValuesIn(generatedSkins()),
                         skinName);

}  // namespace
