#include "skin/skin_loader.h"

std::array<std::unique_ptr<Surface>, kSkinPictureCount> skinSurfaces;
Surface& skinPicture(SkinPicture picture) {
  static Surface none;
  auto& surface = skinSurfaces[static_cast<int>(picture)];
  return surface ? *surface : none;
}
bool loadSkin() { return true; }
