#pragma once
#include <array>
#include <cstdint>

#include "game/playfield.h"

struct RemovalStep {
  bool running = false;
  uint8_t row = 0;
  std::array<bool, kColumns> columns{};
  int32_t slideOffset = 0;
};

constexpr int32_t kMaxShownScore = 99999;
constexpr uint32_t kScoreCountInterval = 50;
struct ScoreCounter {
  uint32_t lastTick = 0;
};

// Marks and counts every run of three or more in rows 3 to 17.
void findMatches();
// Advances and draws the running removal step, then draws the landed cells.
void removalStep();
// One point of the count-up, the three numbers, then the level rise.
void scoreStep();
// Settles the score and goes to the name entry or the table.
void endGame();
