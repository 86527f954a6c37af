/*
 * Moves and draws the background sprites. scatterBackStuff gives every sprite a random place,
 * look, speed and frame delay, and stores the last frame offset that the steps share.
 * backStuffStep then runs every 10-tick step that has fallen due and draws each sprite clipped to
 * the given area. A sprite drifts left and down. Once it falls below the area it is put at minus
 * its height, and the next step respawns it.
 */
#include "game/back_stuff.h"

#include "core/shared_state.h"
#include "core/step_timer.h"
#include "game/animations.h"
#include "game/random.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

namespace {

constexpr uint32_t kStepInterval = 10;

void newLook(BackStuff& s, const SkinLayout& l) {
  // The offset is a whole multiple of the sprite width, so it always selects a column of the
  // picture.
  s.variantOffset = randomBelow(l.backStuffFramesX + 1) * l.backStuffWidth;
  s.frameOffset = 0;
}

uint8_t oneToThree() {
  return static_cast<uint8_t>(1 + randomBelow(3));
}
uint8_t frameDelay() {
  return static_cast<uint8_t>(randomBelow(7));
}

bool wholePicture(const Rect& area) {
  return area.left == 0 && area.top == 0 && area.right == 640 && area.bottom == 480;
}

// Coordinates are absolute picture coordinates even for the game area: a sprite entering at the
// top starts above the picture and shows once it drifts into the area.
void respawn(BackStuff& s, const Rect& area, const SkinLayout& l) {
  if (randomBelow(2) != 0) {
    s.x = randomBelow(area.right);
    s.y = -l.backStuffHeight;
  } else {
    s.x = area.right;
    // On the whole picture the entry height stays below 450 rather than the full bottom.
    s.y = randomBelow(wholePicture(area) ? 450 : area.bottom);
  }
  newLook(s, l);
  s.frameCounter = 0;
  s.frameDelay = frameDelay();
  s.dx = oneToThree();
  s.dy = oneToThree();
}

void step(BackStuff& s, const Rect& area, const SkinLayout& l) {
  // This catches the sprite that the last line of the previous step sent above the area, and
  // respawns it before it moves.
  if (s.x == -l.backStuffWidth || s.y == -l.backStuffHeight) respawn(s, area, l);
  ++s.frameCounter;
  if (s.frameCounter > s.frameDelay) {
    s.frameCounter = 0;
    s.frameOffset += l.backStuffHeight;
    // Frames go down the picture one sprite height at a time and wrap past the stored last offset;
    // with 4 frame rows of height 30 that limit is 90.
    if (s.frameOffset > animations.backStuffLastFrameOffset) s.frameOffset = 0;
  }
  s.x -= s.dx;
  s.y += s.dy;
  if (s.y - l.backStuffHeight > area.bottom) s.y = -l.backStuffHeight;
}

}  // namespace

void scatterBackStuff() {
  const SkinLayout& l = skinLayout;
  const bool inPlay = shared.screenState == ScreenState::Play;
  for (auto& s : animations.backStuff) {
    if (inPlay) {
      s.x = l.gameLeft + randomBelow(l.gameRight - l.gameLeft);
      s.y = l.gameTop + randomBelow(l.gameBottom - l.gameTop);
    } else {
      s.x = randomBelow(640);
      s.y = randomBelow(480);
    }
    newLook(s, l);
    s.dx = oneToThree();
    s.dy = oneToThree();
    s.frameDelay = frameDelay();
    s.frameCounter = 0;
  }
  animations.backStuffLastFrameOffset = (l.backStuffFramesY - 1) * l.backStuffHeight;
}

void backStuffStep(const Rect& area) {
  const int8_t mode = settings.animationMode;
  if (mode != AnimationBkStuff && mode != AnimationFull) return;
  const SkinLayout& l = skinLayout;
  Surface& picture = skinPicture(SkinPicture::BackStuff);
  picture.SetClip(area.left, area.top, area.right, area.bottom);
  const uint32_t now = platform::tickCount();
  Animations& a = animations;
  // Each step that has fallen due runs, so sprite speed follows elapsed time rather than frame
  // rate.
  while (stepDue(a.lastBackStuffTick, now, kStepInterval)) {
    for (auto& s : a.backStuff) step(s, area, l);
  }
  for (const auto& s : a.backStuff) {
    picture.DrawClipped(display.backBuffer, s.x, s.y, s.variantOffset, s.frameOffset,
                        s.variantOffset + l.backStuffWidth, s.frameOffset + l.backStuffHeight);
  }
}
