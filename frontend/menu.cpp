#include "frontend/menu.h"

uint8_t menuPage = 0;
int32_t menuCursor = 0;
uint8_t escapeHeld = 0;
void menuFrame() {}
void drawMenu() {}
void menuInput() {}
