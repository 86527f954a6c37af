#include "game/matching.h"

std::array<uint8_t, kCellCount> matchMarks{};
int32_t score = 0;
int32_t pointsWaiting = 0;
uint8_t removedCellCount = 0;
int32_t linesToLevel = 50;
RemovalStep removal;
void findMatches() {}
void removalStep() {}
void scoreStep() {}
void endGame() {}
