#pragma once
#include <cstddef>
#include <cstdint>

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

// Reads the fields of a "fmt " chunk body of at least 14 bytes.
platform::WaveFormat readWaveFormat(const uint8_t* body, uint32_t size);
