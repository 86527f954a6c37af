#pragma once
#include <cstdint>

#include "game/random.h"

// random(n) for sizes that come from a skin or an area: a damaged layout can make n zero or
// negative, where the modulo has no meaning. The value is still drawn, so the sequence of the
// shared generator does not depend on the skin.
inline int32_t randomRange(int32_t n) {
  if (n > 0) return randomBelow(n);
  nextRandom();
  return 0;
}
