/*
 * Builds Windows bitmap files byte by byte. Each has a 14-byte file header and a 40-byte info
 * header, with every number little-endian through put16 and put32. After them come either padded
 * 24-bit rows or a run-length body with a two-entry palette.
 */
#include "support/test_bitmap_file.h"

namespace {

void put16(std::string& bytes, uint32_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& bytes, uint32_t value) {
  put16(bytes, value & 0xFFFF);
  put16(bytes, value >> 16);
}

}  // namespace

std::string makeSolidBmp(int32_t width, int32_t height, uint32_t rgb) {
  // Each row is padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
  std::string bytes;
  bytes += "BM";
  // The file size is the 54 header bytes plus the pixel bytes: a 5 x 2 picture gives 54 + 16 x 2 =
  // 86.
  put32(bytes, 54 + imageBytes);
  put32(bytes, 0);
  put32(bytes, 54);
  put32(bytes, 40);
  put32(bytes, static_cast<uint32_t>(width));
  put32(bytes, static_cast<uint32_t>(height));
  put16(bytes, 1);
  put16(bytes, 24);
  put32(bytes, 0);
  put32(bytes, imageBytes);
  put32(bytes, 2835);
  put32(bytes, 2835);
  put32(bytes, 0);
  put32(bytes, 0);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      bytes.push_back(static_cast<char>(rgb & 0xFF));
      bytes.push_back(static_cast<char>((rgb >> 8) & 0xFF));
      bytes.push_back(static_cast<char>((rgb >> 16) & 0xFF));
    }
    bytes.append(rowBytes - static_cast<uint32_t>(width) * 3, '\0');
  }
  return bytes;
}

std::string makeRunLengthBmp(int32_t width, int32_t height, uint32_t rgb) {
  // The pixels start after both headers and two 4-byte palette entries: 14 + 40 + 8 = 62.
  constexpr uint32_t kOffset = 14 + 40 + 2 * 4;
  // One run of the colour at the start of the bottom row, then the end of the picture: the
  // decoder fills everything else with palette entry 0, black.
  std::string body;
  // A run counts at most 255 pixels, so a wider picture gets a 255-pixel run of palette index 1.
  // The pair 0, 1 that follows ends the picture.
  body.push_back(static_cast<char>(width < 255 ? width : 255));
  body.push_back('\x01');
  body.push_back('\0');
  body.push_back('\x01');
  std::string bytes;
  bytes += "BM";
  put32(bytes, kOffset + static_cast<uint32_t>(body.size()));
  put32(bytes, 0);
  put32(bytes, kOffset);
  put32(bytes, 40);
  put32(bytes, static_cast<uint32_t>(width));
  put32(bytes, static_cast<uint32_t>(height));
  put16(bytes, 1);
  put16(bytes, 8);
  put32(bytes, 1);  // run-length, 8 bits
  put32(bytes, 0);  // no image size stated, which the format allows
  put32(bytes, 2835);
  put32(bytes, 2835);
  put32(bytes, 2);
  put32(bytes, 0);
  // Palette entry 0 is black. Entry 1 is the colour, and 0xRRGGBB written little-endian comes out
  // blue, green, red, then an unused byte.
  put32(bytes, 0);
  put32(bytes, rgb & 0x00FFFFFFu);
  return bytes + body;
}
