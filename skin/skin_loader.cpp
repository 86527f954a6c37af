#include "skin/skin_loader.h"

#include "audio/sound.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/matching.h"
#include "gfx/font.h"
#include "skin/skin_layout.h"

std::array<std::unique_ptr<Surface>, kSkinPictureCount> skinSurfaces;

namespace {

struct SkinPictureFile {
  const char* entryName;
  bool colourKey;
};

// In the order of SkinPicture. The two full-screen backgrounds are opaque even where black.
constexpr std::array<SkinPictureFile, 12> kPictureFiles{{
    {"BkGrMn.bmp", false},
    {"TMN.bmp", true},
    {"BkGrnd.bmp", false},
    {"Blocks.bmp", true},
    {"BkStuff.bmp", true},
    {"Font1.bmp", true},
    {"Font2.bmp", true},
    {"Numb.bmp", true},
    {"Pause.bmp", true},
    {"Particle.bmp", true},
    {"THS.bmp", true},
    {"EntName.bmp", true},
}};

bool createWorkPicture(SkinPicture picture) {
  auto& surface = skinSurfaces[static_cast<int>(picture)];
  surface = std::make_unique<Surface>();
  return surface->Create(640, 480, false);
}

}  // namespace

Surface& skinPicture(SkinPicture picture) {
  static Surface none;
  auto& surface = skinSurfaces[static_cast<int>(picture)];
  return surface ? *surface : none;
}

bool loadSkin() {
  // Without Skin.ini the skin is unusable and the fatal box is already up: the program is ending,
  // so nothing more is read from the archive (and no further boxes pile up).
  if (!loadSkinLayout()) return true;

  for (size_t i = 0; i < kPictureFiles.size(); ++i) {
    auto surface = std::make_unique<Surface>();
    // A picture missing from both skins has raised its fatal box; its Surface stays empty.
    surface->Create(kPictureFiles[i].entryName, kPictureFiles[i].colourKey);
    skinSurfaces[i] = std::move(surface);
  }
  if (!createWorkPicture(SkinPicture::OldPicture)) return false;
  if (!createWorkPicture(SkinPicture::NewPicture)) return false;

  loadFonts();
  scatterBackStuff();
  resetAllSprites();
  matchMarks.fill(0);
  Sound::loadEffects();
  return true;
}
