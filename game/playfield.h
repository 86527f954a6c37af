#pragma once
#include <array>
#include <cstdint>

constexpr int kColumns = 12;
constexpr int kRows = 18;
constexpr int kCellCount = kColumns * kRows;
// Rows 0 to 2 never match; a cell in row 2 when a figure is due ends the game.
constexpr int kFirstMatchRow = 3;

// 0 empty, 1 to 7 a colour, 255 marked for removal.
using CellValue = uint8_t;
constexpr CellValue kEmpty = 0;
constexpr CellValue kMarked = 255;

// Stored column by column: the cell of column c, row r is at c * 18 + r.
using Playfield = std::array<CellValue, kCellCount>;
constexpr int cellIndex(int column, int row) {
  return column * kRows + row;
}

struct Figure {
  std::array<CellValue, 3> colours{};  // top, middle, bottom
  int32_t x = 0;                       // pixels, always on a column
  int32_t y = 0;                       // pixels, moves by the fall step
};

int colourCount();  // 4 + difficulty
void startGame();
// Ends the game when row 2 holds anything; otherwise brings the next figure in (n: 0 or 1).
void spawnFigure(int n);
bool rowTwoOccupied();
// Top-left corner of preview cell i (0 top).
int32_t previewCellX();
int32_t previewCellY(int i);
