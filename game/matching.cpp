/*
 * Finds runs of three equal cells and removes them one row at a time with a slide. findMatches
 * marks each run, counts points and lines, turns marked cells into kMarked and throws particles.
 * removalStep takes the topmost row holding marked cells and draws the cells above it shifted down
 * by slideOffset, which gravityStep grows. Once the slide nears a full cell, those columns shift
 * down one row and findMatches runs again, so chains continue. The row, columns and offset stay in
 * rules.removal between calls.
 */
#include "game/matching.h"

#include <algorithm>

#include "audio/sound.h"
#include "game/animations.h"
#include "game/cell_sprites.h"
#include "game/particles.h"
#include "game/rules.h"
#include "skin/skin_layout.h"

namespace {

CellValue cellAt(int column, int row) {
  return rules.playfield[cellIndex(column, row)];
}

// Compared as plain bytes on purpose: cells already marked 255 and still waiting for their row's
// removal step form triples among themselves and are counted again.
void markTriple(int c1, int r1, int c2, int r2, int c3, int r3) {
  const CellValue value = cellAt(c1, r1);
  if (value == kEmpty || cellAt(c2, r2) != value || cellAt(c3, r3) != value) return;
  rules.matchMarks[cellIndex(c1, r1)] = 1;
  rules.matchMarks[cellIndex(c2, r2)] = 1;
  rules.matchMarks[cellIndex(c3, r3)] = 1;
}

void searchRuns() {
  for (int c = 0; c < kColumns; ++c) {
    // Every triple keeps to rows kFirstMatchRow and below, so cells above that row take part in no
    // run.
    for (int r = kFirstMatchRow + 1; r < kRows - 1; ++r) markTriple(c, r - 1, c, r, c, r + 1);
  }
  // Longer runs are covered by overlapping triples: four in a row marks cells 0 to 2 and 1 to 3.
  for (int c = 1; c < kColumns - 1; ++c) {
    for (int r = kFirstMatchRow; r < kRows; ++r) markTriple(c - 1, r, c, r, c + 1, r);
  }
  for (int c = 1; c < kColumns - 1; ++c) {
    for (int r = kFirstMatchRow + 1; r < kRows - 1; ++r) {
      markTriple(c - 1, r - 1, c, r, c + 1, r + 1);
      // The second call tests the other diagonal, from upper right to lower left.
      markTriple(c + 1, r - 1, c, r, c - 1, r + 1);
    }
  }
}

void drawGridCell(int column, int row, int32_t offset) {
  const CellValue value = cellAt(column, row);
  // kMarked cells are not drawn, so removed cells vanish while they wait for their removal step.
  if (value == kEmpty || value == kMarked) return;
  const SkinLayout& s = skinLayout;
  CellSprite& sprite = animations.gridSprites[cellIndex(column, row)];
  placeSprite(sprite, s.gameLeft + column * s.cellSize, s.gameTop + row * s.cellSize + offset,
              value);
  drawCellSprite(sprite);
}

bool startRemoval() {
  for (int row = 0; row < kRows; ++row) {
    bool found = false;
    for (int column = 0; column < kColumns; ++column) {
      // Rows are scanned from the top, so the first row holding a marked cell is removed first,
      // and columns records which of its cells go.
      rules.removal.columns[column] = cellAt(column, row) == kMarked;
      found = found || rules.removal.columns[column];
    }
    if (found) {
      rules.removal.row = static_cast<uint8_t>(row);
      // The slide starts at the fall step but at least 5: a fall step of 2 starts at 5.
      rules.removal.slideOffset = std::max<int32_t>(rules.fallStep, 5);
      rules.removal.running = true;
      return true;
    }
  }
  // With nothing marked, clearing the columns makes removalStep draw every column unshifted.
  rules.removal.columns.fill(false);
  return false;
}

void finishRemoval() {
  for (int column = 0; column < kColumns; ++column) {
    if (!rules.removal.columns[column]) continue;
    // Each removed cell's column moves down one row from the removal row, overwriting the removed
    // cell, and row 0 is emptied.
    for (int row = rules.removal.row; row >= 1; --row) {
      rules.playfield[cellIndex(column, row)] = cellAt(column, row - 1);
    }
    rules.playfield[cellIndex(column, 0)] = kEmpty;
  }
  rules.removal.columns.fill(false);
  // The shifted cells are searched again at once, so a chain's marks start the next removal on the
  // next step.
  findMatches();
  rules.removal.row = 0;
  rules.removal.running = false;
  rules.removal.slideOffset = rules.fallStep;
}

}  // namespace

void findMatches() {
  searchRuns();
  int32_t removedNow = 0;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int index = cellIndex(column, row);
      if (rules.matchMarks[index] == 0) continue;
      // The line counter runs across calls and games: every third removed cell makes a line.
      if (++rules.removedCellCount >= 3) {
        --rules.linesToLevel;
        rules.pointsWaiting += 9;
        rules.removedCellCount = 0;
      }
      ++removedNow;
      rules.playfield[index] = kMarked;
      burstAt(column, row);
      rules.matchMarks[index] = 0;
    }
  }
  if (removedNow > 0) Sound::play(CrushSound);
  rules.pointsWaiting += removedNow;
}

void removalStep() {
  if (rules.removal.running || startRemoval()) {
    const int32_t cell = skinLayout.cellSize;
    for (int column = 0; column < kColumns; ++column) {
      if (!rules.removal.columns[column]) continue;
      // Only rows above the removal row slide; they are drawn shifted down by slideOffset.
      for (int row = 0; row < rules.removal.row; ++row)
        drawGridCell(column, row, rules.removal.slideOffset);
    }
    // The slide ends once one more fall step would pass a whole cell: with a cell of 32 and a fall
    // step of 5, any offset over 27.
    if (rules.removal.slideOffset > cell - rules.fallStep) finishRemoval();
  }
  for (int column = 0; column < kColumns; ++column) {
    // In a sliding column, rows from the removal row down are drawn in place; the removal row
    // still holds kMarked, which is not drawn.
    const int first = rules.removal.columns[column] ? rules.removal.row : 0;
    for (int row = first; row < kRows; ++row) drawGridCell(column, row, 0);
  }
}
