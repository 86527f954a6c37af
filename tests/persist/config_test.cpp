/*
 * Checks saveConfig and loadConfig against the 272-byte settings file. Offsets 0 to 5 hold six
 * one-byte settings (animation, reserved, difficulty, sound, music, display). Offset 6 holds the
 * chosen skin's name in a 260-byte field, and offset 266 holds the six key bindings. Loading a
 * missing or short file sets what the file holds and defaults the rest. The skin is looked up by
 * name in skinList without regard to case, and saving replaces the file whole. The fixture builds
 * a three-skin catalogue and calls resetSettings before and after each test.
 */
#include "persist/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/hotkeys.h"
#include "frontend/menu.h"
#include "gfx/video.h"
#include "input/key_bindings.h"
#include "persist/settings.h"
#include "skin/file_list.h"
#include "support/state_names.h"
#include "support/temp_directory.h"

namespace {

std::vector<uint8_t> readFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const char* name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// record builds a full 272-byte file with bytes 0, 3, 4 and 5 set to 1, the given name at offset 6
// and the default bindings at 266. The longest name the tests pass fills the 260-byte field
// exactly.
std::vector<uint8_t> record(const std::string& skinName) {
  std::vector<uint8_t> bytes(kConfigFileSize, 0);
  bytes[0] = 1;
  bytes[3] = 1;
  bytes[4] = 1;
  bytes[5] = 1;
  std::copy(skinName.begin(), skinName.end(), bytes.begin() + 6);
  for (int i = 0; i < 6; ++i) bytes[266 + i] = kDefaultKeyBindings[i];
  return bytes;
}

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // skinList is global and shared with other tests, so it is emptied before the fixture names
    // are added.
    clearFileList(skinList);
    // Added in reverse, so the catalogue reads Alpha, Space, Zeta from its first entry.
    for (const char* name : {"Zeta.zip", "Space.zip", "Alpha.zip"}) addFileName(skinList, name);
    currentSkin = skinList.first;
    resetSettings();
  }
  void TearDown() override {
    clearFileList(skinList);
    currentSkin = nullptr;
    resetSettings();
  }
  // This is true when all three fixture names were catalogued. Tests that pick a skin by position
  // or by name check it first.
  bool catalogueReady() const { return skinList.count == 3; }

  TempDirectory folder;
};

TEST_F(ConfigTest, EveryFieldSurvivesARoundTripAtItsOffset) {
  ASSERT_TRUE(catalogueReady()) << "the three fixture skins were not catalogued";
  animationMode = AnimationBkStuff;
  configReserved = 0x5A;
  difficulty = 3;
  soundOn = 0;
  musicOption = MusicLoop;
  fullScreen = 0;
  keyBindings = {16, 17, 30, 31, 157, 28};
  currentSkin = skinList.first->next;  // "Space.zip"
  saveConfig();

  std::vector<uint8_t> bytes = readFile(kConfigFileName);
  ASSERT_EQ(bytes.size(), 272u);
  // Bytes 0 to 5 hold animation, reserved, difficulty, sound, music and display in that order.
  // AnimationBkStuff and MusicLoop are both stored as 0 here.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6),
            (std::vector<uint8_t>{0, 0x5A, 3, 0, 0, 0}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[6])), "Space.zip");
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 266, bytes.end()),
            (std::vector<uint8_t>{16, 17, 30, 31, 157, 28}));

  // Settings are reset and the current skin cleared before loading, so each value checked
  // afterwards must have come from the file.
  resetSettings();
  currentSkin = nullptr;
  loadConfig();
  EXPECT_EQ(animationMode, AnimationBkStuff);
  EXPECT_EQ(configReserved, 0x5A);
  EXPECT_EQ(difficulty, 3);
  EXPECT_EQ(soundOn, 0);
  EXPECT_EQ(musicOption, MusicLoop);
  EXPECT_EQ(fullScreen, 0);
  EXPECT_EQ(keyBindings, (KeyBindings{16, 17, 30, 31, 157, 28}));
  ASSERT_NE(currentSkin, nullptr);
  EXPECT_EQ(currentSkin->name, "Space.zip");
}

TEST_F(ConfigTest, MissingFileGivesTheDefaults) {
  animationMode = 0;
  keyBindings[0] = 1;
  // With no file present, loadConfig overwrites the values changed just above with the defaults
  // and selects the first catalogued skin.
  loadConfig();
  EXPECT_EQ(animationMode, AnimationFull);
  EXPECT_EQ(soundOn, 1);
  EXPECT_EQ(musicOption, MusicNext);
  EXPECT_EQ(fullScreen, 1);
  EXPECT_EQ(keyBindings, kDefaultKeyBindings);
  EXPECT_EQ(currentSkin, skinList.first);
}

TEST_F(ConfigTest, ShortFileSetsWhatItHoldsAndDefaultsTheRest) {
  // Six bytes hold only the one-byte settings; the test pairs 3 with AnimationDisabled and 2 with
  // MusicNone. The bindings fall back to the defaults and the skin to the first entry.
  writeFile(kConfigFileName, {3, 7, 2, 0, 2, 0});
  currentSkin = nullptr;
  loadConfig();
  EXPECT_EQ(animationMode, AnimationDisabled);
  EXPECT_EQ(configReserved, 7);
  EXPECT_EQ(difficulty, 2);
  EXPECT_EQ(soundOn, 0);
  EXPECT_EQ(musicOption, MusicNone);
  EXPECT_EQ(fullScreen, 0);
  EXPECT_EQ(keyBindings, kDefaultKeyBindings);
  EXPECT_EQ(currentSkin, skinList.first);

  // Cut inside the bindings: the name counts, the bindings do not.
  std::vector<uint8_t> cut = record("Zeta.zip");
  // Setting the first binding to 99 shows that a partly present bindings block is ignored whole.
  // At 269 bytes the file keeps the full name field (bytes 6 to 265) but only three of the six
  // bindings.
  cut[266] = 99;
  cut.resize(269);
  writeFile(kConfigFileName, cut);
  loadConfig();
  EXPECT_EQ(keyBindings, kDefaultKeyBindings);
  if (catalogueReady()) {
    EXPECT_EQ(currentSkin->name, "Zeta.zip");
  }
}

TEST_F(ConfigTest, StoredSkinNameIsMatchedWithoutRegardToCase) {
  ASSERT_TRUE(catalogueReady()) << "the three fixture skins were not catalogued";
  struct Case {
    std::string stored;
    const char* selected;
  } cases[] = {
      {"SPACE.ZIP", "Space.zip"},
      {"zeta.Zip", "Zeta.zip"},
      {"Gone.zip", "Alpha.zip"},             // removed from the folder: the first entry
      {"", "Alpha.zip"},                     //
      {std::string(260, 'S'), "Alpha.zip"},  // no terminator in the field
  };
  for (const Case& c : cases) {
    writeFile(kConfigFileName, record(c.stored));
    currentSkin = nullptr;
    // Each case writes a full record and clears the current skin first, so the selection comes
    // only from loadConfig.
    loadConfig();
    ASSERT_NE(currentSkin, nullptr);
    EXPECT_EQ(currentSkin->name, c.selected) << "stored " << c.stored.substr(0, 20);
  }
}

TEST_F(ConfigTest, OutOfRangeValuesAreKeptButStepBackIntoRange) {
  std::vector<uint8_t> bytes = record("Alpha.zip");
  bytes[0] = 200;  // animation
  bytes[2] = 9;    // difficulty
  bytes[4] = 5;    // music option
  bytes[5] = 7;    // display
  writeFile(kConfigFileName, bytes);
  loadConfig();
  // loadConfig keeps values outside the known range exactly as read. difficultyName gives nullptr
  // for a difficulty it has no name for.
  EXPECT_EQ(static_cast<uint8_t>(animationMode), 200);
  EXPECT_EQ(difficulty, 9);
  EXPECT_EQ(musicOption, 5);
  EXPECT_EQ(fullScreen, 7);
  EXPECT_EQ(difficultyName(difficulty), nullptr);

  // The menu draws these pages without a text for them (and without reading past a table).
  for (int page = 0; page < 3; ++page) {
    // drawMenu is called on pages 0 to 2 with these values in place; the test only requires that
    // it returns.
    menuPage = static_cast<uint8_t>(page);
    drawMenu();
  }
  menuPage = 0;

  // Saving writes the six out-of-range bytes back unchanged.
  saveConfig();
  std::vector<uint8_t> saved = readFile(kConfigFileName);
  ASSERT_EQ(saved.size(), 272u);
  EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 6),
            std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6));

  // Stepping forward from an out-of-range value lands on a known one. Animation 200 steps to
  // AnimationBkStuff and music 5 steps to MusicLoop, both of which the round-trip test saw stored
  // as 0.
  cycleAnimation(1);
  EXPECT_EQ(animationMode, AnimationBkStuff);
  stepMusicOption(1);
  EXPECT_EQ(musicOption, MusicLoop);
}

TEST_F(ConfigTest, SaveReplacesTheFileWholeAndLeavesNothingElseBehind) {
  // Starting from a 1000-byte file shows that the save truncates rather than overwriting only the
  // first 272 bytes. Listing the folder afterwards finds only the config file, so nothing else is
  // left behind.
  writeFile(kConfigFileName, std::vector<uint8_t>(1000, 0xEE));
  saveConfig();
  EXPECT_EQ(readFile(kConfigFileName).size(), 272u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"Config.sav"});
}

TEST_F(ConfigTest, FileThatCannotBeReplacedIsSkippedQuietly) {
  // A directory with the config file's name cannot be replaced. saveConfig must return without
  // error and without creating any other entry in the folder.
  std::filesystem::create_directory(kConfigFileName);
  saveConfig();
  EXPECT_TRUE(std::filesystem::is_directory(kConfigFileName));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ConfigTest, EmptyCatalogueStoresAZeroName) {
  clearFileList(skinList);
  currentSkin = nullptr;
  // With the catalogue empty and no current skin, the name field is written as 260 zero bytes and
  // the file still has its full size.
  saveConfig();
  std::vector<uint8_t> bytes = readFile(kConfigFileName);
  ASSERT_EQ(bytes.size(), 272u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 6, bytes.begin() + 266),
            std::vector<uint8_t>(260, 0));
}

}  // namespace
