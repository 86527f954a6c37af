#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The smallest FastTracker 2 module that makes a sound: one channel, one pattern, one instrument
// with a looped square-wave sample, one note on the first row held to the end.
struct TinyXmOptions {
  const char* title = "tiny";  // up to 20 characters
  uint16_t rows = 16;
  uint16_t ticksPerRow = 6;
  uint16_t bpm = 125;
};

std::vector<uint8_t> tinyXm(const TinyXmOptions& options = {});
bool writeTinyXm(const std::string& path, const TinyXmOptions& options = {});

// The title an Extended Module image carries (what the fakes know a module by); empty when the
// image is too short to hold one.
std::string moduleTitle(const uint8_t* image, size_t size);
