#include "app/screen_state.h"

#include "frontend/menu.h"
#include "game/play_frame.h"
#include "gfx/video.h"
#include "persist/high_score_view.h"
#include "persist/name_entry.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"
#include "skin/skin_loader.h"

ScreenState screenState = ScreenState::Menu;
uint8_t presentEnabled = 1;
ScreenState transitionTarget = ScreenState::Menu;
int32_t openX = 0;
int32_t openY = 0;
uint32_t lastStepTick = 0;

namespace {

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
    case ScreenState::EnterName:
      playFrame();
      drawNameEntry();
      return true;
    default:
      return false;
  }
}

}  // namespace

void runFrame() {
  if (screenState == ScreenState::Transition) {
    transitionFrame();
  } else {
    runStateFrame(screenState);
  }
  if (presentEnabled == 1) videoPresent();
}

void switchState(ScreenState target) {
  Surface& oldPicture = skinPicture(SkinPicture::OldPicture);
  presentedPicture().Draw(oldPicture, 0, 0, windowRect.left, windowRect.top, windowRect.right,
                          windowRect.bottom);
  menuCursor = 0;
  screenState = ScreenState::Transition;
  transitionTarget = target;
  // Runs while the state already says Transition, so the play frame leaves the falling figure
  // out of the snapshot.
  runStateFrame(target);
  backBuffer.Draw(skinPicture(SkinPicture::NewPicture), 0, 0, 0, 0, 640, 480);
  openX = 0;
  openY = 0;
}

void transitionFrame() {
  presentEnabled = 1;
  Surface& oldPicture = skinPicture(SkinPicture::OldPicture);
  // Bands of zero width or height (first and last steps) simply draw nothing.
  oldPicture.Draw(backBuffer, kCentreX - openX, 0, kCentreX - openX, 0, kCentreX + openX,
                  kCentreY - openY);
  oldPicture.Draw(backBuffer, kCentreX - openX, kCentreY + openY, kCentreX - openX,
                  kCentreY + openY, kCentreX + openX, 480);
  oldPicture.Draw(backBuffer, 0, 0, 0, 0, kCentreX - openX, 480);
  oldPicture.Draw(backBuffer, kCentreX + openX, 0, kCentreX + openX, 0, 640, 480);

  const uint32_t now = platform::tickCount();
  if (now - lastStepTick > kStepInterval) {
    openX += kGrowth;
    lastStepTick = now;
    if (openX > kCentreX) {
      openX = kCentreX;
      screenState = transitionTarget;
    }
    openY += kGrowth;
    if (openY > kCentreY) openY = kCentreY;
  }
  skinPicture(SkinPicture::NewPicture)
      .DrawStretched(backBuffer,
                     Rect{kCentreX - openX, kCentreY - openY, kCentreX + openX, kCentreY + openY},
                     Rect{0, 0, 640, 480});
}

void pauseFrame() {
  skinPicture(SkinPicture::PlayBackground).Draw(backBuffer, 0, 0, 0, 0, 640, 480);
  Surface& pause = skinPicture(SkinPicture::Pause);
  pause.Draw(backBuffer, skinLayout.pauseX, skinLayout.pauseY, 0, 0, pause.width(), pause.height());
}
