// Start-up points the catalogues, the options and the tables at the folders of the game that
// is running: its own folder when portable, PREFIX/share/quarvent and the player's XDG folder
// when installed.
#include "app/game_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "persist/config.h"
#include "persist/player_files.h"
#include "skin/file_list.h"
#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root() / "prefix" / "bin");
    fs::create_directories(root() / "prefix" / "share" / "quarvent" / "Skins");
    fs::create_directories(root() / "game" / "Skins");
    fs::create_directories(root() / "elsewhere");
    fs::current_path(root() / "elsewhere");
  }
  fs::path root() const { return folder.path(); }
  std::string installed() const { return (root() / "prefix" / "bin" / "quarvent").string(); }
  bool elsewhereIsEmpty() const { return fs::is_empty(root() / "elsewhere"); }

  TempDirectory folder;
};

TEST_F(GameFoldersTest, APortableFolderKeepsEverythingInTheWorkingFolder) {
  ScopedEnv dataHome("XDG_DATA_HOME", (root() / "xdg").string());
  testing::internal::CaptureStderr();
  useGameFolders((root() / "game" / "quarvent").string());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(catalogues.skinFolder, "Skins");
  EXPECT_EQ(catalogues.playerSkinFolder, "");
  EXPECT_EQ(playerFiles.folder, "");
  EXPECT_EQ(manualFolder.folder, "Docs");
  EXPECT_FALSE(fs::exists(root() / "xdg"));
}

TEST_F(GameFoldersTest, AnInstalledGameKeepsThePlayersFilesInTheirOwnFolder) {
  ScopedEnv dataHome("XDG_DATA_HOME", (root() / "xdg").string());
  testing::internal::CaptureStderr();
  useGameFolders(installed());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const fs::path data = root() / "prefix" / "share" / "quarvent";
  const fs::path user = root() / "xdg" / "quarvent";
  EXPECT_EQ(catalogues.skinFolder, (data / "Skins").string());
  EXPECT_EQ(catalogues.musicFolder, (data / "Music").string());
  EXPECT_EQ(manualFolder.folder, (data / "Docs").string());
  EXPECT_EQ(catalogues.playerSkinFolder, (user / "Skins").string());
  EXPECT_TRUE(fs::is_directory(user / "Skins"));
  EXPECT_TRUE(fs::is_directory(user / "Music"));

  saveConfig();
  EXPECT_EQ(fs::file_size(user / kConfigFileName), static_cast<uintmax_t>(kConfigFileSize));
  EXPECT_TRUE(elsewhereIsEmpty());
}

TEST_F(GameFoldersTest, AFolderThatCannotBeWrittenIsSaidOnceAndThePlayGoesOn) {
  // A file where the data folder should be: no one, root included, can make a folder in it.
  std::ofstream(root() / "taken") << "x";
  ScopedEnv dataHome("XDG_DATA_HOME", (root() / "taken").string());
  testing::internal::CaptureStderr();
  useGameFolders(installed());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "Quarvent: cannot write to " + (root() / "taken" / "quarvent").string() +
                      "; scores and options will not be kept.\n");
  // The game's own data is still found, and saving fails quietly instead of writing into
  // whatever folder the game was started from.
  EXPECT_EQ(catalogues.skinFolder, (root() / "prefix" / "share" / "quarvent" / "Skins").string());
  saveConfig();
  EXPECT_TRUE(elsewhereIsEmpty());
}

}  // namespace
