#pragma once
#include <array>
#include <cstdint>

#include "game/control.h"
#include "game/matching.h"
#include "game/playfield.h"

// The game's own values: the field, the falling figure and the next one, the play controls, the
// removal under way and the counters. The score and the level are shared (SharedState).
struct GameRules {
  Playfield playfield{};
  Figure figure;
  std::array<CellValue, 3> nextFigure{};
  // Pixels per gravity step: the level normally, the cell size during a fast fall.
  uint8_t fallStep = 1;
  uint16_t gravityInterval = 60;
  PlayControl playControl;
  std::array<uint8_t, kCellCount> matchMarks{};
  int32_t pointsWaiting = 0;
  // Removed cells since the last line; never reset, not even by a new game.
  uint8_t removedCellCount = 0;
  int32_t linesToLevel = 50;
  RemovalStep removal;
  ScoreCounter scoreCounter;
  // The shared pseudo-random generator's state (see random.h).
  uint32_t randomState = 1;
};

extern GameRules rules;
