#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/shared_state.h"
#include "game/back_stuff.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/state_names.h"

namespace {

class BackStuffDrift : public ::testing::Test {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    installFixtureSkin();
    animationMode = AnimationFull;
    screenState = ScreenState::Menu;
    scatterBackStuff();
    lastBackStuffTick = clock.now();
    std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
  }
  void TearDown() override {
    removeFixtureSkin();
    animationMode = AnimationFull;
    screenState = ScreenState::Menu;
  }

  // Every sprite parked far outside; only sprite 0 at a chosen place.
  void only(int32_t x, int32_t y, uint8_t dx, uint8_t dy) {
    for (auto& s : backStuff) s = BackStuff{-1000, 1000, 0, 0, 1, 1, 6, 0};
    backStuff[0] = BackStuff{x, y, 0, 0, dx, dy, 0, 0};
  }
  int drawnPixels() const {
    return static_cast<int>(std::count_if(backBuffer.pixels(), backBuffer.pixels() + 640 * 480,
                                          [](uint32_t p) { return p != 0; }));
  }

  Rect gameArea() const {
    const SkinLayout& l = skinLayout;
    return Rect{l.gameLeft, l.gameTop, l.gameRight, l.gameBottom};
  }

  FakeClock clock{1000};
};

TEST_F(BackStuffDrift, StepsLeftAndDownOnlyAfterMoreThanTenMilliseconds) {
  only(300, 200, 2, 3);
  clock.advance(10);
  backStuffStep(gameArea());
  EXPECT_EQ(backStuff[0].x, 300);
  clock.advance(1);
  backStuffStep(gameArea());
  EXPECT_EQ(backStuff[0].x, 298);
  EXPECT_EQ(backStuff[0].y, 203);
  EXPECT_EQ(backStuff[0].frameOffset, 16);  // frame delay 0: a new frame every step
}

TEST_F(BackStuffDrift, OnlyTheModesWithBackgroundSpritesDrawThem) {
  const struct {
    int8_t mode;
    bool drawn;
  } cases[] = {{AnimationBkStuff, true},
               {AnimationBlox, false},
               {AnimationFull, true},
               {AnimationDisabled, false}};
  for (const auto& c : cases) {
    animationMode = c.mode;
    only(300, 200, 1, 1);
    std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
    // One step due since the last one, whatever the mode before left the timer at.
    animations.lastBackStuffTick = clock.now();
    clock.advance(11);
    backStuffStep(gameArea());
    EXPECT_EQ(drawnPixels() > 0, c.drawn) << int{c.mode};
    EXPECT_EQ(backStuff[0].x, c.drawn ? 299 : 300) << int{c.mode};
  }
}

TEST_F(BackStuffDrift, CutAtTheAreaEdge) {
  only(skinLayout.gameLeft - 8, 200, 1, 1);
  backStuffStep(gameArea());  // no step due: drawn where it is
  const Rect area = gameArea();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < area.left; ++x) ASSERT_EQ(backBuffer.pixels()[y * 640 + x], 0u);
  EXPECT_GT(drawnPixels(), 0);
  const Rect& clip = skinPicture(SkinPicture::BackStuff).clip();
  EXPECT_EQ(clip.left, area.left);
  EXPECT_EQ(clip.bottom, area.bottom);
}

TEST_F(BackStuffDrift, StartsAnewAfterSinkingBelowTheArea) {
  const int32_t height = skinLayout.backStuffHeight;
  // Still partly over the area's bottom edge: it sinks on.
  only(300, skinLayout.gameBottom - 5, 1, 2);
  clock.advance(11);
  backStuffStep(gameArea());
  EXPECT_EQ(backStuff[0].y, skinLayout.gameBottom - 3);
  only(300, skinLayout.gameBottom + height - 1, 1, 2);
  clock.advance(11);
  backStuffStep(gameArea());
  EXPECT_EQ(backStuff[0].y, -height);
  clock.advance(11);
  backStuffStep(gameArea());
  // Entered again at the top (y = -height, then one step down) or at the area's right edge.
  const BackStuff& s = backStuff[0];
  EXPECT_GE(s.dx, 1);
  EXPECT_LE(s.dx, 3);
  const bool fromTop = s.y == -height + s.dy;
  const bool fromRight = s.x == skinLayout.gameRight - s.dx;
  EXPECT_TRUE(fromTop || fromRight) << s.x << "," << s.y;
}

// Every look of the sheet turns up over a few scatters, and none past its last column (which would
// draw nothing).
TEST_F(BackStuffDrift, ScatteredSpritesTakeEveryLookOfTheSheetAndNoOther) {
  std::set<int32_t> looks;
  for (int scatter = 0; scatter < 10; ++scatter) {
    scatterBackStuff();
    for (const BackStuff& s : backStuff) looks.insert(s.variantOffset);
  }
  const int32_t width = skinLayout.backStuffWidth;
  std::set<int32_t> sheet;
  for (int32_t column = 0; column <= skinLayout.backStuffFramesX; ++column) {
    sheet.insert(column * width);
  }
  EXPECT_EQ(looks, sheet);
}

// A sprite that drifted out comes back as a new one, not as the same look again.
TEST_F(BackStuffDrift, ASpriteComingBackInTakesAnyLookOfTheSheet) {
  std::set<int32_t> looks;
  for (int entry = 0; entry < 30; ++entry) {
    only(300, -skinLayout.backStuffHeight, 1, 1);
    clock.advance(11);
    backStuffStep(gameArea());
    looks.insert(backStuff[0].variantOffset);
  }
  EXPECT_EQ(looks.size(), static_cast<size_t>(skinLayout.backStuffFramesX + 1));
}

// Half the sprites coming back drift in over the top, half from the right.
TEST_F(BackStuffDrift, SpritesComeBackInOverTheTopAsOftenAsFromTheRight) {
  const int32_t height = skinLayout.backStuffHeight;
  int fromTop = 0;
  for (int entry = 0; entry < 400; ++entry) {
    only(300, -height, 1, 1);
    clock.advance(11);
    backStuffStep(gameArea());
    fromTop += backStuff[0].y == -height + backStuff[0].dy;
  }
  EXPECT_GT(fromTop, 160);
  EXPECT_LT(fromTop, 240);
}

TEST_F(BackStuffDrift, ScatterUsesTheGameAreaOnlyInPlay) {
  screenState = ScreenState::Play;
  scatterBackStuff();
  const SkinLayout& l = skinLayout;
  for (const BackStuff& s : backStuff) {
    EXPECT_GE(s.x, l.gameLeft);
    EXPECT_LT(s.x, l.gameRight);
    EXPECT_GE(s.y, l.gameTop);
    EXPECT_LT(s.y, l.gameBottom);
    EXPECT_GE(s.dy, 1);
    EXPECT_LE(s.frameDelay, 6);
  }
  EXPECT_EQ(backStuffLastFrameOffset, l.backStuffHeight);
}

}  // namespace
