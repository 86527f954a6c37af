#pragma once
#include <cstdint>
#include <string>

// The bytes of a 24-bit Windows bitmap file of one colour (0xRRGGBB), rows bottom-up.
std::string makeSolidBmp(int32_t width, int32_t height, uint32_t rgb);
// A run-length (8-bit) bitmap file of 66 bytes, whatever its size: black but for one run of the
// colour at the start of the bottom row. Its header, as the format allows, states no image size.
std::string makeRunLengthBmp(int32_t width, int32_t height, uint32_t rgb);
