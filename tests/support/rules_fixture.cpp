/*
 * Sets the rule records to a fixed start, then lets tests put cells and the falling figure on that
 * grid by column and row.
 */
#include "support/rules_fixture.h"

#include "core/shared_state.h"
#include "game/control.h"
#include "game/matching.h"
#include "input/key_bindings.h"
#include "input/keyboard.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/state_names.h"

void resetGameRules() {
  skinLayout.cellSize = 20;
  skinLayout.gameLeft = 100;
  skinLayout.gameTop = 60;
  // The grid is 12 columns by 18 rows: right edge 100 + 240 = 340, bottom 60 + 360 = 420.
  skinLayout.gameRight = 100 + 12 * 20;
  skinLayout.gameBottom = 60 + 18 * 20;
  skinLayout.newFigureX = 400;
  skinLayout.newFigureY = 80;
  playfield.fill(kEmpty);
  figure = Figure{};
  nextFigure = {};
  level = 1;
  fallStep = 1;
  gravityInterval = 60;
  playControl = PlayControl{};
  matchMarks.fill(0);
  score = 0;
  pointsWaiting = 0;
  removedCellCount = 0;
  linesToLevel = 50;
  removal = RemovalStep{};
  scoreCounter = ScoreCounter{};
  difficulty = 0;
  keyBindings = kDefaultKeyBindings;
  Keyboard::state.fill(0);
  nameBuffer = NameBuffer{};
  screenState = ScreenState::Play;
}

void placeCells(std::initializer_list<PlacedCell> cells) {
  for (const PlacedCell& cell : cells) playfield[cellIndex(cell.column, cell.row)] = cell.value;
}

void putFigure(int column, int topRow, int32_t extraPixels) {
  // On the reset grid, column 2, row 3 and extra 5 give x = 100 + 40 = 140 and y = 60 + 60 + 5 =
  // 125.
  figure.x = skinLayout.gameLeft + column * skinLayout.cellSize;
  figure.y = skinLayout.gameTop + topRow * skinLayout.cellSize + extraPixels;
}

int figureColumn() {
  // Integer division drops any part-cell offset: x = 150 gives (150 - 100) / 20 = column 2.
  return (figure.x - skinLayout.gameLeft) / skinLayout.cellSize;
}
