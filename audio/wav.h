#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/audio_device.h"

// Where the parts of a RIFF WAVE image lie. Pointers point into the image; each stays null (size
// 0) when its chunk was not found.
struct WaveChunks {
  const uint8_t* format = nullptr;
  uint32_t formatSize = 0;
  const uint8_t* data = nullptr;
  uint32_t dataSize = 0;
};

// False only for an image that is not RIFF WAVE or whose "fmt " chunk is shorter than 14 bytes;
// a missing "fmt " or "data" chunk is left for the caller to notice.
bool parseWave(const uint8_t* image, size_t length, WaveChunks& chunks);

// The fields of a "fmt " chunk as stored.
struct WaveFormat {
  uint16_t formatTag = 0;  // 1 integer PCM, 3 IEEE float, 0xFFFE extensible
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;  // 0 in the oldest 14-byte form
  // The extensible form only: the bits that carry the sample within bitsPerSample, and the tag
  // its sub-format GUID stands for (0 when the chunk is too short or the GUID is not one of the
  // standard tag-based ones).
  uint16_t validBits = 0;
  uint16_t subFormat = 0;
};

// Reads the fields of a "fmt " chunk body of at least 14 bytes.
WaveFormat readWaveFormat(const uint8_t* body, uint32_t size);

// The samples as the mixer takes them: 8, 16, 24 or 32-bit PCM or 32-bit float, plain or in the
// extensible form, one or two channels, a rate within the conversion's bounds and a block size
// that matches. Nothing for any other value of any field.
std::optional<platform::PcmFormat> mixableFormat(const WaveFormat& format);
