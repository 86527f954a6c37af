#pragma once
#include <cstdint>
#include <string>

// The bytes of a 24-bit Windows bitmap file of one colour (0xRRGGBB), rows bottom-up.
std::string makeSolidBmp(int32_t width, int32_t height, uint32_t rgb);
