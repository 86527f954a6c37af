#include "game/particles.h"

void initParticles() {}
void burstAt(int, int) {}
void particleStep() {}
int particleCount() { return 0; }
