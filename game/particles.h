#pragma once
#include <cstdint>
#include <list>

struct Particle {
  int32_t x = 0;  // current top-left
  int32_t y = 0;
  int32_t variantOffset = 0;  // source x in "Particle.bmp"
  int32_t frameOffset = 0;    // source y
  int32_t angle = 0;          // degrees, 0 to 359
  int32_t speed = 0;          // 60 to 109
  int32_t startX = 0;
  int32_t startY = 0;
  int32_t age = 0;  // particle steps since the start
};

void initParticles();
// Seven particles thrown from a grid cell.
void burstAt(int column, int row);
// Moves, draws and retires the particles.
void particleStep();
int particleCount();
