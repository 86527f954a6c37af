/*
 * Checks particle motion, drawing and pruning on a headless screen with the fixture skin. launch()
 * pushes a particle straight onto particleList, and each test advances the fake clock before
 * calling particleStep, which moves the particles once a step is due, draws them cut to the game
 * area and drops any that are wholly outside it. The tests check the flight path against the
 * integer arithmetic given in the comments, check how the frame offset steps, and check what
 * burstAt creates. SetUp and TearDown both empty the list, so no particle carries over from one
 * test to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/particles.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/state_names.h"

namespace {

class ParticleFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    installFixtureSkin();
    initParticles();
    // The first particleStep measures its elapsed time from this tick.
    lastParticleTick = clock.now();
  }
  void TearDown() override {
    initParticles();
    removeFixtureSkin();
  }

  // The particle keeps the default age and frame offset; the last frame offset is set so that the
  // frame cycle wraps, as shown by the sequence 6, 12, 0 in FrameOnlyMovesOnADueStep.
  Particle& launch(int32_t x, int32_t y, int32_t angle, int32_t speed) {
    Particle p;
    p.x = p.startX = x;
    p.y = p.startY = y;
    p.angle = angle;
    p.speed = speed;
    particleLastFrameOffset = 2 * skinLayout.particleHeight;
    particleList.push_front(p);
    return particleList.front();
  }

  FakeClock clock{1000};
};

TEST_F(ParticleFlight, StraightUpRisesFallsBackThroughItsStartAndLeavesAtTheBottom) {
  const int32_t startY = 300;
  const Particle& p = launch(320, startY, 90, 100);
  std::vector<int32_t> heights;
  int steps = 0;
  // The cap of 200 steps ends the loop if a particle never leaves.
  while (particleCount() == 1 && steps < 200) {
    clock.advance(36);
    particleStep();
    ++steps;
    // Heights are recorded only while the particle is still alive, so the last entry is its last
    // visible place.
    if (particleCount() == 1) {
      heights.push_back(p.y);
      EXPECT_EQ(p.x, 320);  // cos(90 deg) keeps it in its column
    }
  }
  ASSERT_EQ(particleCount(), 0) << "the particle never left";
  // Rising: y = 300 - trunc(99.99 a - 5 a^2) / 5, highest near speed / 10 steps.
  EXPECT_EQ(heights[0], startY - 18);
  const auto top = std::min_element(heights.begin(), heights.end()) - heights.begin();
  EXPECT_EQ(top, 9);  // the tenth step
  // For a = 10: trunc(999.9 - 500) = 499, and 499 / 5 = 99. Steps 9 and 11 both give 98, so the
  // top is a single step.
  EXPECT_EQ(heights[static_cast<size_t>(top)], startY - 99);
  EXPECT_TRUE(std::is_sorted(heights.begin(), heights.begin() + top, std::greater<>()));
  EXPECT_TRUE(std::is_sorted(heights.begin() + top, heights.end()));
  EXPECT_GT(heights.back(), startY);
  EXPECT_LE(heights.back(), skinLayout.gameBottom);  // its last visible place
}

TEST_F(ParticleFlight, FrameOnlyMovesOnADueStep) {
  const Particle& p = launch(320, 300, 45, 80);
  // 35 ms is not yet a due step, so neither the age nor the frame moves.
  clock.advance(35);  // not more than 35 ms
  particleStep();
  EXPECT_EQ(p.age, 0);
  EXPECT_EQ(p.frameOffset, 0);
  for (int32_t expected : {6, 12, 0}) {
    clock.advance(36);
    particleStep();
    EXPECT_EQ(p.frameOffset, expected);
  }
  EXPECT_EQ(p.age, 3);
  // x = start + trunc(cos(45 deg) * 80 * 3) / 5 with the game's pi of 3.14.
  EXPECT_EQ(p.x, 320 + 169 / 5);
}

TEST_F(ParticleFlight, DrawnCutAtTheGameAreaAndRemovedWhenWhollyOutside) {
  const SkinLayout& l = skinLayout;
  std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
  launch(l.gameLeft - 3, 200, 0, 60);             // half over the left edge
  launch(l.gameRight + 1, 200, 0, 60);            // wholly right of the area
  launch(l.gameLeft + 50, l.gameTop - 7, 0, 60);  // wholly above
  // The clock has not advanced, so this step moves nothing; it only draws the particles and drops
  // those wholly outside the area.
  particleStep();
  EXPECT_EQ(particleCount(), 1);
  auto drawn = [&](int x, int y) { return backBuffer.pixels()[y * 640 + x] != 0; };
  // Row 202 lies inside the sprites launched at y = 200. The pixel left of gameLeft stays 0
  // although the particle covers it.
  EXPECT_FALSE(drawn(l.gameLeft - 1, 202));
  EXPECT_TRUE(drawn(l.gameLeft, 202));
  EXPECT_TRUE(drawn(l.gameLeft + 2, 202));
  EXPECT_FALSE(drawn(l.gameLeft + 3, 202));
}

TEST_F(ParticleFlight, ABurstThrowsSevenFromTheCell) {
  // All seven particles start from the same point, which is derived from column 3, row 10 and the
  // cell and particle sizes.
  burstAt(3, 10);
  ASSERT_EQ(particleCount(), 7);
  const SkinLayout& l = skinLayout;
  for (const Particle& p : particleList) {
    EXPECT_EQ(p.startX, l.gameLeft + 3 * l.cellSize - l.particleWidth / 2);
    EXPECT_EQ(p.startY, l.gameTop + 10 * l.cellSize + l.particleHeight / 2);
    EXPECT_GE(p.speed, 60);
    EXPECT_LT(p.speed, 110);
    EXPECT_LT(p.angle, 360);
    EXPECT_EQ(p.age, 0);
  }
  EXPECT_EQ(particleLastFrameOffset, 2 * l.particleHeight);
}

// Over many bursts every speed and every variant of the sheet turns up, and nothing beyond them
// (a variant past the sheet would draw nothing).
TEST_F(ParticleFlight, BurstsUseTheWholeRangeOfSpeedsAndVariants) {
  // 60 bursts make 420 particles, spread over columns 0 to 11 at row 8, which is enough to hit
  // both ends of the speed range and both variants.
  for (int burst = 0; burst < 60; ++burst) burstAt(burst % 12, 8);
  std::set<int32_t> speeds, variants;
  for (const Particle& p : particleList) {
    speeds.insert(p.speed);
    variants.insert(p.variantOffset);
  }
  EXPECT_EQ(*speeds.begin(), 60);
  EXPECT_EQ(*speeds.rbegin(), 109);
  const int32_t width = skinLayout.particleWidth;
  EXPECT_EQ(variants, (std::set<int32_t>{0, width}));
}

}  // namespace
