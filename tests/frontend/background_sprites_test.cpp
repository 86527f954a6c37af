#include <gtest/gtest.h>

#include <vector>

#include "core/shared_state.h"
#include "frontend/high_score_screens.h"
#include "frontend/menu.h"
#include "game/back_stuff.h"
#include "game/random.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

namespace {

// Outside play the background sprites roam the whole screen, not the playfield: they show up to
// every edge and come back in from the screen's right edge (above the bottom 30 pixels) or top.
struct Screen {
  const char* name;
  ScreenState state;
  void (*draw)();
};

const Screen kScreens[] = {
    {"menu", ScreenState::Menu, menuFrame},
    {"high-score view", ScreenState::HighScores, drawHighScoreView},
};

class BackgroundSprites : public ::testing::Test {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    installFixtureSkin();
    installFixtureText();
    animationMode = AnimationFull;
    seedRandom(7);
  }
  void TearDown() override {
    removeFixtureSkin();
    screenState = ScreenState::Menu;
  }

  // Every sprite parked far outside; only sprite 0 at a chosen place.
  static void only(int32_t x, int32_t y) {
    for (auto& s : backStuff) s = BackStuff{-1000, 1000, 0, 0, 1, 1, 6, 0};
    backStuff[0] = BackStuff{x, y, 0, 0, 1, 1, 6, 0};
  }

  // The frame drawn with no step due, so the sprite stays where it was put.
  std::vector<uint32_t> frameWith(const Screen& screen, int32_t x, int32_t y) {
    only(x, y);
    lastBackStuffTick = clock.now();
    screen.draw();
    return std::vector<uint32_t>(backBuffer.pixels(), backBuffer.pixels() + 640 * 480);
  }

  FakeClock clock{1000};
  ScriptedKeyboard keyboard;
};

TEST_F(BackgroundSprites, ShowUpToEveryEdgeOfTheScreen) {
  const int32_t w = skinLayout.backStuffWidth;
  const int32_t h = skinLayout.backStuffHeight;
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    screenState = screen.state;
    const std::vector<uint32_t> empty = frameWith(screen, -1000, 1000);
    const std::vector<uint32_t> topLeft = frameWith(screen, -w / 2, -h / 2);
    const std::vector<uint32_t> bottomRight = frameWith(screen, 640 - w / 2, 480 - h / 2);
    int leftColumn = 0, topRow = 0, rightColumn = 0, bottomRow = 0;
    for (int i = 0; i < 480; ++i) {
      leftColumn += topLeft[i * 640] != empty[i * 640];
      rightColumn += bottomRight[i * 640 + 639] != empty[i * 640 + 639];
    }
    for (int i = 0; i < 640; ++i) {
      topRow += topLeft[i] != empty[i];
      bottomRow += bottomRight[479 * 640 + i] != empty[479 * 640 + i];
    }
    EXPECT_GT(leftColumn, 0);
    EXPECT_GT(topRow, 0);
    EXPECT_GT(rightColumn, 0);
    EXPECT_GT(bottomRow, 0);
  }
}

TEST_F(BackgroundSprites, ComeBackInFromTheScreensRightEdgeOrTop) {
  const int32_t h = skinLayout.backStuffHeight;
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    screenState = screen.state;
    int fromRight = 0, fromTop = 0;
    for (int trial = 0; trial < 200; ++trial) {
      only(300, -h);  // gone: enters anew at the next step
      clock.advance(11);
      screen.draw();
      const BackStuff& s = backStuff[0];
      if (s.y == -h + s.dy) {
        ++fromTop;
        EXPECT_LT(s.x + s.dx, 640);
      } else {
        ++fromRight;
        ASSERT_EQ(s.x, 640 - s.dx) << "trial " << trial;
        EXPECT_LT(s.y - s.dy, 450) << "trial " << trial;
        EXPECT_GE(s.y - s.dy, 0) << "trial " << trial;
      }
    }
    // Both ways in were taken, or the checks above prove little.
    EXPECT_GT(fromRight, 50);
    EXPECT_GT(fromTop, 50);
  }
}

}  // namespace
