// Whatever a skin download or the display does, the next start must still reach the menu: a
// broken skin or a refused display mode is never what "Config.sav" keeps, and a run that cannot
// go on ends with one box and a non-zero exit code.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "input/key_codes.h"
#include "persist/config.h"
#include "support/case_name.h"
#include "support/choosy_video_output.h"
#include "support/complete_skin.h"
#include "support/fake_window_system.h"
#include "support/scripted_keyboard.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"
#include "support/zip_builder.h"

namespace fs = std::filesystem;
using platform::EventType;

namespace {

// "Config.sav" as the game writes it: only the fields these cases look at are set.
std::string configBytes(uint8_t fullScreen, const std::string& skin) {
  std::string bytes(kConfigFileSize, '\0');
  bytes[2] = 1;  // difficulty
  bytes[3] = 1;  // sound on
  bytes[5] = static_cast<char>(fullScreen);
  bytes.replace(6, skin.size(), skin);
  return bytes;
}

uint8_t savedFullScreen(const std::string& bytes) {
  return static_cast<uint8_t>(bytes.at(5));
}
std::string savedSkin(const std::string& bytes) {
  return std::string(bytes.c_str() + 6);
}

struct World {
  SkinSandbox folder;
  FakeWindowSystem windows;
  ChoosyVideoOutput video;
  ScriptedKeyboard keyboard;
};

struct LockOutCase {
  const char* label;
  // What the folder holds besides a good Jungle.zip and Space.zip, and the saved options.
  std::function<void(World&)> prepare;
  // What happens once the game runs (a key press at the first frame, say); may be empty.
  std::function<void(World&)> duringPlay;
  // The modes asked of the display during the first run.
  std::vector<bool> modeRequests;
  int exitCode;
  std::vector<std::string> boxes;
  uint8_t savedMode;
  std::string savedSkin;
};

void PrintTo(const LockOutCase& c, std::ostream* out) {
  *out << c.label;
}

std::vector<ZipItem> withoutSkinIni() {
  std::vector<ZipItem> items = completeSkinItems();
  items.erase(items.begin());
  return items;
}

// The commonest packing mistake: every file inside a folder of the archive.
std::vector<ZipItem> insideAFolder() {
  std::vector<ZipItem> items = completeSkinItems();
  for (ZipItem& item : items) item.name = "Foo/" + item.name;
  return items;
}

void saveOptions(World& w, uint8_t fullScreen, const std::string& skin) {
  writeFileBytes(w.folder.root() / kConfigFileName, configBytes(fullScreen, skin));
}

void pressAtFirstFrame(World& w, uint8_t code) {
  w.windows.queue(EventType::Restored, 0, [&w, code] { w.keyboard.press(code); });
}

const std::vector<LockOutCase>& lockOutCases() {
  static const std::vector<LockOutCase> cases = {
      {"a saved skin without Skin.ini",
       [](World& w) {
         w.folder.addSkin("Broken.zip", withoutSkinIni());
         saveOptions(w, 0, "Broken.zip");
       },
       {},
       {false},
       0,
       {"Can't load Skin.ini from Skins/Broken.zip"},
       0,
       "Space.zip"},
      {"a saved skin packed inside a folder",
       [](World& w) {
         w.folder.addSkin("Foo.zip", insideAFolder());
         saveOptions(w, 0, "foo.zip");
       },
       {},
       {false},
       0,
       {"Can't load Skin.ini from Skins/Foo.zip"},
       0,
       "Space.zip"},
      {"a saved skin cut off in the download",
       [](World& w) {
         w.folder.addSkin("Cut.zip", completeSkinItems());
         const fs::path archive = w.folder.root() / "Skins" / "Cut.zip";
         const std::string bytes = readFileBytes(archive);
         writeFileBytes(archive, bytes.substr(0, bytes.size() / 3));
         saveOptions(w, 0, "Cut.zip");
       },
       {},
       {false},
       0,
       {"Can't load Skin.ini from Skins/Cut.zip"},
       0,
       "Space.zip"},
      {"a broken skin chosen with F7",
       [](World& w) {
         // The catalogue runs Space, Jungle, Broken from its first entry; F7 steps forward.
         w.folder.addSkin("Broken.zip", withoutSkinIni());
         saveOptions(w, 0, "Jungle.zip");
       },
       [](World& w) { pressAtFirstFrame(w, KeyCode::F7); },
       {false},
       0,
       {"Can't load Skin.ini from Skins/Broken.zip"},
       0,
       "Jungle.zip"},
      {"full screen refused at the start",
       [](World& w) {
         w.video.refuseFullScreen = true;
         saveOptions(w, 1, "Jungle.zip");
       },
       {},
       {true, false},
       0,
       {},
       0,
       "Jungle.zip"},
      {"full screen refused on F6",
       [](World& w) {
         w.video.refuseFullScreen = true;
         saveOptions(w, 0, "Jungle.zip");
       },
       [](World& w) { pressAtFirstFrame(w, KeyCode::F6); },
       {false, true, false},
       0,
       {},
       0,
       "Jungle.zip"},
      {"a window refused at the start",
       [](World& w) {
         w.video.refuseWindow = true;
         saveOptions(w, 0, "Jungle.zip");
       },
       {},
       {false, true},
       0,
       {},
       1,
       "Jungle.zip"},
      {"both modes refused",
       [](World& w) {
         w.video.refuseFullScreen = true;
         w.video.refuseWindow = true;
         saveOptions(w, 1, "Jungle.zip");
       },
       {},
       {true, false},
       1,
       {"The display refused both full screen and a window, so the game cannot be shown."},
       1,
       "Jungle.zip"},
      {"no skin that loads at all",
       [](World& w) {
         fs::remove(w.folder.root() / "Skins" / "Jungle.zip");
         fs::remove(w.folder.root() / "Skins" / "Space.zip");
         w.folder.addSkin("Broken.zip", withoutSkinIni());
         w.folder.addSkin("Empty.zip", {{"Readme.txt", "nothing here"}});
         saveOptions(w, 0, "Broken.zip");
       },
       {},
       {false},
       1,
       {"No skin can be loaded. Can't load Skin.ini from Skins/Broken.zip"},
       0,
       "Broken.zip"},
  };
  return cases;
}

class NeverLockedOut : public ::testing::TestWithParam<LockOutCase> {
 protected:
  void SetUp() override {
    writeCompleteSkin(world.folder.root() / "Skins" / "Jungle.zip");
    writeCompleteSkin(world.folder.root() / "Skins" / "Space.zip", 18);
  }

  // One whole run of the game, from the start until the window closes.
  int run() {
    world.windows.closeAfterIdlePolls = 5;
    return runGame();
  }

  World world;
};

TEST_P(NeverLockedOut, TheNextStartStillReachesTheGame) {
  const LockOutCase& c = GetParam();
  c.prepare(world);
  if (c.duringPlay) c.duringPlay(world);
  EXPECT_EQ(run(), c.exitCode);
  EXPECT_EQ(world.video.requests, c.modeRequests);
  EXPECT_EQ(world.windows.errorBoxes, c.boxes);
  const std::string saved = readFileBytes(world.folder.root() / kConfigFileName);
  ASSERT_EQ(saved.size(), static_cast<size_t>(kConfigFileSize));
  EXPECT_EQ(savedFullScreen(saved), c.savedMode);
  EXPECT_EQ(savedSkin(saved), c.savedSkin);

  // The second start meets none of it again, unless nothing can be shown at all.
  if (c.exitCode != 0) return;
  world.windows.errorBoxes.clear();
  world.keyboard.releaseAll();
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(world.windows.errorBoxes.empty());
  EXPECT_EQ(readFileBytes(world.folder.root() / kConfigFileName), saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeverLockedOut, ::testing::ValuesIn(lockOutCases()), LabelName());

}  // namespace
