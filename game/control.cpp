#include "game/control.h"

uint8_t fallStep = 1;
uint16_t gravityInterval = 60;
void playInput() {}
void gravityStep() {}
bool figureCollides(CollisionReaction) { return false; }
void landFigure() {}
