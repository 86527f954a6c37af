#pragma once
#include "canvas.h"
#include "theme.h"

// "Blocks.bmp": one row per colour, the animation frames side by side, each cell 20 x 20. The
// edges are blended with the well colour, since the cells are always drawn over the field.
Image8 makeBlocks(const Theme& theme);
// One cell at rest, for previews and the title art.
Canvas makeCell(const Theme& theme, int colour, int frame);
// The same cell painted size x size pixels with its top left at (x0, y0), for pictures larger
// than the game's own (the desktop icon).
void paintCell(Canvas& canvas, const Theme& theme, int colour, int frame, int x0, int y0, int size);
Rgb cellColour(int colour);
