#pragma once
#include "gfx/surface.h"

void scatterBackStuff();
// Moves and draws the background sprites inside the area (game area or whole picture).
void backStuffStep(const Rect& area);
