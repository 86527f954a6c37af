// Modules from the internet through the real paths: a file in Music/, the game's own reading,
// the check in a child process, libxmp loading from memory and playing into the mixer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/audio_state.h"
#include "audio/music.h"
#include "persist/settings.h"
#include "skin/file_list.h"
#include "support/scoped_env.h"
#include "support/state_names.h"
#include "support/temp_directory.h"
#include "support/test_data.h"
#include "support/tiny_mod.h"
#include "support/tiny_xm.h"
#include "support/zip_builder.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> rarHeaded() {
  std::vector<uint8_t> bytes = {'R', 'a', 'r', '!', 0x1A, 0x07, 0x00};
  const std::vector<uint8_t> rest = tinyXm();
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

std::vector<uint8_t> withSignature(std::vector<uint8_t> image) {
  const std::string signature = "Extended Module: ";
  std::copy(signature.begin(), signature.end(), image.begin());
  return image;
}

class ModuleSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories("Music");
    fs::create_directories("bin");
    // A stand-in for the helper libxmp runs on "Rar" files it is given by name: it leaves a
    // mark if it ever runs.
    std::ofstream("bin/unrar") << "#!/bin/sh\ntouch '" << (folder.path() / "unrar-ran").string()
                               << "'\n";
    fs::permissions("bin/unrar", fs::perms::owner_all);
  }
  void TearDown() override {
    Music::shutdown();
    clearFileList(musicList);
  }

  TempDirectory folder;
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  ScopedEnv cache{"XDG_CACHE_HOME", (folder.path() / "cache").string()};
  ScopedEnv path{"PATH", (folder.path() / "bin").string() + ":" + std::getenv("PATH")};
};

// Each bad module is first in the playlist; the game names it once and plays the next.
TEST_F(ModuleSafetyTest, ABadModuleFirstIsPassedAndTheNextPlays) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* why;
  };
  const char* notXm = "it is not an Extended Module";
  const Case cases[] = {
      {"fuzzer's buffer overflow", readTestData("audio/data/module-buffer-overflow.xm"), notXm},
      {"fuzzer's invert loop", readTestData("audio/data/module-invert-loop.xm"), notXm},
      {"Rar archive", rarHeaded(), notXm},
      {"Protracker module", tinyMod(), notXm},
      {"fuzzer's module made an XM",
       withSignature(readTestData("audio/data/module-invert-loop.xm")),
       "the module player cannot load or play it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.bytes.size(), 100u);
    // Each case as a fresh start of the game.
    Music::shutdown();
    audioState = AudioState{};
    clearFileList(musicList);
    fs::remove_all("cache");
    writeFileBytes("Music/Bad.xm", c.bytes);
    ASSERT_TRUE(writeTinyXm("Music/Good.xm", {"good"}));
    addFileName(musicList, "Good.xm");
    addFileName(musicList, "Bad.xm");
    currentMusic = musicList.first;
    musicAvailable = true;
    musicOption = MusicLoop;

    testing::internal::CaptureStderr();
    ASSERT_TRUE(Music::start());
    Music::load(currentMusic);
    Music::play();
    for (int wait = 0; wait < 3000 && !Music::playing(); ++wait) {
      Music::poll();
      SDL_Delay(10);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Quarvent: Music/Bad.xm is not played: ") + c.why + "\n");
    EXPECT_TRUE(Music::playing());
    ASSERT_NE(currentMusic, nullptr);
    EXPECT_EQ(currentMusic->name, "Good.xm");
    EXPECT_FALSE(fs::exists("unrar-ran"));
  }
}

}  // namespace
