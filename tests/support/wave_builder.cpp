/*
 * Builds RIFF WAVE images byte by byte for tests. buildWave frames the chunks it is given and
 * fills in the RIFF size. pcmFormat, plainFormat and extensibleFormat each build on the one before
 * to make "fmt " bodies, and squareWave combines them into a complete file.
 */
#include "support/wave_builder.h"

namespace {
void put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
}  // namespace

std::vector<uint8_t> buildWave(const std::vector<WaveChunkSpec>& chunks,
                               std::optional<uint32_t> riffSize) {
  // The four bytes after "RIFF" are a placeholder, overwritten once every chunk is in place.
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const WaveChunkSpec& chunk : chunks) {
    out.insert(out.end(), chunk.id.begin(), chunk.id.begin() + 4);
    // The real body follows whatever size the header claims, so a chunk can lie about its length;
    // the pad byte after an odd body is never counted.
    put32(out, chunk.claimedSize.value_or(static_cast<uint32_t>(chunk.body.size())));
    out.insert(out.end(), chunk.body.begin(), chunk.body.end());
    if (chunk.body.size() % 2 != 0) out.push_back(0);
  }
  // A 16-byte "fmt " plus a 3-byte "data" body gives 12 + 24 + 12 = 48 bytes, so the size is 40.
  const uint32_t size = riffSize.value_or(static_cast<uint32_t>(out.size() - 8));
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(size >> (8 * i));
  return out;
}

std::vector<uint8_t> pcmFormat(uint16_t channels, uint32_t rate, uint16_t bits, size_t size) {
  std::vector<uint8_t> out;
  const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
  put16(out, 1);
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * blockAlign);
  put16(out, blockAlign);
  // At size 14 the bits field is left out; sizes above 16 are zero-filled by the resize.
  if (size >= 16) put16(out, bits);
  out.resize(size, 0);
  return out;
}

std::vector<uint8_t> plainFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  std::vector<uint8_t> out = pcmFormat(channels, rate, bits);
  out[0] = static_cast<uint8_t>(tag);
  out[1] = static_cast<uint8_t>(tag >> 8);
  return out;
}

std::vector<uint8_t> extensibleFormat(uint16_t subTag, uint16_t channels, uint32_t rate,
                                      uint16_t bits, uint16_t validBits, bool guidIntact) {
  std::vector<uint8_t> out = plainFormat(0xFFFE, channels, rate, bits);
  put16(out, 22);
  put16(out, validBits);
  put32(out, channels == 1 ? 0x4u : 0x3u);
  put32(out, subTag);
  const uint8_t tail[12] = {0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  out.insert(out.end(), tail, tail + sizeof tail);
  if (!guidIntact) out.back() ^= 0xFF;
  return out;
}

std::vector<uint8_t> squareWave(size_t samples) {
  std::vector<uint8_t> data(samples);
  // Toggling every 25 samples gives a 50-sample period, which is 441 Hz at 22050 Hz.
  for (size_t i = 0; i < samples; ++i) data[i] = (i / 25) % 2 == 0 ? 0xE0 : 0x20;
  return buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", data}});
}
