#include "audio/music.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "persist/settings.h"
#include "skin/file_list.h"
#include "support/fake_module_player.h"
#include "support/state_names.h"

namespace {

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  void reset() {
    Music::shutdown();
    clearFileList(musicList);
    currentMusic = nullptr;
    musicAvailable = false;
    musicOption = MusicNext;
  }
  // Names in the order the folder search reports them; the catalogue holds them reversed.
  void catalogue(std::initializer_list<const char*> names) {
    for (const char* name : names) addFileName(musicList, name);
    currentMusic = musicList.first;
    musicAvailable = musicList.first != nullptr;
  }
  // What start-up does.
  void startMusic() {
    Music::start();
    Music::load(currentMusic);
    Music::play();
  }
  std::string playingNow() const { return player.playing ? player.loaded : std::string(); }

  FakeModulePlayer player;
};

TEST_F(MusicTest, StartUpPlaysTheFirstEntry) {
  catalogue({"A.xm", "B.xm", "C.xm"});
  startMusic();
  EXPECT_EQ(playingNow(), "Music/C.xm");
}

TEST_F(MusicTest, SteppingWrapsBothWays) {
  struct Case {
    bool forward;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {true, {"Music/C.xm", "Music/B.xm", "Music/A.xm", "Music/C.xm"}},
      {false, {"Music/C.xm", "Music/A.xm", "Music/B.xm", "Music/C.xm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forward ? "forward" : "backward");
    reset();
    player.plays.clear();
    catalogue({"A.xm", "B.xm", "C.xm"});
    startMusic();
    for (int i = 0; i < 3; ++i) Music::next(c.forward);
    EXPECT_EQ(player.plays, c.expected);
    EXPECT_TRUE(player.playing);
  }
}

TEST_F(MusicTest, AListOfOneReloadsTheSameModule) {
  catalogue({"Only.xm"});
  startMusic();
  Music::next(true);
  Music::next(false);
  EXPECT_EQ(player.plays, (std::vector<std::string>(3, "Music/Only.xm")));
  EXPECT_TRUE(player.playing);
}

TEST_F(MusicTest, NoModulesMeansNoMusicAtAll) {
  catalogue({});
  startMusic();
  Music::next(true);
  Music::poll();
  EXPECT_FALSE(player.started);
  EXPECT_TRUE(player.plays.empty());
  EXPECT_EQ(currentMusic, nullptr);
}

TEST_F(MusicTest, NextAdvancesOnlyAfterAWrap) {
  catalogue({"A.xm", "B.xm"});
  startMusic();
  Music::poll();
  EXPECT_EQ(playingNow(), "Music/B.xm");
  player.loops = 1;
  Music::poll();
  EXPECT_EQ(playingNow(), "Music/A.xm");
  // The new module starts its own count from zero.
  Music::poll();
  EXPECT_EQ(playingNow(), "Music/A.xm");
  player.loops = 2;
  Music::poll();
  EXPECT_EQ(playingNow(), "Music/B.xm");
}

TEST_F(MusicTest, LoopAndNoneIgnoreTheWrap) {
  catalogue({"A.xm", "B.xm"});
  musicOption = MusicLoop;
  startMusic();
  player.loops = 5;
  Music::poll();
  EXPECT_EQ(player.plays, (std::vector<std::string>{"Music/B.xm"}));

  reset();
  player.plays.clear();
  catalogue({"A.xm", "B.xm"});
  musicOption = MusicNone;
  startMusic();
  Music::poll();
  EXPECT_EQ(player.loaded, "Music/B.xm");
  EXPECT_TRUE(player.plays.empty());
}

TEST_F(MusicTest, OptionTransitions) {
  struct Case {
    int8_t from;
    int8_t to;
    bool forward;
    std::string playingAfter;  // empty: silent
    size_t playsAfter;
  };
  const Case cases[] = {
      {MusicLoop, MusicNext, true, "Music/C.xm", 1},  // the running module plays on
      {MusicNext, MusicNone, true, "", 1},
      {MusicNone, MusicLoop, true, "Music/B.xm", 1},  // the module after the current one
      {MusicLoop, MusicNone, false, "", 1},
      {MusicNone, MusicNext, false, "Music/B.xm", 1},
      {MusicNext, MusicLoop, false, "Music/B.xm", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.from} << " -> " << int{c.to});
    reset();
    player.plays.clear();
    catalogue({"A.xm", "B.xm", "C.xm"});
    musicOption = c.from;
    startMusic();
    musicOption = c.to;
    Music::optionChanged(c.to, c.forward);
    EXPECT_EQ(playingNow(), c.playingAfter);
    EXPECT_EQ(player.plays.size(), c.playsAfter);
  }
}

TEST_F(MusicTest, AModuleThatFailsToLoadTurnsTheMusicOffForGood) {
  catalogue({"A.xm", "B.xm", "C.xm"});
  player.failPath = "Music/B.xm";
  startMusic();
  Music::next(true);
  EXPECT_FALSE(musicAvailable);
  EXPECT_FALSE(player.playing);
  // The playlist still moves, but nothing plays any more.
  Music::next(true);
  ASSERT_NE(currentMusic, nullptr);
  EXPECT_EQ(currentMusic->name, "A.xm");
  EXPECT_EQ(player.plays, (std::vector<std::string>{"Music/C.xm"}));
}

TEST_F(MusicTest, APlayerThatCannotStartLeavesTheGameSilent) {
  catalogue({"A.xm"});
  player.failStart = true;
  startMusic();
  Music::next(true);
  EXPECT_FALSE(musicAvailable);
  EXPECT_TRUE(player.plays.empty());
}

TEST_F(MusicTest, ShutdownClosesThePlayer) {
  catalogue({"A.xm"});
  startMusic();
  Music::shutdown();
  EXPECT_FALSE(musicAvailable);
  EXPECT_FALSE(player.started);
  EXPECT_FALSE(player.playing);
}

}  // namespace
