/*
 * Encodes images as PNG files with zlib. encodePng and encodePngWithAlpha lay out filtered rows,
 * and pngFile compresses them into one IDAT between the IHDR and IEND chunks that chunk builds.
 */
#include <zlib.h>

#include <algorithm>

#include "writers.h"

namespace {

void putBigU32(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24));
  out.push_back(static_cast<uint8_t>(value >> 16));
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void chunk(Bytes& out, const char* type, const Bytes& body) {
  // The length counts only the body, while the CRC covers the type and the body together.
  putBigU32(out, static_cast<uint32_t>(body.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  putBigU32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// Filtered rows (each led by its filter byte) in one IDAT; colour type 2 RGB, 6 RGBA.
Bytes pngFile(int w, int h, uint8_t colourType, const Bytes& raw) {
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  // The output buffer starts at compressBound's worst case and is trimmed to the size that
  // compress reports.
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  putBigU32(header, static_cast<uint32_t>(w));
  putBigU32(header, static_cast<uint32_t>(h));
  // Bit depth 8, then the compression, filter and interlace methods, all 0.
  header.insert(header.end(), {8, colourType, 0, 0, 0});
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

}  // namespace

Bytes encodePng(const Image8& image) {
  Bytes raw;
  for (int y = 0; y < image.h; ++y) {
    // Filter byte 0 leaves the row's bytes unfiltered.
    raw.push_back(0);
    const uint8_t* row = &image.rgb[static_cast<size_t>(y) * image.w * 3];
    raw.insert(raw.end(), row, row + image.w * 3);
  }
  return pngFile(image.w, image.h, 2, raw);
}

Bytes encodePngWithAlpha(const Canvas& canvas) {
  const auto byte = [](float v) {
    // Clamped to 0..1 and rounded to nearest, so 0.5 becomes 128.
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
  };
  Bytes raw;
  for (int y = 0; y < canvas.h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < canvas.w; ++x) {
      const size_t i = canvas.index(x, y);
      raw.insert(raw.end(), {byte(canvas.c[i].r), byte(canvas.c[i].g), byte(canvas.c[i].b),
                             byte(canvas.a[i])});
    }
  }
  return pngFile(canvas.w, canvas.h, 6, raw);
}
