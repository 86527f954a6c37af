// The built game program itself, started as a player starts it, with modules from the internet
// in its Music folder: it runs on, names each module it will not play, and plays the good one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/scoped_env.h"
#include "support/temp_directory.h"
#include "support/test_data.h"
#include "support/tiny_mod.h"
#include "support/tiny_xm.h"
#include "support/zip_builder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::set<std::string> gameLines(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (line.rfind("Quarvent:", 0) == 0) lines.insert(line);
  }
  return lines;
}

// Mixed output samples beyond a whisper, in what the disk driver wrote so far.
size_t loudSamples(const fs::path& path) {
  const std::string bytes = readFileBytes(path);
  size_t loud = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int16_t sample;
    std::memcpy(&sample, bytes.data() + i, 2);
    if (sample > 1000 || sample < -1000) ++loud;
  }
  return loud;
}

TEST(GameProgram, RunsOnPastBadModulesAndPlaysTheGoodOne) {
  TempDirectory folder;
  fs::create_directories("Skins");
  for (const auto& skin : fs::directory_iterator(fs::path(QUARVENT_GAME_DIR) / "Skins")) {
    fs::copy_file(skin.path(), fs::path("Skins") / skin.path().filename());
  }
  fs::create_directories("Music");
  writeFileBytes("Music/Overflow.xm", readTestData("audio/data/module-buffer-overflow.xm"));
  writeFileBytes("Music/InvertLoop.xm", readTestData("audio/data/module-invert-loop.xm"));
  std::vector<uint8_t> rar = {'R', 'a', 'r', '!', 0x1A, 0x07, 0x00};
  const std::vector<uint8_t> rest = tinyXm();
  rar.insert(rar.end(), rest.begin(), rest.end());
  writeFileBytes("Music/Packed.xm", rar);
  writeFileBytes("Music/Protracker.xm", tinyMod());
  std::vector<uint8_t> spoilt = readTestData("audio/data/module-invert-loop.xm");
  std::memcpy(spoilt.data(), "Extended Module: ", 17);
  writeFileBytes("Music/Spoilt.xm", spoilt);
  // Wraps every 40 ms: in the Next mode of a fresh start the playlist goes round and round.
  ASSERT_TRUE(writeTinyXm("Music/Good.xm", {"good", 4, 1, 255}));
  fs::create_directories("bin");
  std::ofstream("bin/unrar") << "#!/bin/sh\ntouch '" << (folder.path() / "unrar-ran").string()
                             << "'\n";
  fs::permissions("bin/unrar", fs::perms::owner_all);

  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv audio("SDL_AUDIODRIVER", "disk");
  ScopedEnv output("SDL_DISKAUDIOFILE", (folder.path() / "mixed.raw").string());
  ScopedEnv cache("XDG_CACHE_HOME", (folder.path() / "cache").string());
  ScopedEnv path("PATH", (folder.path() / "bin").string() + ":" + std::getenv("PATH"));
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "stderr.txt",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = std::string(QUARVENT_GAME_DIR) + "/quarvent";
  char* arguments[] = {program.data(), nullptr};
  pid_t game = -1;
  ASSERT_EQ(posix_spawn(&game, program.c_str(), &files, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&files);

  const std::set<std::string> expected = {
      "Quarvent: Music/InvertLoop.xm is not played: it is not an Extended Module",
      "Quarvent: Music/Overflow.xm is not played: it is not an Extended Module",
      "Quarvent: Music/Packed.xm is not played: it is not an Extended Module",
      "Quarvent: Music/Protracker.xm is not played: it is not an Extended Module",
      "Quarvent: Music/Spoilt.xm is not played: the module player cannot load or play it",
  };
  // Until everything is said and the music is heard; a minute at most.
  int status = 0;
  bool ended = false;
  for (int wait = 0; wait < 600; ++wait) {
    if (waitpid(game, &status, WNOHANG) == game) {
      ended = true;
      break;
    }
    if (gameLines(readFileBytes("stderr.txt")) == expected && loudSamples("mixed.raw") > 44100)
      break;
    usleep(100000);
  }
  ASSERT_FALSE(ended) << "the game ended by itself:\n" << readFileBytes("stderr.txt");
  // One more second of play past every bad module, then the desktop's way of closing it.
  usleep(1000000);
  ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << readFileBytes("stderr.txt");
  kill(game, SIGTERM);
  ASSERT_EQ(waitpid(game, &status, 0), game);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  EXPECT_EQ(gameLines(readFileBytes("stderr.txt")), expected);
  EXPECT_GT(loudSamples("mixed.raw"), 44100u);
  EXPECT_FALSE(fs::exists("unrar-ran"));
  const std::string verdicts = readFileBytes("cache/quarvent/module-verdicts");
  EXPECT_NE(verdicts.find("refused"), std::string::npos) << verdicts;
  EXPECT_NE(verdicts.find("safe"), std::string::npos) << verdicts;
}

}  // namespace
