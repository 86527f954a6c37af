#pragma once
#include "canvas.h"
#include "theme.h"

// A rounded tube along the outline of a rounded box, lit from the upper left.
void bevelFrame(Canvas& canvas, float x, float y, float w, float h, float radius, float thickness,
                Rgb base, Rgb shine);
// A translucent glass panel with a soft shadow, a bevelled rim and a thin accent line.
void glassPanel(Canvas& canvas, const Theme& theme, int x, int y, int w, int h, int radius);
// A sunken dark slot for numbers and typed text.
void sunkenWell(Canvas& canvas, const Theme& theme, int x, int y, int w, int h);
void softShadow(Canvas& canvas, int x, int y, int w, int h, int radius, int spread, float alpha);
void glowRect(Canvas& canvas, int x, int y, int w, int h, int radius, int spread, Rgb colour,
              float alpha);
