#pragma once
#include <array>
#include <memory>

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

extern std::array<std::unique_ptr<Surface>, kSkinPictureCount> skinSurfaces;

// The Surface, or an empty one (which draws nothing) when it does not exist.
Surface& skinPicture(SkinPicture picture);

// False only when a transition picture cannot be created.
bool loadSkin();
