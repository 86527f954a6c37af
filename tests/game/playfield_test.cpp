/*
 * Checks how a game starts, how the two figures are coloured, the colour range for each difficulty
 * and the rule that ends the game. coloursFromSeed repeats the game's step of multiplying by
 * 214013 and adding 2531011, so each expected figure follows from a clock tick. placeCells and
 * putFigure build a field before spawnFigure or figureCollides is called, and screenState shows
 * whether the game ended.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/shared_state.h"
#include "game/control.h"
#include "game/matching.h"
#include "persist/settings.h"
#include "support/fake_clock.h"
#include "support/rules_fixture.h"
#include "support/state_names.h"
#include "support/temp_directory.h"

namespace {

// With seed 5000 the first state is 1072596011. Shifting it right by 16 gives 16366, and 16366 % 4
// = 2, so the first colour is 3. The result always lies between 1 and colours.
std::array<CellValue, 3> coloursFromSeed(uint32_t seed, int colours) {
  std::array<CellValue, 3> result{};
  for (CellValue& value : result) {
    seed = seed * 214013u + 2531011u;
    value = static_cast<CellValue>(1 + ((seed >> 16) & 0x7FFF) % static_cast<uint32_t>(colours));
  }
  return result;
}

class PlayfieldTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGameRules(); }
  TempDirectory folder;
  FakeClock clock{5000};
};

TEST_F(PlayfieldTest, NewGameStartsInColumnFiveWithOnlyTheBottomCellInside) {
  level = 4;
  score = 77;
  pointsWaiting = 3;
  linesToLevel = 2;
  removedCellCount = 2;
  playfield[cellIndex(3, 17)] = 2;
  startGame();
  // The figure starts in column 5, with its top two cells above gameTop and only the bottom cell
  // inside the area.
  EXPECT_EQ(figure.x, 100 + 5 * 20);
  EXPECT_EQ(figure.y, 60 - 2 * 20);
  EXPECT_EQ(fallStep, 4);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(pointsWaiting, 0);
  EXPECT_EQ(linesToLevel, 50);
  EXPECT_EQ(removedCellCount, 2);  // carried over from game to game
  EXPECT_EQ(level, 4);
  EXPECT_EQ(playfield[cellIndex(3, 17)], kEmpty);
}

TEST_F(PlayfieldTest, TheTwoFiguresOfAGameAreSeededWithTheTickAndTheTickPlusOne) {
  startGame();
  EXPECT_EQ(figure.colours, coloursFromSeed(5000, 4));
  EXPECT_EQ(nextFigure, coloursFromSeed(5001, 4));
}

TEST_F(PlayfieldTest, ColoursStayWithinTheDifficultysRange) {
  struct Case {
    uint8_t difficulty;
    CellValue highest;
  };
  // Difficulty 0 allows colours 1 to 4. Difficulties 3 and 250 both stop at 7, so a difficulty out
  // of range does not widen the colours.
  for (Case c : {Case{0, 4}, Case{3, 7}, Case{250, 7}}) {
    difficulty = c.difficulty;
    std::set<CellValue> seen;
    for (uint32_t tick = 0; tick < 300; ++tick) {
      // Each tick gives a new seed; over 300 ticks the lowest and highest colours both turn up.
      clock.set(tick);
      spawnFigure(0);
      seen.insert(nextFigure.begin(), nextFigure.end());
    }
    EXPECT_EQ(*seen.begin(), 1) << int(c.difficulty);
    EXPECT_EQ(*seen.rbegin(), c.highest) << int(c.difficulty);
  }
}

TEST_F(PlayfieldTest, OnlyACellInRowTwoEndsTheGame) {
  struct Case {
    int row;
    CellValue value;
    bool ends;
  };
  // A coloured or marked cell in row 2 ends the game, but a cell in row 3 does not.
  for (Case c : {Case{2, 3, true}, Case{2, kMarked, true}, Case{3, 3, false}}) {
    resetGameRules();
    placeCells({{11, c.row, c.value}});
    putFigure(2, 9);
    const Figure before = figure;
    spawnFigure(0);
    EXPECT_EQ(screenState != ScreenState::Play, c.ends) << c.row;
    // When the game ends, spawnFigure leaves the figure where it was.
    EXPECT_EQ(figure.x == before.x && figure.y == before.y, c.ends) << c.row;
  }
}

TEST_F(PlayfieldTest, ATopCellLandingInRowTwoEndsTheGameEvenWhenItsRunIsRemoved) {
  // Column 0 stacked to row 5; a figure of one colour lands on it in rows 2 to 4 and the bottom
  // two cells complete a vertical run with row 5, but row 2 does not take part in matches.
  placeCells({{0, 5, 1},
              {0, 6, 2},
              {0, 7, 3},
              {0, 8, 4},
              {0, 9, 2},
              {0, 10, 3},
              {0, 11, 4},
              {0, 12, 2},
              {0, 13, 3},
              {0, 14, 4},
              {0, 15, 2},
              {0, 16, 3},
              {0, 17, 4}});
  figure.colours = {1, 1, 1};
  putFigure(0, 2);
  figureCollides(CollisionReaction::Land);
  // Rows 3 and 4 join row 5, which also holds colour 1, in a run and are marked, while row 2 keeps
  // its colour and still ends the game.
  EXPECT_EQ(playfield[cellIndex(0, 2)], 1);
  EXPECT_EQ(playfield[cellIndex(0, 3)], kMarked);
  EXPECT_EQ(screenState, ScreenState::HighScores);
}

}  // namespace
