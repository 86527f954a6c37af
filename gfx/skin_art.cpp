/*
 * Owns the skin's Surfaces and fonts in one registered SkinArt object, maps each SkinPicture to
 * its archive entry, and builds and releases the pictures. loadSkinPictures fills the slots in
 * SkinPicture order from kPictureFiles, then adds the two blank 640 x 480 work pictures.
 * skinPicture hands out one static empty Surface for any slot not built yet or already released.
 */
#include "gfx/skin_art.h"

#include "core/state_records.h"
#include "skin/skin_layout_pictures.h"

SkinArt skinArt;

namespace {

RegisteredRecord<SkinArt> registration{skinArt};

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

// Created without a colour key, so every copy from a work picture is a full copy.
bool createWorkPicture(SkinPicture picture) {
  auto& surface = skinArt.skinSurfaces[static_cast<int>(picture)];
  surface = std::make_unique<Surface>();
  return surface->Create(640, 480, false);
}

}  // namespace

const char* skinPictureEntry(SkinPicture picture) {
  const auto index = static_cast<size_t>(picture);
  // OldPicture and NewPicture lie past the twelve file entries and get nullptr.
  return index < kPictureFiles.size() ? kPictureFiles[index].entryName : nullptr;
}

Surface& skinPicture(SkinPicture picture) {
  static Surface none;
  auto& surface = skinArt.skinSurfaces[static_cast<int>(picture)];
  return surface ? *surface : none;
}

bool loadSkinPictures() {
  beginSkinPictures(static_cast<int>(kPictureFiles.size()));
  for (size_t i = 0; i < kPictureFiles.size(); ++i) {
    auto surface = std::make_unique<Surface>();
    // A picture missing from both skins has raised its fatal box; its Surface stays empty.
    surface->Create(kPictureFiles[i].entryName, kPictureFiles[i].colourKey);
    skinArt.skinSurfaces[i] = std::move(surface);
  }
  return createWorkPicture(SkinPicture::OldPicture) && createWorkPicture(SkinPicture::NewPicture);
}

void releaseSkinSurfaces() {
  for (auto& surface : skinArt.skinSurfaces) {
    if (!surface) continue;
    // Destroy gives the Surface a new version, so no tracker still holding its address takes it
    // for its background.
    surface->Destroy();
    surface.reset();
  }
}
