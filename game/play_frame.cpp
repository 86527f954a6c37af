#include "game/play_frame.h"

#include "app/screen_state.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/control.h"
#include "game/matching.h"
#include "game/particles.h"
#include "game/playfield.h"
#include "gfx/video.h"
#include "skin/skin_layout.h"
#include "skin/skin_loader.h"

void playFrame() {
  const SkinLayout& l = skinLayout;
  const int32_t cellSize = l.cellSize;
  skinPicture(SkinPicture::PlayBackground).Draw(backBuffer, 0, 0, 0, 0, 640, 480);
  backStuffStep(Rect{l.gameLeft, l.gameTop, l.gameRight, l.gameBottom});
  playInput();
  gravityStep();
  // Only in Play: the game may have ended in the gravity step, and the one run that draws the
  // first picture of a transition leaves the figure out.
  if (screenState == ScreenState::Play) {
    for (int i = 0; i < 3; ++i) {
      CellSprite& sprite = figureSprites[static_cast<size_t>(i)];
      placeSprite(sprite, figure.x, figure.y + i * cellSize,
                  figure.colours[static_cast<size_t>(i)]);
      drawCellSprite(sprite);
    }
  }
  removalStep();
  for (int i = 0; i < 3; ++i) {
    CellSprite& sprite = previewSprites[static_cast<size_t>(i)];
    placeSprite(sprite, l.newFigureX + cellSize / 2 + cellSize,
                l.newFigureY + cellSize / 2 + i * cellSize, nextFigure[static_cast<size_t>(i)]);
    drawCellSprite(sprite);
  }
  particleStep();
  // Counts up, draws level, score and lines from the digit strip, then raises the level.
  scoreStep();
}
