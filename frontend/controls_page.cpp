#include "frontend/controls_page.h"

uint8_t capturing = 0;
uint8_t captureIndex = 0;
