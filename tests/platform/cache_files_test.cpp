/*
 * Tests the cache helpers against a temporary folder. userCacheFolder uses XDG_CACHE_HOME when it
 * is absolute and falls back to HOME/.cache otherwise. It appends "quarvent" and creates each
 * folder with mode 0700. It returns an empty string when the folder is a symlink or others can
 * enter it. replaceCacheFile writes a file whole, fileStamp reports its size, and ScopedEnv holds
 * each variable only for its own scope.
 */
#include "platform/cache_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// Uses lstat so that a symlink reports its own mode rather than its target's. The 07777 mask drops
// the file-type bits.
mode_t modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST(CacheFolder, FollowsXdgThenHomeAndIsPrivate) {
  TempDirectory folder;
  const fs::path root = folder.path();
  ScopedEnv home("HOME", (root / "home").string());
  fs::create_directory(root / "home");
  {
    ScopedEnv cache("XDG_CACHE_HOME", (root / "xdg").string());
    EXPECT_EQ(platform::userCacheFolder(), (root / "xdg" / "quarvent").string());
    EXPECT_EQ(modeOf(root / "xdg" / "quarvent"), 0700u);
  }
  {
    // A relative XDG_CACHE_HOME is not one.
    ScopedEnv cache("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(platform::userCacheFolder(), (root / "home" / ".cache" / "quarvent").string());
    EXPECT_EQ(modeOf(root / "home" / ".cache"), 0700u);
    EXPECT_EQ(modeOf(root / "home" / ".cache" / "quarvent"), 0700u);
    // The relative value is rejected rather than created under the working folder.
    EXPECT_FALSE(fs::exists("relative"));
  }
}

TEST(CacheFolder, AFolderOthersCanEnterOrALinkIsRefused) {
  TempDirectory folder;
  const fs::path root = folder.path();
  ScopedEnv cache("XDG_CACHE_HOME", root.string());
  fs::create_directory(root / "elsewhere");
  fs::create_directory_symlink(root / "elsewhere", root / "quarvent");
  EXPECT_EQ(platform::userCacheFolder(), "");
  fs::remove(root / "quarvent");
  fs::create_directory(root / "quarvent");
  // Group read and execute give mode 0750, which lets others enter, so the folder is refused just
  // as the symlink was.
  fs::permissions(root / "quarvent",
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(platform::userCacheFolder(), "");
}

TEST(CacheFile, ReplacesWholeAndLeavesNothingBeside) {
  TempDirectory folder;
  ASSERT_TRUE(platform::replaceCacheFile("verdicts", "old"));
  // The two writes use different lengths so that the size read back shows which text survived.
  ASSERT_TRUE(platform::replaceCacheFile("verdicts", "new text"));
  platform::FileStamp stamp;
  ASSERT_TRUE(platform::fileStamp("verdicts", stamp));
  // "new text" is 8 bytes, so the second write replaced the first whole rather than writing over
  // its start.
  EXPECT_EQ(stamp.size, 8u);
  // A single entry means the relative name landed in the temporary folder and no temporary file
  // remains beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  EXPECT_FALSE(platform::replaceCacheFile("missing/verdicts", "text"));
  // A directory gives no stamp.
  EXPECT_FALSE(platform::fileStamp(folder.path().string(), stamp));
}

}  // namespace
