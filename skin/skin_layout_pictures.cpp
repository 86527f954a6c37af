/*
 * Sets how large each skin picture may decode and keeps the byte budget that one skin load shares.
 * A load calls beginSkinPictures with its picture count, then budgetedPictureLimits before each
 * picture is decoded and settleSkinPicture after it, so pictureBudget moves from reserve to bytes
 * used as the load goes on. Sheet limits follow whatever skinLayout holds when they are asked for.
 */
#include "skin/skin_layout_pictures.h"

#include <algorithm>
#include <cstring>

#include "core/state_records.h"

PictureBudget pictureBudget;

namespace {

RegisteredRecord<PictureBudget> registration{pictureBudget};

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kFontWidth = 4096;
// Bytes of one 640 x 480 picture at 4 bytes a pixel, 1,228,800: the share kept back for each
// picture still to come.
constexpr uint64_t kScreenBytes = uint64_t{kScreenWidth} * kScreenHeight * 4u;
// Rows of "Blocks.bmp": one per cell colour.
constexpr int64_t kCellColours = 7;
constexpr int64_t kDigits = 10;

// A sheet's side: as far as its frames reach, at least the screen's and at most a bitmap's.
int32_t sheetSide(int64_t reach, int32_t screenSide) {
  // Example: Blocks.bmp with 8 frames of 20-pixel cells reaches 160 x 140, which rises to 640 x
  // 480; a reach past kMaxBitmapSide falls to it.
  return static_cast<int32_t>(
      std::clamp<int64_t>(reach, screenSide, int64_t{platform::kMaxBitmapSide}));
}

platform::BitmapLimits sized(int32_t width, int32_t height) {
  platform::BitmapLimits limits;
  limits.maxWidth = width;
  limits.maxHeight = height;
  limits.maxBytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4u;
  return limits;
}

platform::BitmapLimits sheet(int64_t width, int64_t height) {
  return sized(sheetSide(width, kScreenWidth), sheetSide(height, kScreenHeight));
}

bool named(const char* entryName, const char* name) {
  return std::strcmp(entryName, name) == 0;
}

}  // namespace

platform::BitmapLimits pictureLimits(const char* entryName, const SkinLayout& l) {
  if (entryName == nullptr) return sized(kScreenWidth, kScreenHeight);
  if (named(entryName, "Blocks.bmp")) {
    return sheet(int64_t{l.blockFrames} * l.cellSize, kCellColours * l.cellSize);
  }
  if (named(entryName, "BkStuff.bmp")) {
    return sheet((int64_t{l.backStuffFramesX} + 1) * l.backStuffWidth,
                 int64_t{l.backStuffFramesY} * l.backStuffHeight);
  }
  if (named(entryName, "Particle.bmp")) {
    return sheet((int64_t{l.particleFramesX} + 1) * l.particleWidth,
                 int64_t{l.particleFramesY} * l.particleHeight);
  }
  if (named(entryName, "Numb.bmp")) return sheet(kDigits * l.numberWidth, l.numberHeight);
  if (named(entryName, "Font1.bmp") || named(entryName, "Font2.bmp")) {
    return sized(kFontWidth, kScreenHeight);
  }
  return sized(kScreenWidth, kScreenHeight);
}

void beginSkinPictures(int pictureCount) {
  pictureBudget = PictureBudget{0, pictureCount};
}

platform::BitmapLimits budgetedPictureLimits(const char* entryName, bool fallBack) {
  const PictureBudget& b = pictureBudget;
  platform::BitmapLimits limits = pictureLimits(entryName, skinLayout);
  // Example at the start of a load of 12: left is 32 MiB (33,554,432), a skin picture keeps back
  // 11 screens (13,516,800) and may take 20,037,632 bytes; the last picture keeps back nothing.
  uint64_t left = b.bytesUsed < kSkinPictureBudget ? kSkinPictureBudget - b.bytesUsed : 0;
  if (!fallBack) {
    const uint64_t reserve =
        static_cast<uint64_t>(std::max(b.picturesToCome - 1, 0)) * kScreenBytes;
    left = left > reserve ? left - reserve : 0;
  }
  limits.maxBytes = std::min(limits.maxBytes, left);
  return limits;
}

void settleSkinPicture(const platform::Bitmap* decoded) {
  PictureBudget& b = pictureBudget;
  if (decoded != nullptr) {
    b.bytesUsed +=
        static_cast<uint64_t>(decoded->width) * static_cast<uint64_t>(decoded->height) * 4u;
  }
  // Stops at zero, so settling more pictures than were begun leaves no reserve rather than a
  // negative count.
  if (b.picturesToCome > 0) --b.picturesToCome;
}
