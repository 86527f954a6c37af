#pragma once
#include <cstdint>

#include "platform/bitmap.h"
#include "skin/skin_layout.h"

// How large each picture of a skin may decode, by what the game can use it for, and the budget
// all the pictures of one skin load share. A picture over either is refused before it is
// decoded, like a missing one.
//
// - The screens and the pieces drawn whole on them ("BkGrMn.bmp", "BkGrnd.bmp", "TMN.bmp",
//   "Pause.bmp", "THS.bmp", "EntName.bmp"): 640 x 480.
// - The sheets ("Blocks.bmp", "BkStuff.bmp", "Particle.bmp", "Numb.bmp"): as far as the layout's
//   frames and sizes reach into them, but never less than 640 x 480, so that a skin with room to
//   spare in its sheets still loads.
// - The fonts ("Font1.bmp", "Font2.bmp"): 4096 x 480. Their widths are read after the pictures,
//   so the picture cannot be held to them; 4096 still gives 95 glyphs 43 pixels wide, and a line
//   taller than the screen has no use.
// - Any other picture: 640 x 480.
platform::BitmapLimits pictureLimits(const char* entryName, const SkinLayout& layout);

// Width x height x 4 of every picture decoded in one skin load, fall-backs included.
constexpr uint64_t kSkinPictureBudget = uint64_t{32} << 20;

struct PictureBudget {
  uint64_t bytesUsed = 0;
  // Pictures the load still asks for, this one included.
  int picturesToCome = 0;
};

extern PictureBudget pictureBudget;

// A skin load of `pictureCount` pictures begins with the whole budget.
void beginSkinPictures(int pictureCount);
// The picture's own limits within what is left of the budget. A picture of the skin itself also
// leaves a screen's worth for each picture still to come, so that their fall-backs always fit
// whatever the skin's own pictures took; a fall-back may use all that is left.
platform::BitmapLimits budgetedPictureLimits(const char* entryName, bool fallBack);
// Settles the picture just asked for: its decoded bytes, if it was decoded, count against the
// budget, and one picture fewer is to come.
void settleSkinPicture(const platform::Bitmap* decoded);
