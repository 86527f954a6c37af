#include "game/cell_sprites.h"

std::array<CellSprite, 3> figureSprites;
std::array<CellSprite, 3> previewSprites;
std::array<CellSprite, kCellCount> gridSprites;
void placeSprite(CellSprite&, int32_t, int32_t, CellValue) {}
void resetSpriteAnimation(CellSprite&) {}
void resetAllSprites() {}
void drawCellSprite(CellSprite&) {}
