#include "platform/run_folder.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

class RunFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    user = folder.path() / "user";
    fs::create_directory(user);
    chmod(user.c_str(), 0700);
  }
  void TearDown() override { platform::removeRunFolder(); }

  TempDirectory folder;
  fs::path user;
};

TEST_F(RunFolderTest, IsPrivateStaysTheSameAndGoesAwayWhenRemoved) {
  const std::string path = platform::runFolder(user.string());
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).parent_path(), user);
  struct stat info {};
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(platform::runFolder(user.string()), path);
  platform::removeRunFolder();
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(RunFolderTest, EachProcessHasItsOwnAndRemovesItAtExit) {
  const std::string mine = platform::runFolder(user.string());
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A copy started after this one (a forked child first forgets what it inherited): its own
    // folder, then an ordinary exit.
    platform::removeRunFolder();
    const std::string theirs = platform::runFolder(user.string());
    const bool written =
        write(pipeEnds[1], theirs.data(), theirs.size()) == static_cast<ssize_t>(theirs.size());
    std::exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  char buffer[4096];
  const ssize_t length = read(pipeEnds[0], buffer, sizeof buffer);
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_GT(length, 0);
  const std::string theirs(buffer, static_cast<size_t>(length));
  EXPECT_NE(theirs, mine);
  EXPECT_FALSE(fs::exists(theirs)) << "the copy's folder outlived it";
  EXPECT_TRUE(fs::exists(mine)) << "the other copy removed a live copy's folder";
}

TEST_F(RunFolderTest, FoldersOfCopiesThatDiedAreRemovedButALiveCopysAreKept) {
  // A copy that died: its lock is free.
  const fs::path dead = user / "run-dead01";
  fs::create_directory(dead);
  std::ofstream(dead / ".lock") << "";
  std::ofstream(dead / "Blocks.bmp") << "left behind";
  // A live copy: its lock is held (here by another open of the same file).
  const fs::path live = user / "run-live01";
  fs::create_directory(live);
  std::ofstream(live / ".lock") << "";
  const int held = open((live / ".lock").c_str(), O_RDWR);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

  // Both were made a minute ago: a folder made this very moment may be a copy still starting.
  const auto aMinuteAgo = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  fs::last_write_time(dead, aMinuteAgo);
  fs::last_write_time(live, aMinuteAgo);
  const fs::path starting = user / "run-new001";
  fs::create_directory(starting);

  const std::string mine = platform::runFolder(user.string());
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live / ".lock"));
  EXPECT_TRUE(fs::exists(starting)) << "a copy still starting lost its folder";
  EXPECT_TRUE(fs::exists(mine));
  close(held);
}

}  // namespace
