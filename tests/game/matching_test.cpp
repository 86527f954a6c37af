/*
 * Checks how runs are matched and cleared and how the score follows. findMatches marks runs of
 * three or more equal cells, starts particle bursts and adds points to pointsWaiting. removalStep
 * slides each column down over its marked cells, one row per step. scoreStep moves waiting points
 * into the score, raises the level when the lines run out and draws the numbers. endGame settles
 * the score and picks the next screen. Each test resets the rules and runs on a fake clock, and
 * removeEverything drives whole removals to the end.
 */
#include "game/matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "core/shared_state.h"
#include "game/control.h"
#include "game/particles.h"
#include "gfx/font.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/rules_fixture.h"
#include "support/state_names.h"
#include "support/temp_directory.h"

namespace {

int markedCellCount() {
  return static_cast<int>(std::count(playfield.begin(), playfield.end(), kMarked));
}

// With a fast fall each call of removalStep starts and finishes one step.
void removeEverything() {
  fallStep = static_cast<uint8_t>(20);
  // The 100-call cap turns a removal that never ends into a failed assert below instead of a hang.
  for (int i = 0; i < 100 && (removal.running || markedCellCount() > 0); ++i) removalStep();
  ASSERT_EQ(markedCellCount(), 0);
}

class MatchingTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGameRules(); }
  FakeClock clock{20000};
};

TEST_F(MatchingTest, RunsAreFoundOnlyInRowsThreeToSeventeen) {
  struct Case {
    const char* what;
    std::vector<PlacedCell> cells;
    int marked;
  };
  // Runs count only when all their cells lie in rows 3 to 17; a run reaching into row 2 is
  // ignored. Columns 0 and 11 are the walls.
  const Case cases[] = {
      {"down in rows 2 to 4", {{4, 2, 1}, {4, 3, 1}, {4, 4, 1}}, 0},
      {"down in rows 3 to 5", {{4, 3, 1}, {4, 4, 1}, {4, 5, 1}}, 3},
      {"across row 2", {{4, 2, 1}, {5, 2, 1}, {6, 2, 1}}, 0},
      {"across row 3", {{4, 3, 1}, {5, 3, 1}, {6, 3, 1}}, 3},
      {"falling diagonal from row 2", {{4, 2, 1}, {5, 3, 1}, {6, 4, 1}}, 0},
      {"falling diagonal from row 3", {{4, 3, 1}, {5, 4, 1}, {6, 5, 1}}, 3},
      {"rising diagonal to row 2", {{6, 2, 1}, {5, 3, 1}, {4, 4, 1}}, 0},
      {"rising diagonal to row 3", {{6, 3, 1}, {5, 4, 1}, {4, 5, 1}}, 3},
      {"across the left wall", {{0, 17, 5}, {1, 17, 5}, {2, 17, 5}}, 3},
      {"across the right wall", {{9, 10, 5}, {10, 10, 5}, {11, 10, 5}}, 3},
      {"down the right wall to the floor", {{11, 15, 2}, {11, 16, 2}, {11, 17, 2}}, 3},
      {"diagonal from the left wall to the floor", {{0, 15, 2}, {1, 16, 2}, {2, 17, 2}}, 3},
      {"a run of four across", {{3, 17, 2}, {4, 17, 2}, {5, 17, 2}, {6, 17, 2}}, 4},
      {"two of a kind and a stranger", {{3, 17, 2}, {4, 17, 2}, {5, 17, 3}}, 0},
      {"marked cells match each other", {{3, 17, 255}, {4, 17, 255}, {5, 17, 255}}, 3},
      // Nothing lies past the right wall: not the falling figure either, whose numbers (all 6
      // here) lie next to the field in memory.
      {"two at the right wall", {{10, 8, 6}, {11, 8, 6}}, 0},
      {"a diagonal down to the right wall", {{10, 6, 6}, {11, 7, 6}}, 0},
      {"a diagonal up to the right wall", {{10, 10, 6}, {11, 9, 6}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameRules();
    initParticles();
    // The falling figure is filled with 6s, so a look past column 11 that reached it would match
    // the 6s placed at the right wall.
    figure = Figure{{6, 6, 6}, 6, 6};
    for (const PlacedCell& cell : c.cells) placeCells({cell});
    findMatches();
    EXPECT_EQ(markedCellCount(), c.marked);
    EXPECT_EQ(particleCount(), 7 * c.marked) << "a burst from every cell that goes";
    // Each marked cell is worth one point, plus 9 when any run is found: three cells make 3 + 9 =
    // 12.
    EXPECT_EQ(pointsWaiting, c.marked + (c.marked >= 3 ? 9 : 0));
    // The working marks are all cleared once findMatches returns.
    EXPECT_TRUE(std::all_of(matchMarks.begin(), matchMarks.end(), [](uint8_t m) { return !m; }));
  }
}

TEST_F(MatchingTest, PointsAndLinesOfAWholeRemoval) {
  struct Case {
    const char* what;
    std::vector<PlacedCell> cells;
    uint8_t counterBefore;
    int32_t points;
    int32_t lines;
    uint8_t counterAfter;
  };
  // linesToLevel starts at 50 and drops by the lines a removal earns. removedCellCount is set
  // before each removal and checked after it.
  const Case cases[] = {
      {"three across the bottom", {{0, 17, 1}, {1, 17, 1}, {2, 17, 1}}, 0, 12, 1, 0},
      {"three across, two cells towards a line", {{0, 17, 1}, {1, 17, 1}, {2, 17, 1}}, 2, 12, 1, 2},
      {"vertical four", {{6, 14, 3}, {6, 15, 3}, {6, 16, 3}, {6, 17, 3}}, 0, 25, 2, 1},
      {"vertical five", {{6, 13, 3}, {6, 14, 3}, {6, 15, 3}, {6, 16, 3}, {6, 17, 3}}, 0, 48, 4, 0},
      // The run across row 17 waits under the removed cells of column 4 and counts twice more.
      {"crossing runs",
       {{3, 17, 2}, {4, 17, 2}, {5, 17, 2}, {4, 16, 2}, {4, 15, 2}},
       0,
       11 + 3 * 9,
       3,
       2},
      {"a dropped cell chains",
       {{3, 17, 2}, {4, 17, 2}, {5, 17, 2}, {5, 16, 1}, {6, 17, 1}, {7, 17, 1}},
       0,
       24,
       2,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameRules();
    for (const PlacedCell& cell : c.cells) placeCells({cell});
    removedCellCount = c.counterBefore;
    findMatches();
    removeEverything();
    EXPECT_EQ(pointsWaiting, c.points);
    // Lines are checked through linesToLevel: earning 3 lines leaves 47.
    EXPECT_EQ(linesToLevel, 50 - c.lines);
    EXPECT_EQ(removedCellCount, c.counterAfter);
  }
}

TEST_F(MatchingTest, CrossingRunsCountTheSharedCellOnce) {
  placeCells({{3, 17, 2}, {4, 17, 2}, {5, 17, 2}, {4, 16, 2}, {4, 15, 2}});
  findMatches();
  // The cell at column 4, row 17 belongs to both runs but is marked once: five cells in all.
  EXPECT_EQ(markedCellCount(), 5);
  // Crossing runs found in the same pass get the 9 bonus once: 5 + 9 = 14.
  EXPECT_EQ(pointsWaiting, 5 + 9);
}

TEST_F(MatchingTest, ARemovalStepSlidesTheColumnDownOneRowAtATime) {
  screenState = ScreenState::EnterName;  // gravity then only drives the removal
  // Column 4 holds a 5 on top of three 3s; the 3s go and the 5 ends on the floor.
  placeCells({{4, 14, 5}, {4, 15, 3}, {4, 16, 3}, {4, 17, 3}});
  findMatches();
  uint32_t now = clock.now();
  auto gravityFrame = [&] {
    now += 61;
    clock.set(now);
    gravityStep();
    removalStep();
  };
  // The first call starts a step at row 15 with the slide already 5 pixels in.
  removalStep();
  EXPECT_TRUE(removal.running);
  EXPECT_EQ(removal.row, 15);
  EXPECT_EQ(removal.slideOffset, 5);
  gravityFrame();
  gravityFrame();
  EXPECT_TRUE(removal.running);
  // Each gravity step adds 5: after two frames the slide is 15.
  EXPECT_EQ(removal.slideOffset, 15);
  gravityFrame();  // 20 > 20 - 1: the step finishes in the frame of the third gravity step
  EXPECT_FALSE(removal.running);
  EXPECT_EQ(removal.slideOffset, 1);
  // The 5 has moved down one row, from 14 to 15.
  EXPECT_EQ(playfield[cellIndex(4, 15)], 5);
  EXPECT_EQ(playfield[cellIndex(4, 14)], kEmpty);
  for (int i = 0; i < 12; ++i) gravityFrame();
  EXPECT_EQ(playfield[cellIndex(4, 17)], 5);
  EXPECT_EQ(markedCellCount(), 0);
}

TEST_F(MatchingTest, AColumnFullToTheTopLeavesItsTopRowEmptyAfterARemoval) {
  // Only a game's last landing fills row 0; its removal still runs behind the name box.
  screenState = ScreenState::EnterName;
  // Column 7 alternates 4 and 5 in rows 0 to 14, above three 2s in rows 15 to 17.
  for (int row = 0; row < 15; ++row) {
    placeCells({{7, row, static_cast<CellValue>(row % 2 == 0 ? 4 : 5)}});
  }
  placeCells({{7, 15, 2}, {7, 16, 2}, {7, 17, 2}});
  findMatches();
  // The whole column above the gap slides, its top cell too.
  removalStep();
  ASSERT_TRUE(removal.running);
  for (int row = 0; row < 15; ++row) {
    // Every cell of the column, row 0 included, is drawn at 60 + row * 20 plus the slide offset.
    EXPECT_EQ(gridSprites[cellIndex(7, row)].y, 60 + row * 20 + removal.slideOffset) << row;
  }
  removeEverything();
  // After the removal the column has moved down three rows: rows 0 to 2 are empty, row 3 holds the
  // old row 0 (4), row 16 the old row 13 (5) and row 17 the old row 14 (4).
  EXPECT_EQ(playfield[cellIndex(7, 0)], kEmpty);
  EXPECT_EQ(playfield[cellIndex(7, 1)], kEmpty);
  EXPECT_EQ(playfield[cellIndex(7, 2)], kEmpty);
  EXPECT_EQ(playfield[cellIndex(7, 3)], 4);
  EXPECT_EQ(playfield[cellIndex(7, 16)], 5);
  EXPECT_EQ(playfield[cellIndex(7, 17)], 4);
}

TEST_F(MatchingTest, CountUpTakesOnePointEveryFiftyMillisecondsAndStopsAt99999) {
  score = 99998;
  pointsWaiting = 3;
  const uint32_t start = clock.now();
  scoreCounter.lastTick = start;
  struct Step {
    uint32_t ms;
    int32_t score;
    int32_t waiting;
  };
  // At 50 ms no point moves yet. At 51 ms one does, reaching 99999. At 90 ms nothing happens. At
  // 102 ms, 51 ms later, another point leaves the waiting count, but the score stays capped at
  // 99999.
  for (Step s : {Step{50, 99998, 3}, Step{51, 99999, 2}, Step{90, 99999, 2}, Step{102, 99999, 1}}) {
    clock.set(start + s.ms);
    scoreStep();
    EXPECT_EQ(score, s.score) << s.ms;
    EXPECT_EQ(pointsWaiting, s.waiting) << s.ms;
  }
}

TEST_F(MatchingTest, BehindTheNameBoxTheResultCountsOnPastFiveDigits) {
  struct Case {
    ScreenState state;
    int32_t score;
    int32_t after;
  };
  // In play the score stops at 99999, but behind the name box all 20 points are added. 100 frames
  // of 17 ms give a step every 68 ms, which is plenty to take 20 points one at a time.
  for (Case c : {Case{ScreenState::Play, 99990, 99999}, Case{ScreenState::EnterName, 99990, 100010},
                 Case{ScreenState::EnterName, 150000, 150020},
                 // The largest result there is holds there instead of turning negative.
                 Case{ScreenState::EnterName, std::numeric_limits<int32_t>::max() - 5,
                      std::numeric_limits<int32_t>::max()}}) {
    screenState = c.state;
    score = c.score;
    pointsWaiting = 20;
    scoreCounter.lastTick = clock.now();
    for (int frame = 0; frame < 100; ++frame) {
      clock.advance(17);
      scoreStep();
    }
    EXPECT_EQ(score, c.after) << c.score;
    EXPECT_EQ(pointsWaiting, 0);
  }
  screenState = ScreenState::Play;
}

TEST_F(MatchingTest, LevelRisesWhenTheLinesRunOutAndStaysAtTen) {
  struct Case {
    int8_t level;
    int32_t lines;
    int8_t levelAfter;
    int32_t linesAfter;
  };
  // From level 3, running out of lines gives level 4 and 50 new lines. Level 10 stays at 10 but
  // still gets 50 lines, or 48 if the count had gone 2 below zero. With one line left, nothing
  // changes.
  for (Case c : {Case{3, 0, 4, 50}, Case{10, 0, 10, 50}, Case{10, -2, 10, 48}, Case{5, 1, 5, 1}}) {
    level = c.level;
    linesToLevel = c.lines;
    scoreStep();
    EXPECT_EQ(level, c.levelAfter) << int(c.level) << " " << c.lines;
    EXPECT_EQ(linesToLevel, c.linesAfter) << int(c.level) << " " << c.lines;
  }
}

// The frame in which the lines run out still shows the level and lines they ran out at; the
// raised level and the fresh fifty lines show from the next frame on.
TEST_F(MatchingTest, TheFrameWhereTheLinesRunOutShowsTheOldLevel) {
  installHeadlessVideo();
  installFixtureSkin();
  const auto frame = [] {
    return std::vector<uint32_t>(backBuffer.pixels(), backBuffer.pixels() + 640 * 480);
  };
  // Builds a reference frame by drawing the three numbers straight into a cleared buffer, at the
  // skin's level, score and lines positions.
  const auto numbers = [&frame](int32_t shownLevel, int32_t shownLines) {
    std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
    drawNumber(skinLayout.levelX, skinLayout.levelY, shownLevel);
    drawNumber(skinLayout.scoreX, skinLayout.scoreY, 120);
    drawNumber(skinLayout.linesX, skinLayout.linesY, shownLines);
    return frame();
  };
  const std::vector<uint32_t> before = numbers(3, 0);
  const std::vector<uint32_t> after = numbers(4, 50);
  level = 3;
  linesToLevel = 0;
  score = 120;
  std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
  scoreStep();
  // The first scoreStep raises the level to 4 but draws level 3 and 0 lines.
  EXPECT_TRUE(frame() == before);
  EXPECT_EQ(level, 4);
  std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
  scoreStep();
  // The second scoreStep draws the new level 4 and 50 lines.
  EXPECT_TRUE(frame() == after);
  // The fixture skin was installed by this test alone, so it is removed here too.
  removeFixtureSkin();
}

TEST_F(MatchingTest, EndOfGameAddsTheWaitingPointsAndPicksTheNextScreen) {
  TempDirectory folder;
  struct Case {
    int32_t score;
    int32_t waiting;
    int32_t final;
    ScreenState next;
  };
  // The waiting points are added before the next screen is chosen: 99 goes to the high scores and
  // 100 to the name box, and the score may pass 99999 here.
  const Case cases[] = {{99990, 50, 100040, ScreenState::EnterName},
                        {50, 49, 99, ScreenState::HighScores},
                        {50, 50, 100, ScreenState::EnterName}};
  for (const Case& c : cases) {
    screenState = ScreenState::Play;
    score = c.score;
    pointsWaiting = c.waiting;
    endGame();
    EXPECT_EQ(score, c.final);
    EXPECT_EQ(pointsWaiting, 0);
    EXPECT_EQ(screenState, c.next);
  }
}

}  // namespace
