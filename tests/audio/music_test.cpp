/*
 * Tests how Music walks the playlist, against a fake module player and a fake module checker. The
 * player fake records what it loaded and played, whether it is paused, and a loop count the test
 * sets. The checker fake returns set verdicts per name, can hold a check open, or can fail to
 * begin one. The fixture clears the globals Music reads (musicList, currentMusic, musicAvailable,
 * musicOption, audioState) before and after each test. Bad modules are passed in the direction of
 * travel and named once on stderr, and verdicts persist in the cache folder between starts.
 */
#include "audio/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/audio_state.h"
#include "persist/settings.h"
#include "skin/file_list.h"
#include "support/fake_module_checker.h"
#include "support/fake_module_player.h"
#include "support/scoped_env.h"
#include "support/state_names.h"
#include "support/temp_directory.h"
#include "support/tiny_xm.h"

namespace {

namespace fs = std::filesystem;
using platform::ModuleVerdict;

// Every test reads what the two fakes recorded, so reset clears those records along with the game
// state.
class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory("Music");
    reset();
  }
  void TearDown() override { reset(); }

  // As at a new start of the game: only the verdicts file is left from before.
  void reset() {
    // Shutdown comes first, so a check that is still running is ended before the lists it walks
    // are cleared.
    Music::shutdown();
    clearFileList(musicList);
    currentMusic = nullptr;
    musicAvailable = false;
    musicOption = MusicNext;
    audioState = AudioState{};
    player.plays.clear();
    checker.checked.clear();
  }
  // Names in the order the folder search reports them; the catalogue holds them reversed. Each
  // module not on disk yet is written with its name as its title.
  void catalogue(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const std::string path = std::string("Music/") + name;
      // A file that already exists is kept, so a test can write bad content first and still list
      // it.
      if (!fs::exists(path)) {
        ASSERT_TRUE(writeTinyXm(path, {name}));
      }
      addFileName(musicList, name);
    }
    // Because the list is reversed, its head is the last name given: {"A.xm", "B.xm", "C.xm"}
    // starts at C.xm.
    currentMusic = musicList.first;
    // An empty catalogue leaves musicAvailable false, which keeps Music silent.
    musicAvailable = musicList.first != nullptr;
  }
  // What start-up does, then as many main-loop passes as the checks need.
  void startMusic() {
    Music::start();
    Music::load(currentMusic);
    Music::play();
    // Ten polls are enough for each fake check to report and for the chosen module to be loaded.
    passes();
  }
  void passes(int count = 10) {
    for (int i = 0; i < count; ++i) Music::poll();
  }
  // Returns an empty string while nothing plays; OptionTransitions compares against it to mean
  // silence.
  std::string playingNow() const { return player.playing ? player.loaded : std::string(); }

  // folder is declared before cache because cache's initialiser uses folder.path(), and members
  // are built in declaration order.
  TempDirectory folder;
  ScopedEnv cache{"XDG_CACHE_HOME", (folder.path() / "cache").string()};
  FakeModulePlayer player;
  FakeModuleChecker checker;
};

TEST_F(MusicTest, StartUpPlaysTheFirstEntry) {
  catalogue({"A.xm", "B.xm", "C.xm"});
  startMusic();
  EXPECT_EQ(playingNow(), "C.xm");
}

// Next while paused loads B.xm, but the player stays paused until the game resumes.
TEST_F(MusicTest, PausedMusicHoldsAndANewModuleStartsHeld) {
  catalogue({"A.xm", "B.xm", "C.xm"});
  startMusic();
  Music::setPaused(true);
  EXPECT_TRUE(player.paused);
  Music::next(true);
  passes();
  EXPECT_EQ(playingNow(), "B.xm");
  EXPECT_TRUE(player.paused) << "a module started while the game is paused must not sound";
  Music::setPaused(false);
  EXPECT_FALSE(player.paused);
  EXPECT_EQ(playingNow(), "B.xm");
}

// The list runs C, B, A. Forward from C.xm gives B, A, then wraps to C; backward gives A, B, C.
TEST_F(MusicTest, SteppingWrapsBothWays) {
  struct Case {
    bool forward;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {true, {"C.xm", "B.xm", "A.xm", "C.xm"}},
      {false, {"C.xm", "A.xm", "B.xm", "C.xm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forward ? "forward" : "backward");
    reset();
    catalogue({"A.xm", "B.xm", "C.xm"});
    startMusic();
    for (int i = 0; i < 3; ++i) {
      Music::next(c.forward);
      passes();
    }
    EXPECT_EQ(player.plays, c.expected);
    EXPECT_TRUE(player.playing);
  }
}

// With one entry, both directions reload Only.xm, for three plays in all, but it is checked only
// once.
TEST_F(MusicTest, AListOfOneReloadsTheSameModule) {
  catalogue({"Only.xm"});
  startMusic();
  Music::next(true);
  Music::next(false);
  EXPECT_EQ(player.plays, (std::vector<std::string>(3, "Only.xm")));
  EXPECT_TRUE(player.playing);
  EXPECT_EQ(checker.checked, std::vector<std::string>{"Only.xm"});
}

// An empty list never starts the player and checks nothing, even after next and poll.
TEST_F(MusicTest, NoModulesMeansNoMusicAtAll) {
  catalogue({});
  startMusic();
  Music::next(true);
  Music::poll();
  EXPECT_FALSE(player.started);
  EXPECT_TRUE(player.plays.empty());
  EXPECT_TRUE(checker.checked.empty());
  EXPECT_EQ(currentMusic, nullptr);
}

// loops is the wrap count the player reports. Under the default MusicNext, B.xm moves to A.xm at
// 1, and A.xm moves back to B.xm at 2.
TEST_F(MusicTest, NextAdvancesOnlyAfterAWrap) {
  catalogue({"A.xm", "B.xm"});
  startMusic();
  EXPECT_EQ(playingNow(), "B.xm");
  player.loops = 1;
  Music::poll();
  EXPECT_EQ(playingNow(), "A.xm");
  // The new module starts its own count from zero.
  Music::poll();
  EXPECT_EQ(playingNow(), "A.xm");
  player.loops = 2;
  Music::poll();
  EXPECT_EQ(playingNow(), "B.xm");
}

// Under MusicLoop, five wraps still give one play of B.xm. Under MusicNone, B.xm is loaded but
// never played.
TEST_F(MusicTest, LoopAndNoneIgnoreTheWrap) {
  catalogue({"A.xm", "B.xm"});
  musicOption = MusicLoop;
  startMusic();
  player.loops = 5;
  Music::poll();
  EXPECT_EQ(player.plays, (std::vector<std::string>{"B.xm"}));

  reset();
  catalogue({"A.xm", "B.xm"});
  musicOption = MusicNone;
  startMusic();
  Music::poll();
  EXPECT_EQ(player.loaded, "B.xm");
  EXPECT_TRUE(player.plays.empty());
}

// Each case starts under one option, switches to another with a direction, and checks what plays
// afterwards and how many plays there were in all.
TEST_F(MusicTest, OptionTransitions) {
  struct Case {
    int8_t from;
    int8_t to;
    bool forward;
    std::string playingAfter;  // empty: silent
    size_t playsAfter;
  };
  const Case cases[] = {
      {MusicLoop, MusicNext, true, "C.xm", 1},  // the running module plays on
      {MusicNext, MusicNone, true, "", 1},
      {MusicNone, MusicLoop, true, "B.xm", 1},  // the module after the current one
      {MusicLoop, MusicNone, false, "", 1},
      {MusicNone, MusicNext, false, "B.xm", 1},
      {MusicNext, MusicLoop, false, "B.xm", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.from} << " -> " << int{c.to});
    reset();
    catalogue({"A.xm", "B.xm", "C.xm"});
    musicOption = c.from;
    startMusic();
    // The global is set before optionChanged, so Music sees the new option both in musicOption and
    // in the argument.
    musicOption = c.to;
    Music::optionChanged(c.to, c.forward);
    passes();
    EXPECT_EQ(playingNow(), c.playingAfter);
    EXPECT_EQ(player.plays.size(), c.playsAfter);
  }
}

// Nothing waits for a check: start-up returns at once with the module held, and it starts when
// its verdict arrives.
TEST_F(MusicTest, TheFirstModuleStartsWhenItsCheckEnds) {
  // Holding the check makes load return false and leaves nothing playing. The first poll after the
  // hold is released starts B.xm.
  catalogue({"A.xm", "B.xm"});
  checker.hold = true;
  Music::start();
  EXPECT_FALSE(Music::load(currentMusic));
  Music::play();
  passes();
  EXPECT_TRUE(Music::waitingForCheck());
  EXPECT_TRUE(player.plays.empty());
  checker.hold = false;
  Music::poll();
  EXPECT_EQ(playingNow(), "B.xm");
  EXPECT_FALSE(Music::waitingForCheck());
}

// Each case makes Bad.xm unplayable in one way: a verdict from the check, content that is not a
// module, a missing file, or a check that cannot begin.
TEST_F(MusicTest, ModulesThatMustNotPlayArePassedAndNamedOnce) {
  struct Case {
    const char* name;
    ModuleVerdict verdict;  // what the check says of Bad.xm
    std::string content;    // what Bad.xm holds instead of a module, when not empty
    bool missing = false;
    bool checkCannotStart = false;
    std::string line;
  };
  const std::string prefix = "Quarvent: Music/Bad.xm is not played: ";
  const Case cases[] = {
      {"crash", ModuleVerdict::Crashed, "", false, false, "the module player crashed on it"},
      {"hang", ModuleVerdict::Hung, "", false, false, "the module player got stuck on it"},
      {"refused", ModuleVerdict::Refused, "", false, false,
       "the module player cannot load or play it"},
      {"no check", ModuleVerdict::Safe, "", false, true, "it could not be checked"},
      {"packed", ModuleVerdict::Safe, "Rar!\x1a\x07", false, false, "it is not an Extended Module"},
      {"empty", ModuleVerdict::Safe, "", true, false, "it cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // The folder is rebuilt so that no Bad.xm from the previous case is left.
    fs::remove_all("Music");
    fs::create_directory("Music");
    // The content is written before catalogue, which keeps existing files instead of writing a
    // module.
    if (!c.content.empty()) std::ofstream("Music/Bad.xm", std::ios::binary) << c.content;
    catalogue({"A.xm", "Bad.xm", "C.xm"});
    // The file is removed after cataloguing, so its name stays in the list but it cannot be read.
    if (c.missing) fs::remove("Music/Bad.xm");
    checker.verdicts = {{"Bad.xm", c.verdict}};
    checker.failBegin = c.checkCannotStart;
    if (c.checkCannotStart) {
      // Only Bad.xm cannot be checked: the others are known from an earlier run.
      for (const char* name : {"A.xm", "C.xm"}) {
        ModuleFile file;
        ASSERT_EQ(readModuleFile(std::string("Music/") + name, file), ModuleFileProblem::None);
        storeModuleVerdict(file, ModuleVerdict::Safe);
      }
    }
    testing::internal::CaptureStderr();
    // The list runs C, Bad, A. The expected plays C, A, C, A show Bad.xm passed on each step
    // forward, while stderr holds one line.
    startMusic();
    Music::next(true);
    passes();
    // Once around the playlist: Bad.xm is passed each time and named the first time only.
    Music::next(true);
    passes();
    Music::next(true);
    passes();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), prefix + c.line + "\n");
    EXPECT_EQ(player.plays, (std::vector<std::string>{"C.xm", "A.xm", "C.xm", "A.xm"}));
  }
}

// The list runs C, Bad2, B, Bad1, A. Forward from C passes Bad2 to B; backward from B passes Bad2
// to C; backward from C wraps to A.
TEST_F(MusicTest, PassingFollowsTheWayThePlaylistMoved) {
  catalogue({"A.xm", "Bad1.xm", "B.xm", "Bad2.xm", "C.xm"});
  checker.verdicts = {{"Bad1.xm", ModuleVerdict::Crashed}, {"Bad2.xm", ModuleVerdict::Hung}};
  testing::internal::CaptureStderr();
  startMusic();
  Music::next(true);
  passes();
  Music::next(false);
  passes();
  Music::next(false);
  passes();
  // The stderr text is captured only to keep it out of the test log.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(player.plays, (std::vector<std::string>{"C.xm", "B.xm", "C.xm", "A.xm"}));
}

// Start-up reaches Bad.xm first, passes it forward to Good.xm, and moves currentMusic there as
// well.
TEST_F(MusicTest, ABadModuleFirstLetsTheNextPlay) {
  catalogue({"Good.xm", "Bad.xm"});
  checker.verdicts = {{"Bad.xm", ModuleVerdict::Crashed}};
  testing::internal::CaptureStderr();
  startMusic();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Quarvent: Music/Bad.xm is not played: the module player crashed on it\n");
  EXPECT_EQ(playingNow(), "Good.xm");
  EXPECT_EQ(currentMusic->name, "Good.xm");
  EXPECT_TRUE(musicAvailable);
}

// Each module is checked once, B then A, and named once, so there are two lines in all; the later
// steps neither check again nor play.
TEST_F(MusicTest, WhenNothingCanPlayTheMusicIsSilentWithoutEndlessChecks) {
  catalogue({"A.xm", "B.xm"});
  checker.verdicts = {{"A.xm", ModuleVerdict::Crashed}, {"B.xm", ModuleVerdict::Refused}};
  testing::internal::CaptureStderr();
  startMusic();
  for (int i = 0; i < 3; ++i) {
    Music::next(i % 2 == 0);
    passes();
  }
  const std::string lines = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
  EXPECT_TRUE(player.plays.empty());
  EXPECT_EQ(checker.checked, (std::vector<std::string>{"B.xm", "A.xm"}));
}

// After the current module, the others are checked one by one in the background, so that the
// playlist never waits for a check when it moves on.
TEST_F(MusicTest, TheRestOfThePlaylistIsCheckedAhead) {
  // Start-up checks all three in list order. Once the check is held, the step to B.xm still plays
  // at once, because its verdict is known.
  catalogue({"A.xm", "B.xm", "C.xm"});
  startMusic();
  EXPECT_EQ(checker.checked, (std::vector<std::string>{"C.xm", "B.xm", "A.xm"}));
  checker.hold = true;
  Music::next(true);
  EXPECT_EQ(playingNow(), "B.xm");
}

TEST_F(MusicTest, VerdictsAreRememberedForTheSameFileOnly) {
  catalogue({"A.xm", "Bad.xm"});
  checker.verdicts = {{"Bad.xm", ModuleVerdict::Crashed}};
  testing::internal::CaptureStderr();
  startMusic();
  ASSERT_EQ(checker.checked, (std::vector<std::string>{"Bad.xm", "A.xm"}));

  // The next start checks nothing and says again what it passes.
  reset();
  catalogue({"A.xm", "Bad.xm"});
  Music::start();
  // On the second start, every verdict comes from the cache file, so load succeeds at once and the
  // checker is never asked.
  EXPECT_TRUE(Music::load(currentMusic));
  Music::play();
  passes();
  EXPECT_TRUE(checker.checked.empty());
  EXPECT_EQ(playingNow(), "A.xm");

  // A changed module is checked again, even with its old size and time.
  const fs::file_time_type time = fs::last_write_time("Music/A.xm");
  std::vector<uint8_t> bytes = tinyXm({"A.xm"});
  // Flipping one bit and restoring the old write time keeps the size and time equal, so only the
  // hash shows the change. A.xm is checked again, while Bad.xm keeps its remembered verdict.
  bytes.back() ^= 1;
  std::ofstream("Music/A.xm", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  fs::last_write_time("Music/A.xm", time);
  reset();
  catalogue({"A.xm", "Bad.xm"});
  startMusic();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(checker.checked, std::vector<std::string>{"A.xm"});
  EXPECT_EQ(playingNow(), "A.xm");
}

// A load failure on B.xm is reported with the same words as a Refused verdict, and the playlist
// goes on to A.xm.
TEST_F(MusicTest, AModuleThatFailsToLoadIsPassed) {
  catalogue({"A.xm", "B.xm", "C.xm"});
  player.failTitle = "B.xm";
  testing::internal::CaptureStderr();
  startMusic();
  Music::next(true);
  passes();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Quarvent: Music/B.xm is not played: the module player cannot load or play it\n");
  EXPECT_TRUE(musicAvailable);
  EXPECT_EQ(player.plays, (std::vector<std::string>{"C.xm", "A.xm"}));
}

// If the player cannot start, musicAvailable turns false, and nothing is played or checked.
TEST_F(MusicTest, APlayerThatCannotStartLeavesTheGameSilent) {
  catalogue({"A.xm"});
  player.failStart = true;
  startMusic();
  Music::next(true);
  EXPECT_FALSE(musicAvailable);
  EXPECT_TRUE(player.plays.empty());
  EXPECT_TRUE(checker.checked.empty());
}

// Shutdown during a held check cancels it once, leaves the checker idle and stops the player.
TEST_F(MusicTest, ShutdownEndsTheRunningCheckAndClosesThePlayer) {
  catalogue({"A.xm"});
  checker.hold = true;
  startMusic();
  Music::shutdown();
  EXPECT_EQ(checker.cancels, 1);
  EXPECT_FALSE(checker.busy());
  EXPECT_FALSE(musicAvailable);
  EXPECT_FALSE(player.started);
  EXPECT_FALSE(player.playing);
}

}  // namespace
