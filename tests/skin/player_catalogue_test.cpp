// An installed game lists its own skins and modules together with the player's; a player's file
// of the same name as one of the game's takes its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "skin/archive.h"
#include "skin/file_list.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

namespace fs = std::filesystem;

namespace {

// Each entry as "<folder>/<name>" relative to the sandbox, from the first.
std::vector<std::string> pathsFromFirst(const FileList& list, const fs::path& root,
                                        std::string (*pathOf)(const FileEntry&)) {
  std::vector<std::string> paths;
  for (FileEntry* entry = list.first; entry; entry = entry->next) {
    paths.push_back(fs::path(pathOf(*entry)).lexically_relative(root).string());
  }
  return paths;
}

class PlayerCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = sandbox.root();
    catalogues.skinFolder = (root / "share" / "Skins").string();
    catalogues.playerSkinFolder = (root / "user" / "Skins").string();
    catalogues.musicFolder = (root / "share" / "Music").string();
    catalogues.playerMusicFolder = (root / "user" / "Music").string();
  }
  void touch(const char* path) {
    fs::create_directories((sandbox.root() / path).parent_path());
    writeFileBytes(sandbox.root() / path, "x");
  }

  SkinSandbox sandbox;
};

TEST_F(PlayerCatalogueTest, ThePlayersSkinOfTheSameNameWinsWithoutRegardToCase) {
  for (const char* path :
       {"share/Skins/Crystal.zip", "share/Skins/Jungle.zip", "share/Skins/Space.zip",
        "user/Skins/jungle.ZIP", "user/Skins/Mine.zip", "Skins/Stray.zip"}) {
    touch(path);
  }
  scanSkins();
  // Sorted together, then reversed as the catalogue always is; the working folder's Skins/ is
  // not the installed game's.
  EXPECT_EQ(pathsFromFirst(skinList, sandbox.root(), skinFilePath),
            (std::vector<std::string>{"share/Skins/Space.zip", "user/Skins/Mine.zip",
                                      "user/Skins/jungle.ZIP", "share/Skins/Crystal.zip"}));
  // The fall-back pictures come from the player's Jungle too: it is the one the catalogue has.
  EXPECT_EQ(fallbackArchivePath(kPictureFallbackSkin),
            (sandbox.root() / "user/Skins/jungle.ZIP").string());
  selectSkin("MINE.zip");
  EXPECT_EQ(currentSkinArchivePath(), (sandbox.root() / "user/Skins/Mine.zip").string());
}

TEST_F(PlayerCatalogueTest, ThePlayersSkinsAloneStillMakeACatalogue) {
  touch("user/Skins/Mine.zip");
  scanSkins();
  ASSERT_NE(currentSkin, nullptr);
  EXPECT_EQ(currentSkinArchivePath(), (sandbox.root() / "user/Skins/Mine.zip").string());
  // A skin the catalogue lacks is looked for among the game's own.
  EXPECT_EQ(fallbackArchivePath(kFontAndSoundFallbackSkin),
            (sandbox.root() / "share/Skins/Space.zip").string());
}

TEST_F(PlayerCatalogueTest, ModulesAreListedTheSameWay) {
  for (const char* path : {"share/Music/Canopy.xm", "share/Music/Orbit.xm", "user/Music/orbit.xm",
                           "user/Music/Mine.xm"}) {
    touch(path);
  }
  scanMusic();
  EXPECT_EQ(pathsFromFirst(catalogues.musicList, sandbox.root(), musicFilePath),
            (std::vector<std::string>{"user/Music/orbit.xm", "user/Music/Mine.xm",
                                      "share/Music/Canopy.xm"}));
  EXPECT_TRUE(catalogues.musicAvailable);
}

}  // namespace
