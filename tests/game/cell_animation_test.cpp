/*
 * Checks how drawCellSprite steps a cell's frame animation, when it runs again, and how it clips a
 * cell at the top of the game area. Each test starts from the fixture skin with full animation,
 * and every setting a test changes is a global. triggered() builds a sprite whose run has just
 * begun. run() then moves the fake clock on by a fixed interval, draws, and records the frame
 * index (frameOffset divided by cellSize) for as long as trigger stays at 50. The cases cover the
 * two blockAnimation kinds, idle cells running again, a one-frame sheet, modes that freeze the
 * animation, and clipping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/cell_sprites.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/state_names.h"

namespace {

class CellAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    installFixtureSkin();
    animationMode = AnimationFull;
  }
  // animationMode is restored here because several tests switch it off.
  void TearDown() override {
    removeFixtureSkin();
    animationMode = AnimationFull;
  }

  // A sprite whose run has just been triggered (the random draw gave 50).
  CellSprite triggered() {
    CellSprite s;
    resetSpriteAnimation(s);
    placeSprite(s, 200, 100, 3);
    s.trigger = 50;
    // One step moves frameOffset by one cell width, so dividing by cellSize in run() gives frame
    // numbers 0, 1, 2, ...
    s.frameStep = skinLayout.cellSize;
    // The first interval in run() is counted from this tick.
    s.lastTick = clock.now();
    return s;
  }

  // The frame shown after each of n animation steps, and whether the run still plays.
  std::vector<int> run(CellSprite& s, int steps, uint32_t interval) {
    std::vector<int> frames;
    // The loop stops at the first step that leaves trigger off 50, so the last entry is the frame
    // the run ended on, such as the trailing 0.
    for (int i = 0; i < steps && s.trigger == 50; ++i) {
      clock.advance(interval);
      drawCellSprite(s);
      frames.push_back(s.frameOffset / skinLayout.cellSize);
    }
    return frames;
  }

  FakeClock clock{5000};
};

TEST_F(CellAnimation, SingleRunShowsEveryFrameOnceAndReturnsToTheFirst) {
  skinLayout.blockAnimation = 0;
  CellSprite s = triggered();
  clock.advance(50);  // 50 ms is not yet more than 50
  drawCellSprite(s);
  EXPECT_EQ(s.frameOffset, 0);
  // The probe at 50 ms took no step, so the clock goes back to lastTick and run()'s first 51 ms
  // interval is measured from the same start.
  clock.set(s.lastTick);
  // Kind 0 shows frames 1, 2 and 3, then wraps to 0, and trigger drops to 1, ending the run after
  // four steps.
  EXPECT_EQ(run(s, 10, 51), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(s.trigger, 1);
}

TEST_F(CellAnimation, ForthAndBackShowsTheLastFrameTwice) {
  skinLayout.blockAnimation = 1;
  CellSprite s = triggered();
  // Kind 1 runs up to frame 3, shows it a second time, and comes back down to 0: seven steps of
  // 151 ms each.
  EXPECT_EQ(run(s, 20, 151), (std::vector<int>{1, 2, 3, 3, 2, 1, 0}));
  EXPECT_EQ(s.trigger, 1);
}

// An idle cell keeps drawing until it plays again, and every run looks like the first one.
TEST_F(CellAnimation, IdleCellsPlayAgainAndEachRunIsTheSame) {
  struct Case {
    uint8_t kind;
    uint32_t interval;
    std::vector<int> frames;
  } cases[] = {{0, 51, {1, 2, 3, 0}}, {1, 151, {1, 2, 3, 3, 2, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.kind});
    skinLayout.blockAnimation = c.kind;
    CellSprite s = triggered();
    EXPECT_EQ(run(s, 20, c.interval), c.frames);
    for (int again = 0; again < 2; ++again) {
      int idleSteps = 0;
      // The 10000-step cap makes a sprite that never runs again fail the assert below instead of
      // looping forever.
      while (s.trigger != 50 && idleSteps < 10000) {
        clock.advance(c.interval);
        drawCellSprite(s);
        ++idleSteps;
      }
      ASSERT_EQ(s.trigger, 50) << "never played again";
      EXPECT_EQ(s.frameOffset, 0);
      EXPECT_EQ(run(s, 20, c.interval), c.frames);
    }
  }
}

TEST_F(CellAnimation, WithOneFrameATriggeredRunEndsAtOnce) {
  // With a single frame the first step wraps straight back to frame 0 and ends the run, for both
  // kinds.
  skinLayout.blockFrames = 1;
  for (uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
    skinLayout.blockAnimation = kind;
    CellSprite s = triggered();
    EXPECT_EQ(run(s, 5, 151), (std::vector<int>{0})) << "kind " << int{kind};
    EXPECT_EQ(s.trigger, 1);
  }
}

TEST_F(CellAnimation, ModesWithoutCellAnimationShowTheFirstFrame) {
  for (int8_t mode : {AnimationBkStuff, AnimationDisabled}) {
    animationMode = mode;
    CellSprite s = triggered();
    // A non-zero frame is set first so the test can see it forced back to 0.
    s.frameOffset = 40;
    clock.advance(1000);
    drawCellSprite(s);
    EXPECT_EQ(s.frameOffset, 0);
    EXPECT_EQ(s.trigger, 50);  // frozen, not stepped
  }
}

TEST_F(CellAnimation, FallingCellsAreCutAtTheTopOfTheGameArea) {
  animationMode = AnimationDisabled;
  const int32_t top = skinLayout.gameTop;
  const Surface& blocks = skinPicture(SkinPicture::Blocks);
  struct Case {
    int32_t y;
    int rowsDrawn;
  };
  // A cell is 20 rows high: 10 px above the top leaves 10 rows showing, 20 or 25 px above hides it
  // all, and at the top all 20 show. Column 270 lies 10 px into the cell placed at x 260.
  for (const Case c : {Case{top - 10, 10}, Case{top - 20, 0}, Case{top - 25, 0}, Case{top, 20}}) {
    std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
    CellSprite s;
    resetSpriteAnimation(s);
    s.clipAtTop = true;
    placeSprite(s, 260, c.y, 2);
    drawCellSprite(s);
    int rows = 0;
    for (int y = 0; y < 480; ++y) rows += backBuffer.pixels()[y * 640 + 270] != 0;
    EXPECT_EQ(rows, c.rowsDrawn) << "y " << c.y;
    if (c.rowsDrawn > 0) {
      // A clipped cell reports the top of the area as its y.
      EXPECT_EQ(s.y, top);
      // The lowest row drawn is the lowest row of the cell picture.
      EXPECT_EQ(backBuffer.pixels()[(top + c.rowsDrawn - 1) * 640 + 270],
                blocks.pixels()[(20 + 19) * blocks.width() + 10]);
    }
  }
}

}  // namespace
