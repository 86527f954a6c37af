/*
 * Converts a high-score table to and from its 240-byte file image and reads a fixed-size record
 * from a file. Entry i sits at i * 24: the name in the bytes from 0, the level at 16, the reserved
 * bytes from 17, and the score at 20 to 23.
 */
#include "persist/high_score_file.h"

#include <cstdio>

namespace {

constexpr uint8_t kLevelKey = 0x36;
constexpr uint32_t kScoreKey = 0x829860A1u;

}  // namespace

HighScoreFileBytes encodeHighScores(const HighScoreTable& table) {
  HighScoreFileBytes bytes{};
  for (size_t i = 0; i < table.size(); ++i) {
    const HighScoreEntry& entry = table[i];
    uint8_t* out = bytes.data() + i * kHighScoreEntryBytes;
    for (size_t k = 0; k < entry.name.size(); ++k) {
      // Each name byte is stored complemented, so the bytes of an all-zero tail are written as
      // 0xFF.
      out[k] = static_cast<uint8_t>(~static_cast<uint8_t>(entry.name[k]));
    }
    out[16] = static_cast<uint8_t>(entry.level ^ kLevelKey);
    for (size_t k = 0; k < entry.reserved.size(); ++k) out[17 + k] = entry.reserved[k];
    const uint32_t scrambled = static_cast<uint32_t>(entry.score) ^ kScoreKey;
    // The score is written low byte first, whatever the host's byte order.
    for (size_t k = 0; k < 4; ++k) out[20 + k] = static_cast<uint8_t>(scrambled >> (8 * k));
  }
  return bytes;
}

HighScoreTable decodeHighScores(const HighScoreFileBytes& bytes) {
  HighScoreTable table{};
  for (size_t i = 0; i < table.size(); ++i) {
    HighScoreEntry& entry = table[i];
    const uint8_t* in = bytes.data() + i * kHighScoreEntryBytes;
    for (size_t k = 0; k < entry.name.size(); ++k) {
      entry.name[k] = static_cast<char>(static_cast<uint8_t>(~in[k]));
    }
    entry.level = static_cast<uint8_t>(in[16] ^ kLevelKey);
    for (size_t k = 0; k < entry.reserved.size(); ++k) entry.reserved[k] = in[17 + k];
    uint32_t scrambled = 0;
    // The bytes are assembled low byte first, which mirrors the encoder.
    for (size_t k = 0; k < 4; ++k) scrambled |= static_cast<uint32_t>(in[20 + k]) << (8 * k);
    entry.score = static_cast<int32_t>(scrambled ^ kScoreKey);
  }
  return table;
}

bool readFileRecord(const char* path, uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  const size_t got = std::fread(data, 1, size, file);
  std::fclose(file);
  // A longer file still succeeds with its first size bytes; a shorter one fails, though data is
  // partly filled.
  return got == size;
}
