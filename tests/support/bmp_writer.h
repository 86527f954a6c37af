#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Windows bitmap files built in memory, for fixtures. Pixels are 0x00RRGGBB, rows top to bottom;
// the files store them bottom-up with rows padded to four bytes, as the format wants.
std::vector<uint8_t> makeBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);
// Palette of up to 256 colours, one index per pixel.
std::vector<uint8_t> makeBmp8(int32_t width, int32_t height, const std::vector<uint8_t>& indices,
                              const std::vector<uint32_t>& palette);
// Overwrites the little-endian 32-bit value at a byte offset (damaging headers on purpose).
void patchLe32(std::vector<uint8_t>& file, size_t offset, uint32_t value);
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Header offsets of the 40-byte info header.
constexpr size_t kBmpPixelOffset = 10;
constexpr size_t kBmpWidth = 18;
constexpr size_t kBmpHeight = 22;
