/*
 * Paints a theme's back-stuff and particle sheets into a grid, with variant v in column v and
 * frame f in row f, then keys the whole grid with toKeyed at 0.5.
 */
#include "sprites.h"

#include "layout.h"

using namespace layout;

namespace {

Image8 sheet(void (*paint)(Canvas&, int, int, int), int size, int variants, int frames) {
  Canvas all(size * variants, size * frames);
  for (int v = 0; v < variants; ++v)
    for (int f = 0; f < frames; ++f) {
      // Each frame gets a fresh blank cell, so a paint call never sees an earlier frame's pixels.
      Canvas cell(size, size);
      paint(cell, v, f, frames);
      compose(all, cell, v * size, f * size);
    }
  return toKeyed(all, 0.5f);
}

}  // namespace

Image8 makeBackStuffSheet(const Theme& theme) {
  return sheet(theme.paintBackStuff, kBackStuffSize, kBackStuffVariants, kBackStuffFrames);
}

Image8 makeParticleSheet(const Theme& theme) {
  return sheet(theme.paintParticle, kParticleSize, kParticleVariants, kParticleFrames);
}
