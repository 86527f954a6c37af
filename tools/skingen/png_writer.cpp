#include <zlib.h>

#include "writers.h"

namespace {

void putBigU32(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24));
  out.push_back(static_cast<uint8_t>(value >> 16));
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void chunk(Bytes& out, const char* type, const Bytes& body) {
  putBigU32(out, static_cast<uint32_t>(body.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  putBigU32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

}  // namespace

Bytes encodePng(const Image8& image) {
  Bytes raw;
  for (int y = 0; y < image.h; ++y) {
    raw.push_back(0);
    const uint8_t* row = &image.rgb[static_cast<size_t>(y) * image.w * 3];
    raw.insert(raw.end(), row, row + image.w * 3);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  putBigU32(header, static_cast<uint32_t>(image.w));
  putBigU32(header, static_cast<uint32_t>(image.h));
  header.insert(header.end(), {8, 2, 0, 0, 0});
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}
