#pragma once
#include "canvas.h"
#include "noise.h"

// Reusable pieces of scenery the themes paint their backdrops and sprites with.

// A pointed leaf from a to b with a shaded blade and a midrib.
void drawLeaf(Canvas& canvas, float ax, float ay, float bx, float by, float width, Rgb colour,
              float alpha = 1.f);
// A point of light with a soft halo and, when rays > 0, a four-pointed glint.
void drawGlint(Canvas& canvas, float x, float y, float radius, Rgb colour, float intensity,
               float rays);
// Same, painted as emitted light (opaque, dark where faint) for colour-keyed sprites.
void emitGlint(Canvas& canvas, float x, float y, float radius, Rgb colour, float intensity,
               float rays, float cutoff);
// A lit sphere with a banded surface and a thin atmosphere.
void drawPlanet(Canvas& canvas, float cx, float cy, float r, Rgb light, Rgb dark, Rgb air,
                uint32_t seed);
// Soft beams of light falling from (x, y) in a fan around the given angle (radians, 0 = down).
void lightRays(Canvas& canvas, float x, float y, float angle, float spread, Rgb colour,
               float strength, uint32_t seed);
// A field of small stars whose density and size follow the hash.
void starField(Canvas& canvas, uint32_t seed, float density, float brightness);
