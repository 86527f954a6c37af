#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

using Bytes = std::vector<uint8_t>;

// Bottom-up 24-bit Windows bitmap with padded rows, the plainest form every decoder reads.
Bytes encodeBmp(const Image8& image);
// PNG for looking at previews; not part of any skin.
Bytes encodePng(const Image8& image);
// PNG with the canvas's coverage as transparency (the desktop icons).
Bytes encodePngWithAlpha(const Canvas& canvas);
// 16-bit mono PCM RIFF WAVE; samples in -1..1 are clamped.
Bytes encodeWav(const std::vector<float>& samples, int sampleRate);

struct ZipEntry {
  std::string name;
  Bytes data;
};
// Writes the archive with a fixed date on every entry, so equal input gives equal bytes.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
bool writeFile(const std::string& path, const Bytes& data);

void putU16(Bytes& out, uint32_t value);
void putU32(Bytes& out, uint32_t value);
