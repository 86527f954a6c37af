#pragma once
#include <cstdint>

// The one pseudo-random generator of the program (figures, cell animations, particles,
// background sprites all draw from it). Its state (GameRules::randomState) is 1 at start and
// seeded at every new figure.

void seedRandom(uint32_t seed);
// Next value, 0 to 32767.
int32_t nextRandom();
// Next value modulo n (n > 0).
int32_t randomBelow(int32_t n);
