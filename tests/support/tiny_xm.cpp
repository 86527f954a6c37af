#include "support/tiny_xm.h"

#include <cstring>
#include <fstream>

namespace {
void put8(std::vector<uint8_t>& out, uint8_t value) {
  out.push_back(value);
}
void put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void putText(std::vector<uint8_t>& out, const char* text, size_t width) {
  const size_t length = std::strlen(text);
  for (size_t i = 0; i < width; ++i) out.push_back(i < length ? static_cast<uint8_t>(text[i]) : 0);
}
void putZeros(std::vector<uint8_t>& out, size_t count) {
  out.insert(out.end(), count, 0);
}
}  // namespace

std::vector<uint8_t> tinyXm(const TinyXmOptions& options) {
  std::vector<uint8_t> out;
  // Module header.
  putText(out, "Extended Module: ", 17);
  putText(out, options.title, 20);
  put8(out, 0x1A);
  putText(out, "quarvent tests", 20);
  put16(out, 0x0104);
  put32(out, 20 + 256);  // header size, counted from this field
  put16(out, 1);         // song length
  put16(out, 0);         // restart position
  put16(out, 1);         // channels
  put16(out, 1);         // patterns
  put16(out, 1);         // instruments
  put16(out, 1);         // linear frequency table
  put16(out, options.ticksPerRow);
  put16(out, options.bpm);
  putZeros(out, 256);  // order table: pattern 0

  // Pattern 0: C-4 of instrument 1 on the first row, packed empty rows after it.
  std::vector<uint8_t> rows = {0x80 | 0x01 | 0x02, 49, 1};
  for (uint16_t row = 1; row < options.rows; ++row) rows.push_back(0x80);
  put32(out, 9);
  put8(out, 0);
  put16(out, options.rows);
  put16(out, static_cast<uint16_t>(rows.size()));
  out.insert(out.end(), rows.begin(), rows.end());

  // Instrument 1 with one sample.
  put32(out, 263);
  putText(out, "square", 22);
  put8(out, 0);
  put16(out, 1);
  put32(out, 40);                // sample header size
  putZeros(out, 96);             // every note plays sample 0
  putZeros(out, 48 + 48);        // envelopes (unused)
  putZeros(out, 2 + 6 + 2 + 4);  // envelope counts and points, types, vibrato
  put16(out, 0);                 // fade-out
  putZeros(out, 22);             // reserved

  // Sample header: 32 8-bit samples, looped forward over all of them.
  constexpr uint32_t length = 32;
  put32(out, length);
  put32(out, 0);
  put32(out, length);
  put8(out, 64);   // volume
  put8(out, 0);    // fine tune
  put8(out, 1);    // forward loop, 8-bit
  put8(out, 128);  // panning
  put8(out, 0);    // relative note
  put8(out, 0);
  putText(out, "square", 22);
  // Sample data is stored as differences from the previous sample.
  int8_t previous = 0;
  for (uint32_t i = 0; i < length; ++i) {
    const int8_t value = i < length / 2 ? 96 : -96;
    put8(out, static_cast<uint8_t>(static_cast<int8_t>(value - previous)));
    previous = value;
  }
  return out;
}

bool writeTinyXm(const std::string& path, const TinyXmOptions& options) {
  const std::vector<uint8_t> bytes = tinyXm(options);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

std::string moduleTitle(const uint8_t* image, size_t size) {
  if (size < 37) return std::string();
  std::string title(reinterpret_cast<const char*>(image) + 17, 20);
  return title.substr(0, title.find('\0'));
}
