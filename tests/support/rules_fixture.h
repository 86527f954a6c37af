#pragma once
#include <cstdint>
#include <initializer_list>

#include "game/playfield.h"

// Puts every value of the game rules back to a known start: a 20-pixel grid at (100, 60), an
// empty field, no latches or timers, level 1, difficulty 0, state Play, the default keys.
void resetGameRules();

struct PlacedCell {
  int column;
  int row;
  CellValue value;
};
void placeCells(std::initializer_list<PlacedCell> cells);

// Puts the falling figure in a column with its top cell at a row (pixels exact).
void putFigure(int column, int topRow, int32_t extraPixels = 0);
int figureColumn();
