#include "audio/wav.h"

#include <cstring>

namespace {
constexpr uint16_t wavePcm = 1;
constexpr uint16_t waveFloat = 3;
constexpr uint16_t waveExtensible = 0xFFFE;

uint32_t read32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t read16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
bool isId(const uint8_t* p, const char* id) {
  return std::memcmp(p, id, 4) == 0;
}
}  // namespace

bool parseWave(const uint8_t* image, size_t length, WaveChunks& chunks) {
  chunks = WaveChunks{};
  if (image == nullptr || length < 12) return false;
  if (!isId(image, "RIFF") || !isId(image + 8, "WAVE")) return false;
  // The RIFF size says where the chunks end, but files in the wild often claim more than they
  // hold, so the image's own length bounds every read as well.
  const uint64_t chunksEnd = 8 + uint64_t{read32(image + 4)};
  uint64_t position = 12;
  while (position < chunksEnd && position + 8 <= length) {
    const uint8_t* header = image + position;
    const uint32_t size = read32(header + 4);
    const uint64_t bodyStart = position + 8;
    // What of the body is really in the image; a chunk cut short by the end of the file keeps
    // the bytes it has.
    const uint32_t present =
        static_cast<uint32_t>(bodyStart + size <= length ? size : length - bodyStart);
    if (isId(header, "fmt ") && chunks.format == nullptr) {
      if (size < 14 || present < 14) return false;
      chunks.format = image + bodyStart;
      chunks.formatSize = present;
    } else if (isId(header, "data") && chunks.data == nullptr) {
      chunks.data = image + bodyStart;
      chunks.dataSize = present;
    }
    if (chunks.format != nullptr && chunks.data != nullptr) break;
    // Chunk bodies are padded to an even length; the pad byte is not counted in the size.
    position = bodyStart + size + (size & 1u);
  }
  return true;
}

WaveFormat readWaveFormat(const uint8_t* body, uint32_t size) {
  WaveFormat format;
  format.formatTag = read16(body);
  format.channels = read16(body + 2);
  format.samplesPerSecond = read32(body + 4);
  format.blockAlign = read16(body + 12);
  // The bits field is absent from the oldest 14-byte form of the chunk.
  if (size >= 16) format.bitsPerSample = read16(body + 14);
  // The extensible form appends 22 bytes (its cbSize): the valid bits, the speaker mask and a
  // GUID whose first two bytes are a plain format tag and whose other 14 are fixed.
  static constexpr uint8_t guidTail[14] = {0, 0, 0,    0, 0x10, 0,    0x80,
                                           0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  if (format.formatTag == waveExtensible && size >= 40 && read16(body + 16) >= 22) {
    format.validBits = read16(body + 18);
    if (std::memcmp(body + 26, guidTail, sizeof guidTail) == 0)
      format.subFormat = read16(body + 24);
  }
  return format;
}

std::optional<platform::PcmFormat> mixableFormat(const WaveFormat& format) {
  using platform::SampleType;
  const uint16_t channels = format.channels;
  if (channels < 1 || channels > 2) return std::nullopt;
  if (format.samplesPerSecond < platform::minSoundRate ||
      format.samplesPerSecond > platform::maxSoundRate) {
    return std::nullopt;
  }
  uint16_t tag = format.formatTag;
  uint32_t bits = format.bitsPerSample;
  if (tag == waveExtensible) {
    tag = format.subFormat;
    if (format.validBits > bits) return std::nullopt;
  } else if (tag == wavePcm && bits == 0) {
    // The oldest form: the block size tells the sample width.
    bits = uint32_t{format.blockAlign} * 8u / channels;
  }
  if (format.blockAlign != bits / 8u * channels || bits % 8u != 0) return std::nullopt;
  SampleType type;
  if (tag == wavePcm && bits == 8) {
    type = SampleType::U8;
  } else if (tag == wavePcm && bits == 16) {
    type = SampleType::S16;
  } else if (tag == wavePcm && bits == 24) {
    type = SampleType::S24;
  } else if (tag == wavePcm && bits == 32) {
    type = SampleType::S32;
  } else if (tag == waveFloat && bits == 32) {
    type = SampleType::F32;
  } else {
    return std::nullopt;
  }
  return platform::PcmFormat{type, channels, format.samplesPerSecond};
}
