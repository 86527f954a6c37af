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

// Decodes a Windows bitmap file of any depth the decoder accepts. The header is checked first:
// a side above kMaxBitmapSide, or a header claiming more data than the file holds, is refused.
bool loadBitmapFile(const std::string& path, Bitmap& bitmap);
// The same for a file already in memory (an archive entry).
bool decodeBitmap(const uint8_t* data, size_t size, Bitmap& bitmap);

}  // namespace platform
