// The game installed below a prefix, as `cmake --install` lays it out, played from an unrelated
// working folder: the player's files go to the player's folder and nothing under the prefix
// changes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/scoped_env.h"
#include "support/temp_directory.h"
#include "support/zip_builder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts the program with its output in the named files; the process id.
pid_t start(std::vector<std::string> arguments, const fs::path& out, const fs::path& err) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&files);
  return child;
}

int finish(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Every file and folder below the prefix with its size and time: what a run must not change.
std::map<std::string, std::string> snapshot(const fs::path& prefix) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
    std::string facts = entry.is_directory() ? "folder" : std::to_string(entry.file_size());
    facts += " " + std::to_string(entry.last_write_time().time_since_epoch().count());
    files[entry.path().lexically_relative(prefix).string()] = facts;
  }
  return files;
}

// Columns spread across the field, colours turned, each figure dropped; Enter confirms the name
// once the game is good enough for the table (and does nothing before).
std::string keyScript() {
  const int moves[] = {-5, -3, -1, 1, 3, 5, -4, -2, 0, 2, 4};
  std::string script = "60:enter:down,62:enter:up";
  int frame = 200;
  const auto tap = [&](const char* key, int after) {
    script += "," + std::to_string(frame) + ":" + key + ":down," + std::to_string(frame + 2) + ":" +
              key + ":up";
    frame += after;
  };
  for (int figure = 0; figure < 150; ++figure) {
    const int move = moves[figure % 11];
    for (int i = 0; i < std::abs(move); ++i) tap(move < 0 ? "left" : "right", 10);
    for (int i = 0; i < figure % 3; ++i) tap("up", 10);
    tap("alt", 10);
    tap("enter", 10);
  }
  return script;
}

class InstalledGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"elsewhere", "data", "cache", "home"})
      fs::create_directory(root() / name);
    const pid_t install =
        start({QUARVENT_CMAKE_COMMAND, "--install", QUARVENT_BUILD_DIR, "--prefix", prefix()},
              root() / "install.out", root() / "install.err");
    ASSERT_EQ(finish(install), 0) << readFileBytes(root() / "install.err");
    ASSERT_TRUE(fs::is_regular_file(prefix() + "/bin/quarvent"));
    fs::current_path(root() / "elsewhere");
  }
  fs::path root() const { return folder.path(); }
  std::string prefix() const { return (root() / "prefix").string(); }

  TempDirectory folder;
  ScopedEnv home{"HOME", (folder.path() / "home").string()};
  ScopedEnv cache{"XDG_CACHE_HOME", (folder.path() / "cache").string()};
  ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
  ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(InstalledGameTest, AScriptedGameKeepsTheOptionsAndTheTableInThePlayersFolder) {
  ScopedEnv dataHome("XDG_DATA_HOME", (root() / "data").string());
  const auto before = snapshot(prefix());
  const pid_t runner = start({QUARVENT_RUNNER, "--executable", prefix() + "/bin/quarvent", "--keys",
                              keyScript(), "--frames", "12000", "--report", "--save-options"},
                             root() / "runner.out", root() / "runner.err");
  ASSERT_EQ(finish(runner), 0) << readFileBytes(root() / "runner.err");
  const std::string report = readFileBytes(root() / "runner.out");
  const size_t named = report.find(" EnterName\n");
  ASSERT_NE(named, std::string::npos) << "the game never reached the table:\n" << report;
  EXPECT_NE(report.find(" HighScores\n", named), std::string::npos) << report;

  const fs::path user = root() / "data" / "quarvent";
  EXPECT_EQ(fs::file_size(user / "Config.sav"), 272u);
  EXPECT_EQ(fs::file_size(user / "Scores" / "VESt.hs"), 240u);
  // The skin field names one of the installed skins.
  const std::string config = readFileBytes(user / "Config.sav");
  const std::string skin = config.substr(6, config.find('\0', 6) - 6);
  EXPECT_TRUE(fs::exists(prefix() + "/share/quarvent/Skins/" + skin)) << skin;
  EXPECT_TRUE(fs::is_empty(root() / "elsewhere"));
  EXPECT_EQ(snapshot(prefix()), before);
}

TEST_F(InstalledGameTest, TheGameSaysOnceThatNothingWillBeKeptAndPlaysOn) {
  std::ofstream(root() / "taken") << "x";
  ScopedEnv dataHome("XDG_DATA_HOME", (root() / "taken").string());
  const pid_t game = start({prefix() + "/bin/quarvent"}, root() / "game.out", root() / "game.err");
  ASSERT_GT(game, 0);
  // Until the game has started its skin and music (the module checks run from the prefix too),
  // five seconds at most.
  int status = 0;
  for (int wait = 0; wait < 50 && !fs::exists(root() / "cache" / "quarvent"); ++wait) {
    ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << readFileBytes(root() / "game.err");
    usleep(100000);
  }
  usleep(500000);
  ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << readFileBytes(root() / "game.err");
  kill(game, SIGTERM);
  EXPECT_EQ(finish(game), 0);
  EXPECT_EQ(readFileBytes(root() / "game.err"), "Quarvent: cannot write to " +
                                                    (root() / "taken" / "quarvent").string() +
                                                    "; scores and options will not be kept.\n");
  EXPECT_TRUE(fs::is_empty(root() / "elsewhere"));
}

}  // namespace
