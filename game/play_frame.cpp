#include "game/play_frame.h"

#include "core/shared_state.h"
#include "game/animations.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/control.h"
#include "game/matching.h"
#include "game/particles.h"
#include "game/rules.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"

void playFrame() {
  const SkinLayout& l = skinLayout;
  const int32_t cellSize = l.cellSize;
  skinPicture(SkinPicture::PlayBackground).Draw(display.backBuffer, 0, 0, 0, 0, 640, 480);
  backStuffStep(Rect{l.gameLeft, l.gameTop, l.gameRight, l.gameBottom});
  playInput();
  gravityStep();
  // Only in Play: the game may have ended in the gravity step, and the one run that draws the
  // first picture of a transition leaves the figure out.
  if (shared.screenState == ScreenState::Play) {
    const Figure& figure = rules.figure;
    for (int i = 0; i < 3; ++i) {
      CellSprite& sprite = animations.figureSprites[static_cast<size_t>(i)];
      placeSprite(sprite, figure.x, figure.y + i * cellSize,
                  figure.colours[static_cast<size_t>(i)]);
      drawCellSprite(sprite);
    }
  }
  removalStep();
  for (int i = 0; i < 3; ++i) {
    CellSprite& sprite = animations.previewSprites[static_cast<size_t>(i)];
    placeSprite(sprite, l.newFigureX + cellSize / 2 + cellSize,
                l.newFigureY + cellSize / 2 + i * cellSize,
                rules.nextFigure[static_cast<size_t>(i)]);
    drawCellSprite(sprite);
  }
  particleStep();
  // Counts up, draws level, score and lines from the digit strip, then raises the level.
  scoreStep();
}
