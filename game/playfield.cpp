#include "game/playfield.h"

Playfield playfield{};
Figure figure;
std::array<CellValue, 3> nextFigure{};
int8_t level = 1;
int colourCount() { return 4; }
void startGame() {}
void spawnFigure(int) {}
