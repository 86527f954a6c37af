/*
 * Serialises an 8-bit RGB image as an uncompressed 24-bit BMP. A 14-byte file header and a 40-byte
 * info header (54 bytes in all) come before the pixel rows, and every field is written
 * little-endian through putU16 and putU32.
 */
#include "writers.h"

void putU16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void putU32(Bytes& out, uint32_t value) {
  putU16(out, value & 0xFFFF);
  putU16(out, value >> 16);
}

Bytes encodeBmp(const Image8& image) {
  // Each row is padded to a multiple of four bytes: a 5-pixel row needs 15 bytes and is stored in
  // 16.
  uint32_t rowBytes = (static_cast<uint32_t>(image.w) * 3 + 3) & ~3u;
  uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image.h);
  Bytes out;
  out.reserve(54 + dataBytes);
  out.push_back('B');
  out.push_back('M');
  putU32(out, 54 + dataBytes);
  putU32(out, 0);
  putU32(out, 54);
  putU32(out, 40);  // BITMAPINFOHEADER
  putU32(out, static_cast<uint32_t>(image.w));
  putU32(out, static_cast<uint32_t>(image.h));
  putU16(out, 1);
  putU16(out, 24);
  putU32(out, 0);  // no compression
  putU32(out, dataBytes);
  putU32(out, 2835);  // 72 dpi
  putU32(out, 2835);
  putU32(out, 0);
  putU32(out, 0);
  // BMP stores its rows bottom up and each pixel as blue, green, red, so the loop walks y
  // downwards and reverses the channels.
  for (int y = image.h - 1; y >= 0; --y) {
    const uint8_t* row = &image.rgb[static_cast<size_t>(y) * image.w * 3];
    for (int x = 0; x < image.w; ++x) {
      out.push_back(row[x * 3 + 2]);
      out.push_back(row[x * 3 + 1]);
      out.push_back(row[x * 3]);
    }
    for (uint32_t pad = static_cast<uint32_t>(image.w) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}
