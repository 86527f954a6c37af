#include "game/playfield.h"

#include <algorithm>

#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/control.h"
#include "game/matching.h"
#include "game/random.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

Playfield playfield{};
Figure figure;
std::array<CellValue, 3> nextFigure{};
int8_t level = 1;

int colourCount() {
  // "Blocks.bmp" has seven colour rows; a damaged "Config.sav" may hold a larger difficulty,
  // which must not make colours without a picture (or, past 250, the removal mark itself).
  return std::min(4 + static_cast<int>(difficulty), 7);
}

void startGame() {
  resetNameEntry();
  playfield.fill(kEmpty);
  spawnFigure(0);
  spawnFigure(1);
  fallStep = static_cast<uint8_t>(level);
  score = 0;
  pointsWaiting = 0;
  linesToLevel = 50;
  gravityInterval = 60;
  scatterBackStuff();
}

bool rowTwoOccupied() {
  for (int column = 0; column < kColumns; ++column) {
    if (playfield[cellIndex(column, 2)] != kEmpty) return true;
  }
  return false;
}

void spawnFigure(int n) {
  if (rowTwoOccupied()) {
    endGame();
    return;
  }
  fallStep = static_cast<uint8_t>(level);
  const int32_t cell = skinLayout.cellSize;
  figure.x = skinLayout.gameLeft + 5 * cell;
  figure.y = skinLayout.gameTop - 2 * cell;
  // Both figures of a new game are drawn in the same millisecond; n keeps their seeds apart.
  seedRandom(platform::tickCount() + static_cast<uint32_t>(n));
  figure.colours = nextFigure;
  for (int i = 0; i < 3; ++i) {
    nextFigure[i] = static_cast<CellValue>(1 + randomBelow(colourCount()));
    placeSprite(previewSprites[i], previewCellX(), previewCellY(i), nextFigure[i]);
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
