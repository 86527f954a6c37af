/*
 * Animates and draws single cells from the block picture. placeSprite picks the colour row, and
 * resetSpriteAnimation sets the last frame from the layout. drawCellSprite advances the animation
 * while cell animation is on, then draws. An idle sprite stays on frame 0 and draws a number each
 * step until the number is 50. It then plays once forward, or forward and back, depending on the
 * skin's blockAnimation, and returns to idle with trigger 1.
 */
#include "game/cell_sprites.h"

#include "core/step_timer.h"
#include "game/animations.h"
#include "game/random.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

namespace {

constexpr uint8_t kPlaying = 50;
constexpr uint32_t kRunInterval = 50;
constexpr uint32_t kSwingInterval = 150;

bool cellAnimationOn() {
  return settings.animationMode == AnimationBlox || settings.animationMode == AnimationFull;
}

// Idle sprites draw a fresh number every step; the one that happens to draw 50 starts playing.
void idleStep(CellSprite& sprite, int32_t cellSize) {
  sprite.trigger = static_cast<uint8_t>(randomBelow(100));
  // Resetting the step to one cell forward lets the swing mode, which ends with a negative step,
  // start its next play going up again.
  sprite.frameStep = cellSize;
}

void animate(CellSprite& sprite) {
  const int32_t cellSize = skinLayout.cellSize;
  const uint32_t now = platform::tickCount();
  if (skinLayout.blockAnimation == 0) {
    // Frames 1 to last, once, then back to frame 0.
    while (stepDue(sprite.lastTick, now, kRunInterval)) {
      if (sprite.trigger != kPlaying) {
        idleStep(sprite, cellSize);
        continue;
      }
      // With 4 frames of 32 pixels the last offset is 96, so offsets 32, 64 and 96 show frames 1
      // to 3, and 128 wraps to 0.
      sprite.frameOffset += sprite.frameStep;
      if (sprite.frameOffset > sprite.lastFrameOffset) {
        sprite.frameOffset = 0;
        sprite.trigger = 1;
      }
    }
    return;
  }
  // Forth to the last frame, which shows twice, and back down to frame 0.
  while (stepDue(sprite.lastTick, now, kSwingInterval)) {
    if (sprite.trigger != kPlaying) {
      idleStep(sprite, cellSize);
      continue;
    }
    // With 4 frames of 32 pixels the offsets run 32, 64, 96. Then 128 clamps to 96 and the step
    // turns to -32, so frame 3 shows twice. Offsets 64, 32 and 0 follow, and an offset below one
    // cell ends the play.
    sprite.frameOffset += sprite.frameStep;
    if (sprite.frameOffset > sprite.lastFrameOffset) {
      sprite.frameOffset = sprite.lastFrameOffset;
      sprite.frameStep = -cellSize;
    }
    if (sprite.frameOffset < cellSize) {
      sprite.frameOffset = 0;
      sprite.trigger = 1;
    }
  }
}

}  // namespace

void placeSprite(CellSprite& sprite, int32_t x, int32_t y, CellValue colour) {
  sprite.x = x;
  sprite.y = y;
  // Colour values start at 1, so colour 1 uses picture row 0 and colour 3 starts two cell sizes
  // down.
  sprite.colourOffset = (static_cast<int32_t>(colour) - 1) * skinLayout.cellSize;
}

void resetSpriteAnimation(CellSprite& sprite) {
  sprite.trigger = 0;
  sprite.frameOffset = 0;
  sprite.lastFrameOffset = (skinLayout.blockFrames - 1) * skinLayout.cellSize;
}

void resetAllSprites() {
  for (auto& sprite : animations.figureSprites) resetSpriteAnimation(sprite);
  for (auto& sprite : animations.previewSprites) resetSpriteAnimation(sprite);
  for (auto& sprite : animations.gridSprites) resetSpriteAnimation(sprite);
}

void drawCellSprite(CellSprite& sprite) {
  if (cellAnimationOn()) {
    animate(sprite);
  } else {
    // With animation off every sprite shows frame 0, and its timer does not advance.
    sprite.frameOffset = 0;
  }
  const int32_t cellSize = skinLayout.cellSize;
  int32_t top = sprite.colourOffset;
  // A cell reaching above the game top is cut there: the source top moves down by the hidden
  // height. For a cell 10 pixels above, only its lower cellSize - 10 rows draw. The sprite's y is
  // also moved to the edge.
  if (sprite.clipAtTop && sprite.y < skinLayout.gameTop) {
    top += skinLayout.gameTop - sprite.y;
    sprite.y = skinLayout.gameTop;
  }
  // A cell wholly above the edge leaves an empty or inverted rectangle, which draws nothing.
  skinPicture(SkinPicture::Blocks)
      .Draw(display.backBuffer, sprite.x, sprite.y, sprite.frameOffset, top,
            sprite.frameOffset + cellSize, sprite.colourOffset + cellSize);
}
