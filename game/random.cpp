#include "game/random.h"

#include "game/rules.h"

void seedRandom(uint32_t seed) {
  rules.randomState = seed;
}

int32_t nextRandom() {
  rules.randomState = rules.randomState * 214013u + 2531011u;
  return static_cast<int32_t>((rules.randomState >> 16) & 0x7FFFu);
}

int32_t randomBelow(int32_t n) {
  const int32_t value = nextRandom();
  // A skin with a zero-sized area or frame count would divide by zero; such a range has only 0.
  return n > 0 ? value % n : 0;
}
