#include "platform/game_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// Which folders a game finds, by where its executable lies and what the environment says.
struct FolderCase {
  const char* name;
  const char* executable;               // inside the case's root
  std::optional<std::string> dataHome;  // XDG_DATA_HOME; "@" stands for the root
  bool installed;
  const char* dataFolder;  // expected, inside the root; "" for none
  const char* userFolder;  // expected, inside the root; "" for none
};

const FolderCase kFolderCases[] = {
    // As build/game: Skins/ beside the executable. Everything stays in the working folder,
    // whatever XDG_DATA_HOME says.
    {"portable", "game/quarvent", "@/xdg", false, "", ""},
    // A game folder that also sits below a prefix is still played from inside.
    {"portable wins over a prefix", "prefix/bin/quarvent.portable", "@/xdg", false, "", ""},
    {"installed with XDG_DATA_HOME", "prefix/bin/quarvent", "@/xdg", true, "prefix/share/quarvent",
     "xdg/quarvent"},
    {"installed, HOME only", "prefix/bin/quarvent", std::nullopt, true, "prefix/share/quarvent",
     "home/.local/share/quarvent"},
    // A relative XDG_DATA_HOME is invalid and ignored.
    {"installed, relative XDG_DATA_HOME", "prefix/bin/quarvent", "relative", true,
     "prefix/share/quarvent", "home/.local/share/quarvent"},
    {"installed, named through ..", "prefix/bin/../bin/quarvent", "@/xdg", true,
     "prefix/share/quarvent", "xdg/quarvent"},
    // Neither beside nor below: the game looks in the working folder, as it always did.
    {"neither", "loose/quarvent", "@/xdg", false, "", ""},
};

std::string inRoot(const fs::path& root, const char* path) {
  return *path == '\0' ? std::string() : (root / path).string();
}

TEST(GameFolders, FollowTheExecutablesPlaceAndTheEnvironment) {
  TempDirectory folder;
  const fs::path root = folder.path();
  fs::create_directories(root / "game" / "Skins");
  fs::create_directories(root / "prefix" / "bin");
  fs::create_directories(root / "prefix" / "share" / "quarvent" / "Skins");
  fs::create_directories(root / "loose");
  fs::create_directories(root / "home");
  ScopedEnv home("HOME", (root / "home").string());
  for (const FolderCase& c : kFolderCases) {
    SCOPED_TRACE(c.name);
    // The portable case below a prefix: its own Skins/ beside it.
    std::error_code ignored;
    fs::remove_all(root / "prefix" / "bin" / "Skins", ignored);
    if (std::string(c.executable).find("portable") != std::string::npos) {
      fs::create_directory(root / "prefix" / "bin" / "Skins");
    }
    ScopedEnv dataHome("XDG_DATA_HOME", "");
    if (c.dataHome) {
      std::string value = *c.dataHome;
      if (value[0] == '@') value = root.string() + value.substr(1);
      setenv("XDG_DATA_HOME", value.c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    const platform::GameFolders found = platform::findGameFolders((root / c.executable).string());
    EXPECT_EQ(found.installed, c.installed);
    EXPECT_EQ(found.dataFolder, inRoot(root, c.dataFolder));
    EXPECT_EQ(found.userFolder, inRoot(root, c.userFolder));
  }
  // Found relative to the working folder too, as a runner names the program it stands in for.
  fs::current_path(root / "prefix");
  ScopedEnv dataHome("XDG_DATA_HOME", (root / "xdg").string());
  EXPECT_EQ(platform::findGameFolders("bin/quarvent").dataFolder,
            (root / "prefix" / "share" / "quarvent").string());
  EXPECT_FALSE(platform::findGameFolders("").installed);
}

TEST(GameFolders, TheRunningProgramKnowsItsOwnFile) {
  const std::string self = platform::executablePath();
  ASSERT_FALSE(self.empty());
  EXPECT_EQ(fs::path(self).filename(), "test_platform");
}

mode_t modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST(UserFolder, IsMadeWithItsParentsAndTheFoldersForThePlayersFiles) {
  TempDirectory folder;
  const fs::path user = folder.path() / "data" / "deeper" / "quarvent";
  ASSERT_TRUE(platform::prepareUserFolder(user.string(), {"Skins", "Music"}));
  EXPECT_EQ(modeOf(folder.path() / "data"), 0700u);
  EXPECT_EQ(modeOf(user), 0700u);
  EXPECT_TRUE(fs::is_directory(user / "Skins"));
  EXPECT_TRUE(fs::is_directory(user / "Music"));
  // Nothing is left from the proof that the folder takes files.
  EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 2);
  // A second start finds it all there.
  EXPECT_TRUE(platform::prepareUserFolder(user.string(), {"Skins", "Music"}));
}

TEST(UserFolder, ThatCannotBeMadeIsRefused) {
  TempDirectory folder;
  std::ofstream("file") << "x";
  EXPECT_FALSE(platform::prepareUserFolder((folder.path() / "file" / "quarvent").string(), {}));
  EXPECT_FALSE(platform::prepareUserFolder((folder.path() / "file").string(), {}));
  EXPECT_FALSE(platform::prepareUserFolder("", {}));
  EXPECT_FALSE(platform::prepareUserFolder("relative/quarvent", {}));
  EXPECT_FALSE(fs::exists("relative"));
}

}  // namespace
