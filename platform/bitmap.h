#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A decoded picture in the 32-bit XRGB format of the back buffer.
struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // width x height, rows top to bottom
};

constexpr int32_t kMaxBitmapSide = 4096;

// The largest picture a caller takes, checked against the header before a single pixel is
// decoded. The sides never go past kMaxBitmapSide whatever is asked for.
struct BitmapLimits {
  int32_t maxWidth = kMaxBitmapSide;
  int32_t maxHeight = kMaxBitmapSide;
  // Of the decoded picture: width x height x 4.
  uint64_t maxBytes = uint64_t{kMaxBitmapSide} * uint64_t{kMaxBitmapSide} * 4u;
};

// Decodes a Windows bitmap file of any depth the decoder accepts. The header is checked first:
// a picture beyond the limits, or a header claiming more data than the file holds, is refused.
// Run-length pictures, whose header need not state how much data they take, are sized by their
// stated width and height like any other.
bool loadBitmapFile(const std::string& path, const BitmapLimits& limits, Bitmap& bitmap);
// The same for a file already in memory (an archive entry).
bool decodeBitmap(const uint8_t* data, size_t size, const BitmapLimits& limits, Bitmap& bitmap);

}  // namespace platform
