#pragma once
#include <cstdint>
#include <string>

// Writes a width x height XRGB picture (rows top to bottom) as an 8-bit RGB PNG file.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height);
