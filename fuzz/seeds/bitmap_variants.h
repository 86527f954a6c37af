#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

struct BitmapVariant {
  std::string name;
  std::vector<uint8_t> bytes;
};

// A small corner of the picture in every layout the bitmap reader meets in skins: 24 and 32 bits,
// 16 bits with bit fields, 8, 4 and 1 bits with palettes, run-length 8 and 4 bits, rows stored
// top-down, and the old 12-byte header. The first is plain 24-bit.
std::vector<BitmapVariant> bitmapVariants(const platform::Bitmap& picture);
