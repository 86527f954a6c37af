#pragma once
#include <array>
#include <cstdint>

#include "game/playfield.h"

extern std::array<uint8_t, kCellCount> matchMarks;
extern int32_t score;
extern int32_t pointsWaiting;
// Removed cells since the last line; never reset, not even by a new game.
extern uint8_t removedCellCount;
extern int32_t linesToLevel;

struct RemovalStep {
  bool running = false;
  uint8_t row = 0;
  std::array<bool, kColumns> columns{};
  int32_t slideOffset = 0;
};
extern RemovalStep removal;

void findMatches();
void removalStep();
void scoreStep();
void endGame();
