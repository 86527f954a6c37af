/*
 * Runs each frame of the current screen and the zoom between screens. switchState copies the
 * picture on show into OldPicture, draws the target screen's first frame into the back buffer,
 * copies that into NewPicture and sets the state to Transition. transitionFrame then draws the old
 * picture around a centred opening and stretches the new picture into it, one step every 5 ticks,
 * until the target becomes the state. The transition record, shared.screenState and
 * shared.presentEnabled are shared between the steps.
 */
#include "app/screen_state.h"

#include "core/state_records.h"
#include "core/step_timer.h"
#include "frontend/high_score_screens.h"
#include "frontend/menu.h"
#include "frontend/name_box_pad.h"
#include "game/play_frame.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

TransitionState transition;

namespace {

RegisteredRecord<TransitionState> registration{transition};

constexpr int32_t kCentreX = 320;
constexpr int32_t kCentreY = 240;
constexpr int32_t kGrowth = 20;
constexpr uint32_t kStepInterval = 5;

// The frames of the states a screen can be switched to; false for any other value.
bool runStateFrame(ScreenState state) {
  switch (state) {
    case ScreenState::Menu:
      menuFrame();
      return true;
    case ScreenState::Play:
      playFrame();
      return true;
    case ScreenState::Pause:
      pauseFrame();
      return true;
    case ScreenState::HighScores:
      drawHighScoreView();
      return true;
    // The play frame is drawn underneath, then pad input for the name box, then the box over the
    // game.
    case ScreenState::EnterName:
      playFrame();
      nameBoxPadInput();
      drawNameEntry();
      return true;
    // Transition lands here, so a switch to Transition would draw nothing into the snapshot.
    default:
      return false;
  }
}

}  // namespace

void runFrame() {
  if (shared.screenState == ScreenState::Transition) {
    transitionFrame();
  } else {
    runStateFrame(shared.screenState);
  }
  // transitionFrame sets the flag to 1, so the zoom is always presented.
  if (shared.presentEnabled == 1) videoPresent();
}

void switchState(ScreenState target) {
  Surface& oldPicture = skinPicture(SkinPicture::OldPicture);
  const Rect& shown = display.windowRect;
  // The shown part of the window is copied to the top left of OldPicture.
  presentedPicture().Draw(oldPicture, 0, 0, shown.left, shown.top, shown.right, shown.bottom);
  menu.menuCursor = 0;
  shared.screenState = ScreenState::Transition;
  transition.transitionTarget = target;
  // Runs while the state already says Transition, so the play frame leaves the falling figure
  // out of the snapshot.
  runStateFrame(target);
  display.backBuffer.Draw(skinPicture(SkinPicture::NewPicture), 0, 0, 0, 0, 640, 480);
  transition.openX = 0;
  transition.openY = 0;
}

void transitionFrame() {
  shared.presentEnabled = 1;
  TransitionState& t = transition;
  Surface& backBuffer = display.backBuffer;
  Surface& oldPicture = skinPicture(SkinPicture::OldPicture);
  // Bands of zero width or height (first and last steps) simply draw nothing.
  oldPicture.Draw(backBuffer, kCentreX - t.openX, 0, kCentreX - t.openX, 0, kCentreX + t.openX,
                  kCentreY - t.openY);
  oldPicture.Draw(backBuffer, kCentreX - t.openX, kCentreY + t.openY, kCentreX - t.openX,
                  kCentreY + t.openY, kCentreX + t.openX, 480);
  oldPicture.Draw(backBuffer, 0, 0, 0, 0, kCentreX - t.openX, 480);
  oldPicture.Draw(backBuffer, kCentreX + t.openX, 0, kCentreX + t.openX, 0, 640, 480);

  // Each step adds 20 to both halves: openY stops at 240 after 12 steps, openX reaches 320 at step
  // 16, and step 17 takes it past 320, clamps it and ends the zoom.
  const uint32_t now = platform::tickCount();
  while (shared.screenState == ScreenState::Transition &&
         stepDue(t.lastStepTick, now, kStepInterval)) {
    t.openX += kGrowth;
    if (t.openX > kCentreX) {
      t.openX = kCentreX;
      shared.screenState = t.transitionTarget;
    }
    t.openY += kGrowth;
    if (t.openY > kCentreY) t.openY = kCentreY;
  }
  // At a full opening of 320 by 240 the new picture is drawn at its own 640 by 480 size.
  skinPicture(SkinPicture::NewPicture)
      .DrawStretched(
          backBuffer,
          Rect{kCentreX - t.openX, kCentreY - t.openY, kCentreX + t.openX, kCentreY + t.openY},
          Rect{0, 0, 640, 480});
}

void pauseFrame() {
  Surface& backBuffer = display.backBuffer;
  // Only the play background and the pause picture are drawn; the pause picture goes where the
  // skin's layout places it.
  skinPicture(SkinPicture::PlayBackground).Draw(backBuffer, 0, 0, 0, 0, 640, 480);
  Surface& pause = skinPicture(SkinPicture::Pause);
  pause.Draw(backBuffer, skinLayout.pauseX, skinLayout.pauseY, 0, 0, pause.width(), pause.height());
}
