#pragma once
#include <array>
#include <cstdint>
#include <list>

#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/particles.h"

// What moves on the play screen besides the rules: the cells' animations, the particles and the
// background sprites. Each keeps its own step timer.
struct Animations {
  std::array<BackStuff, kBackStuffCount> backStuff{};
  uint32_t lastBackStuffTick = 0;
  int32_t backStuffLastFrameOffset = 0;
  std::array<CellSprite, 3> figureSprites{};
  std::array<CellSprite, 3> previewSprites{};
  std::array<CellSprite, kCellCount> gridSprites{};
  // Newest first. Particles of one game fly on into the next until they leave the game area.
  std::list<Particle> particleList;
  uint32_t lastParticleTick = 0;
  int32_t particleLastFrameOffset = 0;
};

extern Animations animations;
