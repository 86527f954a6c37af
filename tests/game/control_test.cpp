/*
 * Checks the play controls. playInput turns held keys into moves and rotations with a repeat delay
 * and sets the fall step for fast fall and drop. gravityStep and figureCollides move the figure
 * down, land it on the stack or floor, and bring in the next one. The fixture resets the rules,
 * puts the input and gravity ticks at start, and places a figure coloured 1, 2, 3 with column 5
 * and top row 8. inputAt sets the fake clock to start plus an offset and runs one input pass, with
 * the ScriptedKeyboard providing which keys are down.
 */
#include "game/control.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "game/matching.h"
#include "input/key_codes.h"
#include "support/fake_clock.h"
#include "support/rules_fixture.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"
#include "support/temp_directory.h"

namespace {

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameRules();
    // Both ticks equal start, so every offset given to inputAt is the time since the last move or
    // fall.
    playControl.lastInputTick = clock.now();
    playControl.lastGravityTick = clock.now();
    figure.colours = {1, 2, 3};
    putFigure(5, 8);
  }
  // One input pass at the given time.
  void inputAt(uint32_t ms) {
    // The clock is set rather than advanced, so a test can jump straight to any point on the
    // timeline.
    clock.set(start + ms);
    playInput();
  }
  TempDirectory folder;
  FakeClock clock{10000};
  const uint32_t start = 10000;
  ScriptedKeyboard keys;
};

TEST_F(ControlTest, HeldMoveRepeatsOnlyAfterMoreThanTheDelayAndStopsAtTheWall) {
  struct Step {
    uint32_t ms;
    int column;
  };
  struct Case {
    uint8_t key;
    int from;
    // Left from column 2 moves to 1 at 1 ms. At 100 and 131 there is no repeat, since 131 - 1 =
    // 130 is not more than the delay. At 132 it moves to 0, and at 300 the wall holds it there.
    // Right mirrors this up to column 11.
    Step steps[5];
  } cases[] = {
      {KeyCode::Left, 2, {{1, 1}, {100, 1}, {131, 1}, {132, 0}, {300, 0}}},
      {KeyCode::Right, 9, {{1, 10}, {100, 10}, {131, 10}, {132, 11}, {300, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key == KeyCode::Left ? "left wall" : "right wall");
    // Each case starts over, with keys released, so the first case's held key and position don't
    // carry into the second.
    resetGameRules();
    playControl.lastInputTick = start;
    figure.colours = {1, 2, 3};
    putFigure(c.from, 8);
    keys.releaseAll();
    keys.press(c.key);
    for (Step s : c.steps) {
      inputAt(s.ms);
      EXPECT_EQ(figureColumn(), s.column) << s.ms;
    }
  }
}

TEST_F(ControlTest, LeftIsTakenBeforeRightAndRotationBlocksBothMoves) {
  keys.press(KeyCode::Left);
  keys.press(KeyCode::Right);
  inputAt(1);
  // With both keys down, only Left is taken: column 5 becomes 4.
  EXPECT_EQ(figureColumn(), 4);

  keys.press(KeyCode::Up);
  // Up stays held alongside Left and Right, so all three passes rotate and none of them moves the
  // figure.
  for (uint32_t ms : {200u, 400u, 600u}) inputAt(ms);
  EXPECT_EQ(figureColumn(), 4);
  // Three rotations to the left bring the colours round once.
  EXPECT_EQ(figure.colours, (std::array<CellValue, 3>{1, 2, 3}));
  inputAt(800);
  // A fourth rotation shifts the colours by one place.
  EXPECT_EQ(figure.colours, (std::array<CellValue, 3>{2, 3, 1}));
}

TEST_F(ControlTest, RotationsCycleTheColours) {
  keys.press(KeyCode::Down);
  inputAt(1);
  // Down rotates the other way: 1, 2, 3 becomes 3, 1, 2.
  EXPECT_EQ(figure.colours, (std::array<CellValue, 3>{3, 1, 2}));
  keys.release(KeyCode::Down);
  inputAt(200);  // notices the release only
  keys.press(KeyCode::Up);
  inputAt(201);
  // Up undoes the Down rotation.
  EXPECT_EQ(figure.colours, (std::array<CellValue, 3>{1, 2, 3}));
}

TEST_F(ControlTest, AKeyPressedAfterAnIdleSpellRepeatsOnlyAFullDelayAfterItsFirstMove) {
  // Frames every 17 ms with no key down, then Left held from the frame at 1004.
  uint32_t ms = 1;
  // Idle frames run at 1, 18, ..., 987; the loop ends with ms at 1004, the first frame with Left
  // down.
  for (; ms < 1000; ms += 17) inputAt(ms);
  keys.press(KeyCode::Left);
  struct Step {
    uint32_t ms;
    int column;
  };
  // The move at 1004 starts the delay. 1123 is only 119 ms later, so the repeat waits for the
  // frame at 1140, 136 ms after the first move, not after the last idle frame.
  for (Step s : {Step{1004, 4}, Step{1123, 4}, Step{1140, 3}}) {
    for (; ms <= s.ms; ms += 17) inputAt(ms);
    EXPECT_EQ(figureColumn(), s.column) << s.ms;
  }
}

TEST_F(ControlTest, AReleaseIsNoticedOnlyAfterTheDelayAndThatPassDoesNothingElse) {
  keys.press(KeyCode::Left);
  inputAt(1);
  keys.release(KeyCode::Left);
  keys.press(KeyCode::Right);
  struct Step {
    uint32_t ms;
    int column;
  };
  // 131 is not more than 130 after the move at 1; 132 only clears the left latch.
  for (Step s : {Step{50, 4}, Step{131, 4}, Step{132, 4}, Step{133, 5}}) {
    inputAt(s.ms);
    EXPECT_EQ(figureColumn(), s.column) << s.ms;
  }
}

TEST_F(ControlTest, LeftAfterATapOfRightMovesAtTheFirstPassAfterTheDelay) {
  keys.press(KeyCode::Right);
  inputAt(1);
  keys.release(KeyCode::Right);
  keys.press(KeyCode::Left);
  // Right moved the figure to 6 at 1 ms, and Left brings it back to 5 at 132 ms.
  inputAt(132);
  EXPECT_EQ(figureColumn(), 5);
  EXPECT_TRUE(playControl.moveRightHeld);  // cleared later, in a pass with no key above it
}

TEST_F(ControlTest, AMoveIsRefusedWhenTheTargetColumnHasACellBelowAnyFigureCell) {
  // The figure occupies rows 8 to 10; column 4 is stacked up to row 11.
  placeCells({{4, 11, 2}, {4, 12, 2}, {4, 13, 3}, {4, 14, 3}, {4, 15, 1}, {4, 16, 1}, {4, 17, 4}});
  keys.press(KeyCode::Left);
  inputAt(1);
  // The move is refused, so the figure stays in column 5.
  EXPECT_EQ(figureColumn(), 5);
}

TEST_F(ControlTest, FastFallKeysHeldThroughALandingDoNotSpeedUpTheNextFigure) {
  // Both keys speed the fall up to 20. Each is held through a landing, and only a fresh press
  // after a release speeds up the next figure.
  for (uint8_t key : {KeyCode::Space, KeyCode::LeftAlt}) {
    SCOPED_TRACE(int(key));
    resetGameRules();
    level = 3;
    fallStep = 3;
    figure.colours = {1, 2, 3};
    // The third argument is the pixel offset below the top row: 19 px down from row 14.
    putFigure(5, 14, 19);
    keys.releaseAll();
    keys.press(key);
    inputAt(1);
    EXPECT_EQ(fallStep, 20);
    clock.set(start + 100);
    gravityStep();  // lands in rows 15 to 17, the next figure comes in
    // The bottom colour, 3, rests on the floor row 17.
    EXPECT_EQ(playfield[cellIndex(5, 17)], 3);
    EXPECT_EQ(fallStep, 3);
    inputAt(101);
    EXPECT_EQ(fallStep, 3);
    keys.release(key);
    inputAt(102);
    keys.press(key);
    inputAt(103);
    EXPECT_EQ(fallStep, 20);
  }
}

TEST_F(ControlTest, ReleasingMoveDownEndsTheFastFallEvenDuringADrop) {
  level = 2;
  keys.press(KeyCode::Space);
  inputAt(1);
  keys.press(KeyCode::LeftAlt);
  inputAt(2);
  keys.release(KeyCode::Space);
  inputAt(3);
  // With Space let go, the fall step goes back to the level even though LeftAlt was pressed after
  // it.
  EXPECT_EQ(fallStep, 2);
  // Releasing the drop key never changes the step; pressing it again drops at once.
  keys.release(KeyCode::LeftAlt);
  inputAt(4);
  EXPECT_EQ(fallStep, 2);
  keys.press(KeyCode::LeftAlt);
  inputAt(5);
  EXPECT_EQ(fallStep, 20);
  // A drop lasts until the landing, the key let go or not.
  keys.release(KeyCode::LeftAlt);
  inputAt(6);
  EXPECT_EQ(fallStep, 20);
}

TEST_F(ControlTest, GravityMovesTheFigureOnlyAfterMoreThanSixtyMilliseconds) {
  fallStep = 4;
  const int32_t y = figure.y;
  // At exactly 60 ms the figure does not move; at 61 ms it drops by fallStep, 4 pixels.
  clock.set(start + 60);
  gravityStep();
  EXPECT_EQ(figure.y, y);
  clock.set(start + 61);
  gravityStep();
  EXPECT_EQ(figure.y, y + 4);
}

TEST_F(ControlTest, LandingSnapsToTheRowThePixelPositionFallsIn) {
  struct Case {
    const char* what;
    int topRow;
    int32_t extra;
    int stackRow;  // -1: none
    int landedTopRow;
  };
  // Rows are 20 px high. A figure 7 px into row 17 still lands with its top in row 15. A figure 5
  // px below row 6 over a stack starting at row 9 keeps top row 6.
  const Case cases[] = {
      {"seven pixels into row 17", 15, 7, -1, 15},
      {"partway into a row above a stack", 6, 5, 9, 6},
      {"on the floor exactly", 15, 0, -1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameRules();
    screenState = ScreenState::Play;
    figure.colours = {4, 5, 6};
    putFigure(3, c.topRow, c.extra);
    if (c.stackRow >= 0) {
      // The stack alternates 1 and 2, so no three of its cells in a column are equal.
      for (int row = c.stackRow; row < kRows; ++row) placeCells({{3, row, CellValue(1 + row % 2)}});
    }
    EXPECT_TRUE(figureCollides(CollisionReaction::Land));
    EXPECT_EQ(playfield[cellIndex(3, c.landedTopRow)], 4);
    EXPECT_EQ(playfield[cellIndex(3, c.landedTopRow + 1)], 5);
    EXPECT_EQ(playfield[cellIndex(3, c.landedTopRow + 2)], 6);
    // Row 0 sits at y 60, as the grid sprites in the matching tests show at 60 + row * 20, so the
    // new figure starts two rows above it, at y 20.
    EXPECT_EQ(figure.y, 60 - 40);  // the next figure is in
  }
}

TEST_F(ControlTest, AFigureStillFallsFreelyAboveAnEmptyRow) {
  // Rows 10 to 12 plus 19 px still clear an empty row 13, but a marked cell there counts as a
  // collision.
  putFigure(3, 10, 19);
  EXPECT_FALSE(figureCollides(CollisionReaction::Land));
  placeCells({{3, 13, kMarked}});
  EXPECT_TRUE(figureCollides(CollisionReaction::Land));
}

TEST_F(ControlTest, ARowAboveTheGridReadsAsEmpty) {
  // The cell that index arithmetic would find for row -1 of column 6 is row 17 of column 5.
  placeCells({{5, 17, 2}});
  // The figure's top row is -2, so part of it is above the grid.
  putFigure(6, -2);
  EXPECT_FALSE(figureCollides(CollisionReaction::Land));
}

TEST_F(ControlTest, AfterTheGameGravityOnlyAdvancesARunningRemoval) {
  screenState = ScreenState::EnterName;
  removal.running = true;
  removal.slideOffset = 5;
  fallStep = 1;
  const int32_t y = figure.y;
  clock.set(start + 61);
  gravityStep();
  EXPECT_EQ(figure.y, y);
  // The figure does not move in this state, while the removal's slide offset still grows by 5,
  // from 5 to 10, even with a fall step of 1.
  EXPECT_EQ(removal.slideOffset, 10);
}

}  // namespace
