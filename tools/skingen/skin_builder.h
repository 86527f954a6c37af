#pragma once
#include <string>
#include <vector>

#include "canvas.h"
#include "theme.h"
#include "writers.h"

// The pictures of one skin in the form the game will see them.
struct SkinPictures {
  Image8 menuBackground;  // BkGrMn.bmp
  Image8 menuTitle;       // TMN.bmp
  Image8 playBackground;  // BkGrnd.bmp
  Image8 blocks;          // Blocks.bmp
  Image8 backStuff;       // BkStuff.bmp
  Image8 font1;           // Font1.bmp
  Image8 font2;           // Font2.bmp
  Image8 numbers;         // Numb.bmp
  Image8 pause;           // Pause.bmp
  Image8 particles;       // Particle.bmp
  Image8 highScoreTitle;  // THS.bmp
  Image8 nameBox;         // EntName.bmp
  std::vector<int> widths1;
  std::vector<int> widths2;
};

SkinPictures buildPictures(const Theme& theme);
// The nineteen entries of the skin's archive.
std::vector<ZipEntry> skinEntries(const Theme& theme, const SkinPictures& pictures);
