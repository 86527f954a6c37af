#include "game/random.h"

uint32_t randomState = 1;
void seedRandom(uint32_t seed) { randomState = seed; }
int32_t nextRandom() { return 0; }
int32_t randomBelow(int32_t) { return 0; }
