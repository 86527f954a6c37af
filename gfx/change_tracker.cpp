/*
 * Sets the tile flags of a ChangeTracker in both of its lists, either for the tiles under one
 * rectangle or for the whole frame.
 */
#include "gfx/change_tracker.h"

#include <algorithm>

void markChanged(ChangeTracker& tracker, int64_t x, int64_t y, int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return;
  const int64_t tile = ChangeTracker::kTile;
  // Each bound is clamped to the 20 x 15 grid; x 40 with width 30 covers columns 1 (40 / 32) to 2
  // (69 / 32).
  const int64_t firstColumn = std::max<int64_t>(x / tile, 0);
  const int64_t lastColumn = std::min<int64_t>((x + width - 1) / tile, ChangeTracker::kColumns - 1);
  const int64_t firstRow = std::max<int64_t>(y / tile, 0);
  const int64_t lastRow = std::min<int64_t>((y + height - 1) / tile, ChangeTracker::kRows - 1);
  for (int64_t row = firstRow; row <= lastRow; ++row) {
    for (int64_t column = firstColumn; column <= lastColumn; ++column) {
      const auto index = static_cast<size_t>(row * ChangeTracker::kColumns + column);
      tracker.sinceBase[index] = 1;
      tracker.sincePresent[index] = 1;
    }
  }
}

void markAllChanged(ChangeTracker& tracker) {
  tracker.sinceBase.fill(1);
  tracker.sincePresent.fill(1);
  // With no base known, restoreTouchedTiles refuses, so the next whole background copy is a full
  // copy.
  tracker.base = nullptr;
  tracker.baseGeneration = 0;
}
