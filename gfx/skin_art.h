#pragma once
#include <array>
#include <memory>

#include "gfx/font.h"
#include "gfx/surface.h"

// The fourteen Surfaces of a skin, in their order of creation.
enum class SkinPicture : int {
  MenuBackground,  // "BkGrMn.bmp"
  MenuTitle,       // "TMN.bmp"
  PlayBackground,  // "BkGrnd.bmp"
  Blocks,          // "Blocks.bmp"
  BackStuff,       // "BkStuff.bmp"
  Font1,           // "Font1.bmp"
  Font2,           // "Font2.bmp"
  Numbers,         // "Numb.bmp"
  Pause,           // "Pause.bmp"
  Particle,        // "Particle.bmp"
  HighScoreTitle,  // "THS.bmp"
  NameEntryBox,    // "EntName.bmp"
  OldPicture,      // transition snapshots, 640 x 480
  NewPicture,
  Count
};

constexpr int kSkinPictureCount = static_cast<int>(SkinPicture::Count);

// What a skin load builds and the next skin load (or a display-mode switch) releases: the
// pictures and the two fonts' width lists. Font1 is the highlight font, Font2 the normal one.
struct SkinArt {
  std::array<std::unique_ptr<Surface>, kSkinPictureCount> skinSurfaces;
  BitmapFont font1;
  BitmapFont font2;
};

extern SkinArt skinArt;

// The archive entry a picture is read from ("Blocks.bmp"); nullptr for the work pictures.
const char* skinPictureEntry(SkinPicture picture);

// The Surface, or an empty one (which draws nothing) when it does not exist.
Surface& skinPicture(SkinPicture picture);

// Creates the twelve pictures from the current skin (a picture missing there comes from the
// fall-back skin; missing from both it raises the fatal box and stays empty) and the two
// transition pictures. False only when a transition picture cannot be created.
bool loadSkinPictures();
void releaseSkinSurfaces();
