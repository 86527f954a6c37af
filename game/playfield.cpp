#include "game/playfield.h"

#include <algorithm>

#include "core/shared_state.h"
#include "game/animations.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/random.h"
#include "game/rules.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

int colourCount() {
  // "Blocks.bmp" has seven colour rows; a damaged "Config.sav" may hold a larger difficulty,
  // which must not make colours without a picture (or, past 250, the removal mark itself).
  return std::min(4 + static_cast<int>(settings.difficulty), 7);
}

void startGame() {
  resetNameEntry();
  rules.playfield.fill(kEmpty);
  spawnFigure(0);
  spawnFigure(1);
  rules.fallStep = static_cast<uint8_t>(shared.level);
  shared.score = 0;
  rules.pointsWaiting = 0;
  rules.linesToLevel = 50;
  rules.gravityInterval = 60;
  scatterBackStuff();
}

bool rowTwoOccupied() {
  for (int column = 0; column < kColumns; ++column) {
    if (rules.playfield[cellIndex(column, 2)] != kEmpty) return true;
  }
  return false;
}

void spawnFigure(int n) {
  if (rowTwoOccupied()) {
    endGame();
    return;
  }
  rules.fallStep = static_cast<uint8_t>(shared.level);
  const int32_t cell = skinLayout.cellSize;
  Figure& figure = rules.figure;
  figure.x = skinLayout.gameLeft + 5 * cell;
  figure.y = skinLayout.gameTop - 2 * cell;
  // Both figures of a new game are drawn in the same millisecond; n keeps their seeds apart.
  seedRandom(platform::tickCount() + static_cast<uint32_t>(n));
  figure.colours = rules.nextFigure;
  for (int i = 0; i < 3; ++i) {
    CellValue& next = rules.nextFigure[i];
    next = static_cast<CellValue>(1 + randomBelow(colourCount()));
    placeSprite(animations.previewSprites[i], previewCellX(), previewCellY(i), next);
  }
}

int32_t previewCellX() {
  const int32_t cell = skinLayout.cellSize;
  return skinLayout.newFigureX + cell / 2 + cell;
}

int32_t previewCellY(int i) {
  const int32_t cell = skinLayout.cellSize;
  return skinLayout.newFigureY + cell / 2 + i * cell;
}
