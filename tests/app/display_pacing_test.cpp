// Frames are paced to the display, but the game's timed steps keep their own speed: whatever the
// refresh rate, each step comes every interval + 1 milliseconds on average, as it did when the
// game ran flat out.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/screen_state.h"
#include "core/shared_state.h"
#include "game/control.h"
#include "game/matching.h"
#include "gfx/video.h"
#include "support/case_name.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/rules_fixture.h"
#include "support/state_names.h"

namespace {

constexpr uint32_t kStart = 10000;
constexpr uint32_t kSpan = 3000;

struct PacingCase {
  const char* label;
  uint32_t frameMilliseconds;
};

void PrintTo(const PacingCase& c, std::ostream* out) {
  *out << c.label;
}

class DisplayPacing : public ::testing::TestWithParam<PacingCase> {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    installFixtureSkin();
    resetGameRules();
  }
  void TearDown() override { removeFixtureSkin(); }

  // Runs `frame` once per refresh over about kSpan milliseconds.
  void runFrames(const std::function<void()>& frame) {
    for (uint32_t t = 0; t <= kSpan; t += GetParam().frameMilliseconds) {
      clock.set(kStart + t);
      frame();
      lastFrame = t;
    }
  }

  // Within one step of what a game running flat out would have done by the last frame.
  void expectSteps(int steps, uint32_t interval) const {
    const double ideal = static_cast<double>(lastFrame) / (interval + 1);
    EXPECT_LE(std::fabs(steps - ideal), 1.0) << steps << " steps, ideal " << ideal;
  }

  FakeClock clock{kStart};
  uint32_t lastFrame = 0;
};

TEST_P(DisplayPacing, GravityFallsAtItsOwnSpeed) {
  putFigure(5, 0);
  fallStep = 1;
  gravityInterval = 60;
  playControl.lastGravityTick = kStart;
  const int32_t top = figure.y;
  runFrames(gravityStep);
  expectSteps(figure.y - top, 60);
}

TEST_P(DisplayPacing, TheScoreCountsUpAtItsOwnSpeed) {
  pointsWaiting = 10000;
  score = 0;
  scoreCounter.lastTick = kStart;
  runFrames(scoreStep);
  expectSteps(score, kScoreCountInterval);
}

TEST_P(DisplayPacing, TheZoomTakesItsOwnTime) {
  screenState = ScreenState::Menu;
  switchState(ScreenState::Pause);
  lastStepTick = kStart;
  uint32_t finished = 0;
  runFrames([&] {
    if (finished == 0 && screenState == ScreenState::Transition) {
      runFrame();
      if (screenState != ScreenState::Transition) finished = clock.now() - kStart;
    }
  });
  // Sixteen steps of 20 pixels, one every 6 ms, open the picture to its full width; the
  // seventeenth hands over, seen at the first refresh from that moment on.
  EXPECT_GE(finished, 17u * 6u);
  EXPECT_LT(finished, 17u * 6u + GetParam().frameMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(Rates, DisplayPacing,
                         ::testing::Values(PacingCase{"flat out, 1 ms", 1}, PacingCase{"144 Hz", 7},
                                           PacingCase{"60 Hz", 17}, PacingCase{"50 Hz", 20},
                                           PacingCase{"30 Hz", 33}),
                         LabelName());

}  // namespace
