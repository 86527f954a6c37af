#include "game/back_stuff.h"

void scatterBackStuff() {}
void backStuffStep(const Rect&) {}
