/*
 * Builds uncompressed BMP files byte by byte in memory. headers writes the 14-byte file header and
 * the 40-byte info header. makeBmp24 and makeBmp8 then append an optional palette and the pixel
 * rows, bottom row first, each row padded to a multiple of four bytes. Every value goes out
 * little-endian through put16 and put32. patchLe32 overwrites one such value in place, and
 * writeBytes saves the finished bytes to a file.
 */
#include "support/bmp_writer.h"

#include <fstream>

namespace {

// Appends the low 16 bits of v, low byte first; any higher bits are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFFu);
  put16(out, v >> 16);
}

std::vector<uint8_t> headers(int32_t width, int32_t height, uint16_t depth, uint32_t paletteSize,
                             uint32_t imageSize) {
  // Pixel data starts after both headers and the palette's four bytes per colour; a 256-colour
  // palette gives 14 + 40 + 1024 = 1078.
  const uint32_t offset = 14 + 40 + paletteSize * 4;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // The whole file size comes first, then the two reserved words written as one zero, then the
  // pixel data offset.
  put32(out, offset + imageSize);
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, static_cast<uint32_t>(width));
  put32(out, static_cast<uint32_t>(height));
  put16(out, 1);
  put16(out, depth);
  put32(out, 0);  // no compression
  put32(out, imageSize);
  // 2835 pixels per metre, horizontally and vertically, which is about 72 dots per inch.
  put32(out, 2835);
  put32(out, 2835);
  // This is the count of colours used, zero for 24-bit files since they carry no palette; the last
  // field, important colours, is zero.
  put32(out, paletteSize);
  put32(out, 0);
  return out;
}

}  // namespace

std::vector<uint8_t> makeBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
  // Three bytes per pixel, rounded up to a multiple of four: width 5 gives 15 bytes, padded to 16.
  const auto rowBytes = static_cast<uint32_t>((width * 3 + 3) & ~3);
  std::vector<uint8_t> out =
      headers(width, height, 24, 0, rowBytes * static_cast<uint32_t>(height));
  // Rows go out from the last input row upward, because a BMP with a positive height stores its
  // bottom row first.
  for (int32_t y = height - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y * width + x)];
      // Blue, green, red: the low byte of 0x00RRGGBB comes first.
      out.push_back(static_cast<uint8_t>(p));
      out.push_back(static_cast<uint8_t>(p >> 8));
      out.push_back(static_cast<uint8_t>(p >> 16));
    }
    while (out.size() - start < rowBytes) out.push_back(0);
  }
  return out;
}

std::vector<uint8_t> makeBmp8(int32_t width, int32_t height, const std::vector<uint8_t>& indices,
                              const std::vector<uint32_t>& palette) {
  const auto rowBytes = static_cast<uint32_t>((width + 3) & ~3);
  std::vector<uint8_t> out = headers(width, height, 8, static_cast<uint32_t>(palette.size()),
                                     rowBytes * static_cast<uint32_t>(height));
  // Each palette entry is blue, green, red and a zero byte; the top byte of the colour is cleared.
  for (uint32_t colour : palette) put32(out, colour & 0x00FFFFFFu);
  for (int32_t y = height - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int32_t x = 0; x < width; ++x) out.push_back(indices[static_cast<size_t>(y * width + x)]);
    while (out.size() - start < rowBytes) out.push_back(0);
  }
  return out;
}

// Writes value little-endian into the four bytes starting at offset, which must all lie inside
// file.
void patchLe32(std::vector<uint8_t>& file, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    file[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // True only if opening and writing both succeeded, since the stream's state carries any failure.
  return static_cast<bool>(file);
}
