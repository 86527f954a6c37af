#include "gfx/font.h"

void drawNumber(int32_t, int32_t, int32_t) {}
