/*
 * Tests the zoom between screens on headless video with a fixture skin. switchState copies the
 * screen on view into OldPicture, draws the target into NewPicture and enters Transition. Each
 * runFrame then widens a centred opening through which NewPicture shows over OldPicture, and
 * presents the result. A step adds 20 pixels to each half-size, but only once at least 6 ms have
 * passed since the last step. Height stops at 240 after 12 steps, width reaches 320 after 16, and
 * the 17th step hands over to the target state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/screen_state.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/state_names.h"

namespace {

// Old and new screens use distinct colours, so each pixel tells which picture it came from.
constexpr uint32_t kOld = 0x00AA0000;
constexpr uint32_t kNew = 0x000000BB;

Surface& picture(SkinPicture p) {
  return skinPicture(p);
}
// Surfaces are row-major, with width pixels per row.
uint32_t pixel(const Surface& s, int x, int y) {
  return s.pixels()[y * s.width() + x];
}

class Transition : public ::testing::Test {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    installFixtureSkin();
    screenState = ScreenState::Menu;
    presentEnabled = 1;
    // The clock starts at 1000, so the first frame is already more than 6 ms past this tick and
    // steps at once.
    lastStepTick = 0;
  }
  void TearDown() override { removeFixtureSkin(); }

  // The state's own frame is not under test: a transition into Pause draws the fixture's pause
  // screen, which is all blue here.
  void paintPauseScreenBlue() {
    // Blanking the Pause picture leaves only the blue background, so the whole target screen is
    // kNew.
    std::fill_n(picture(SkinPicture::PlayBackground).pixels(), 640 * 480, kNew);
    picture(SkinPicture::Pause).Destroy();
  }

  FakeClock clock{1000};
};

TEST_F(Transition, GrowsFromTheFirstFrameAndHandsOverOnTheSeventeenth) {
  paintPauseScreenBlue();
  std::fill_n(primarySurface.pixels(), 640 * 480, kOld);
  switchState(ScreenState::Pause);
  EXPECT_EQ(screenState, ScreenState::Transition);
  EXPECT_EQ(transitionTarget, ScreenState::Pause);
  EXPECT_EQ(pixel(picture(SkinPicture::OldPicture), 5, 5), kOld);
  EXPECT_EQ(pixel(picture(SkinPicture::NewPicture), 5, 5), kNew);

  presentEnabled = 0;
  runFrame();
  // runFrame turns presenting back on.
  EXPECT_EQ(presentEnabled, 1);
  // After one step the half-sizes are 20, so the opening spans x 300 to 339 and y 220 to 259
  // around the centre (320, 240).
  EXPECT_EQ(openX, 20);
  EXPECT_EQ(openY, 20);
  EXPECT_EQ(pixel(backBuffer, 320, 240), kNew);
  EXPECT_EQ(pixel(backBuffer, 300, 220), kNew);
  EXPECT_EQ(pixel(backBuffer, 299, 240), kOld);
  EXPECT_EQ(pixel(backBuffer, 320, 260), kOld);
  EXPECT_EQ(pixel(primarySurface, 320, 240), kNew);  // presented

  // Frames closer than 6 ms keep the opening as it is.
  clock.advance(5);
  runFrame();
  EXPECT_EQ(openX, 20);

  for (int frame = 2; frame <= 16; ++frame) {
    clock.advance(6);
    runFrame();
    ASSERT_EQ(screenState, ScreenState::Transition) << frame;
  }
  // Sixteen steps of 20 reach the full 320 by 240 half-sizes, yet the state still waits for one
  // more step.
  EXPECT_EQ(openX, 320);
  EXPECT_EQ(openY, 240);
  clock.advance(6);
  runFrame();
  EXPECT_EQ(screenState, ScreenState::Pause);
  EXPECT_EQ(openX, 320);
  EXPECT_TRUE(std::all_of(backBuffer.pixels(), backBuffer.pixels() + 640 * 480,
                          [](uint32_t p) { return p == kNew; }));
}

TEST_F(Transition, HeightStopsAtTwelveStepsWhileTheSidesStillShowTheOldPicture) {
  paintPauseScreenBlue();
  std::fill_n(primarySurface.pixels(), 640 * 480, kOld);
  switchState(ScreenState::Pause);
  for (int step = 1; step <= 13; ++step) {
    clock.advance(6);
    runFrame();
  }
  EXPECT_EQ(openY, 240);
  // After 13 steps the height is capped at 240 while the width is 13 * 20 = 260. Columns 60 to 579
  // show the new picture, while columns 59 and 580 still show the old one.
  EXPECT_EQ(openX, 260);
  EXPECT_EQ(pixel(backBuffer, 320, 0), kNew);
  EXPECT_EQ(pixel(backBuffer, 59, 240), kOld);
  EXPECT_EQ(pixel(backBuffer, 580, 240), kOld);
}

TEST_F(Transition, PauseShowsOnlyTheBackgroundAndThePausePicture) {
  screenState = ScreenState::Pause;
  runFrame();
  const Surface& pause = picture(SkinPicture::Pause);
  const Surface& background = picture(SkinPicture::PlayBackground);
  const int px = skinLayout.pauseX, py = skinLayout.pauseY;
  for (int y = 0; y < 480; y += 7) {
    for (int x = 0; x < 640; x += 5) {
      const bool inPause = x >= px && x < px + pause.width() && y >= py && y < py + pause.height();
      const uint32_t p = inPause ? pixel(pause, x - px, y - py) : 0;
      // Pixels of the pause picture with value 0 are see-through and show the background.
      ASSERT_EQ(pixel(backBuffer, x, y), p != 0 ? p : pixel(background, x, y)) << x << "," << y;
    }
  }
}

}  // namespace
