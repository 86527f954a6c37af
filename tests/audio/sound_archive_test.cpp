/*
 * Tests how Sound::loadEffects finds its four effects, Fell, Crush, Rotate and Click. Each comes
 * from the current skin archive Skins/Own.zip, or from Skins/Space.zip when the skin's copy is
 * missing or refused. RecordingAudio records the size of each sound handed to the device. Each
 * effect is built with a distinct sample count, so the recorded list shows where every effect came
 * from. Files extracted into TMPDIR must be gone after loading.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "skin/archive.h"
#include "skin/file_list.h"
#include "support/recording_audio.h"
#include "support/scoped_env.h"
#include "support/state_names.h"
#include "support/temp_directory.h"
#include "support/test_data.h"
#include "support/wave_builder.h"

namespace {

// Writes a zip archive holding the given entries.
void writeArchive(const std::string& path,
                  const std::map<std::string, std::vector<uint8_t>>& entries) {
  int error = 0;
  // ZIP_TRUNCATE empties an existing archive, so each case fully replaces the previous one.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    // With freep 0, libzip reads these bytes only at zip_close and does not free them, so entries
    // must outlive the close.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_NE(source, nullptr);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// Every effect gets a sample count of its own, so the recorded sizes tell where each came from.
std::map<std::string, std::vector<uint8_t>> effects(uint32_t base, bool withRotate,
                                                    bool withCrush = true) {
  // The counts are base plus 1 to 4: with base 100 for Own and 1000 for Space, Rotate from Space
  // records as 1003.
  std::map<std::string, std::vector<uint8_t>> entries;
  entries["Fell.wav"] = squareWave(base + 1);
  if (withCrush) entries["Crush.wav"] = squareWave(base + 2);
  if (withRotate) entries["Rotate.wav"] = squareWave(base + 3);
  entries["Click.wav"] = squareWave(base + 4);
  return entries;
}

class SoundArchiveTest : public ::testing::Test {
 protected:
  // Closing first clears a device left open by another test; Own.zip is then made the current
  // skin.
  void SetUp() override {
    Sound::close();
    std::filesystem::create_directory("Skins");
    clearFileList(skinList);
    addFileName(skinList, "Own.zip");
    currentSkin = skinList.first;
    ASSERT_TRUE(Sound::openDevice());
  }
  void TearDown() override {
    Sound::close();
    clearFileList(skinList);
    currentSkin = nullptr;
  }
  // The error code makes an absent or unreadable folder count as holding no extracted files.
  bool extractedFilesLeft() const {
    std::error_code ignored;
    for (const auto& item : std::filesystem::directory_iterator(tempFolder, ignored)) {
      if (item.path().extension() == ".wav") return true;
    }
    return false;
  }

  TempDirectory folder;
  // Keeps the extraction folder inside this test's own folder.
  ScopedEnv tmp{"TMPDIR", folder.path().string()};
  RecordingAudio audio;
};

TEST_F(SoundArchiveTest, AMissingEffectComesFromSpaceSilently) {
  writeArchive("Skins/Own.zip", effects(100, false));
  writeArchive("Skins/Space.zip", effects(1000, true));
  EXPECT_TRUE(Sound::loadEffects());
  // The sizes follow Fell, Crush, Rotate, Click, the order the sounds are loaded in, not the map's
  // alphabetical order.
  EXPECT_EQ(audio.sizes, (std::vector<uint32_t>{101, 102, 1003, 104}));
  EXPECT_FALSE(extractedFilesLeft());
}

TEST_F(SoundArchiveTest, AnEffectMissingEverywhereStaysSilentAndTheOthersStillLoad) {
  writeArchive("Skins/Own.zip", effects(100, true, false));
  writeArchive("Skins/Space.zip", effects(1000, true, false));
  // A missing effect makes loadEffects return false, yet the three it found are still loaded.
  EXPECT_FALSE(Sound::loadEffects());
  // Crush is in neither archive; the game goes on without it.
  EXPECT_EQ(audio.sizes, (std::vector<uint32_t>{101, 103, 104}));
  EXPECT_FALSE(extractedFilesLeft());
}

TEST_F(SoundArchiveTest, ARefusedEffectFallsBackLikeAMissingOne) {
  struct Case {
    const char* name;
    std::vector<uint8_t> rotate;
  };
  const Case cases[] = {
      {"twelve-byte fmt", buildWave({{"fmt ", pcmFormat(1, 22050, 8, 12)}, {"data", {1, 2, 3}}})},
      {"the fuzzer's float sound at 4 MHz", readTestData("audio/data/sound-float-odd-rate.wav")},
      {"three channels", buildWave({{"fmt ", pcmFormat(3, 22050, 8)}, {"data", {1, 2, 3}}})},
      {"ADPCM", buildWave({{"fmt ", plainFormat(2, 1, 22050, 4)}, {"data", {1, 2, 3, 4}}})},
  };
  writeArchive("Skins/Space.zip", effects(1000, true));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Guards against an empty test file, which would test a missing entry instead of a refused
    // one.
    ASSERT_GT(c.rotate.size(), 12u);
    auto own = effects(100, true);
    own["Rotate.wav"] = c.rotate;
    writeArchive("Skins/Own.zip", own);
    // The recorder keeps sizes across loads, so they are cleared before each case.
    audio.sizes.clear();
    EXPECT_TRUE(Sound::loadEffects());
    EXPECT_EQ(audio.sizes, (std::vector<uint32_t>{101, 102, 1003, 104}));
  }
}

}  // namespace
