#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Builds RIFF WAVE images chunk by chunk, including damaged ones.
struct WaveChunkSpec {
  WaveChunkSpec(std::string chunkId, std::vector<uint8_t> chunkBody,
                std::optional<uint32_t> sizeInHeader = std::nullopt)
      : id(std::move(chunkId)), body(std::move(chunkBody)), claimedSize(sizeInHeader) {}
  std::string id;  // four characters
  std::vector<uint8_t> body;
  std::optional<uint32_t> claimedSize;  // the size written in the header, if not the body's
};

// Odd bodies get their pad byte. riffSize overrides the size in the RIFF header.
std::vector<uint8_t> buildWave(const std::vector<WaveChunkSpec>& chunks,
                               std::optional<uint32_t> riffSize = std::nullopt);

// A PCM "fmt " body of `size` bytes (14, 16 or more).
std::vector<uint8_t> pcmFormat(uint16_t channels, uint32_t rate, uint16_t bits, size_t size = 16);

// A "fmt " body of the plain 16-byte form with any tag; the block size follows from the rest.
std::vector<uint8_t> plainFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits);
// A 40-byte extensible "fmt " body whose sub-format GUID stands for `subTag` (1 PCM, 3 float);
// `guidIntact` false spoils one byte of the GUID's fixed part.
std::vector<uint8_t> extensibleFormat(uint16_t subTag, uint16_t channels, uint32_t rate,
                                      uint16_t bits, uint16_t validBits, bool guidIntact = true);

// A whole mono 8-bit 22050 Hz square wave of `samples` samples.
std::vector<uint8_t> squareWave(size_t samples);
